/*
 * Reads a PO translation catalogue into a flat list of msgid and msgstr pairs, or into one error
 * text. read_po_file checks and loads the file and parse_po hands its text to a Parser, which
 * validates the UTF-8 first and then goes line by line. Keyword lines fill pending_, quoted lines
 * extend the string field_ points at, and finish checks the collected entry and stores it once the
 * next one starts or the text ends. The first error stops the parse and clears the entries, so a
 * partial table is not returned.
 */
#include "game/text/text_po_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace game {
namespace {

// Our catalogues are a few kilobytes; anything this large is not one of them.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// Returns the 1-based line of the first malformed UTF-8 sequence, or 0 when valid.
int first_invalid_utf8_line(std::string_view text) {
  // Counted when a line break is read, so a bad byte is reported on the line it stands in.
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') ++line;
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    std::uint32_t cp = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII; the longer
    // forms are checked after decoding.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return line;
    }
    // The last byte of the sequence sits at i + extra. With i = 5, extra = 2 and 7 bytes of text,
    // index 7 is past the end, so the sequence is cut short.
    if (i + extra >= text.size()) return line;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return line;
      cp = (cp << 6) | (cc & 0x3F);
    }
    const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) return line;
    i += extra + 1;
  }
  return 0;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Dropping '\r' here lets files with CRLF line ends parse like those with LF.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Decodes one quoted string that makes up all of `s`. Returns an error text on failure.
std::optional<std::string> decode_quoted(std::string_view s, std::string& out) {
  if (s.size() < 2 || s.front() != '"') return "expected a quoted string";
  out.clear();
  size_t i = 1;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    // Only an unescaped quote gets here, since the escape branch consumes the character after a
    // backslash. i then marks the closing quote, which must be the last character of s.
    if (c == '"') break;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= s.size()) return "unterminated string";
    switch (s[i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '\'':
        out += '\'';
        break;
      case '?':
        out += '?';
        break;
      default:
        return std::string("unknown escape \\") + s[i];
    }
  }
  if (i >= s.size()) return "unterminated string";
  if (i + 1 != s.size()) return "unexpected text after the closing quote";
  return std::nullopt;
}

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// The charset named in a header's Content-Type, or empty when none is named.
std::string header_charset(std::string_view header) {
  const std::string h = lower(header);
  const auto at = h.find("charset=");
  if (at == std::string::npos) return {};
  auto end = h.find_first_of(" ;\n", at);
  if (end == std::string::npos) end = h.size();
  // 8 is the length of "charset=". The header was lowercased first, so "charset=UTF-8" gives
  // "utf-8", the form finish compares with.
  return h.substr(at + 8, end - at - 8);
}

enum class Field { kNone, kContext, kId, kPlural, kStr, kStrN };

struct Pending {
  std::optional<std::string> context, id, plural, str;
  bool has_str_n = false;
  bool fuzzy = false;
  int id_line = 0;
  // The fuzzy flag does not count, because it comes from a comment ahead of the entry and may have
  // no entry after it.
  bool empty() const { return !context && !id && !plural && !str && !has_str_n; }
};

// Good for one run: the result is moved out and the other state is not reset, so parse_po makes a
// new Parser for each text.
class Parser {
 public:
  PoFile run(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (const int bad = first_invalid_utf8_line(text)) {
      fail(bad, "text is not valid UTF-8");
      return std::move(file_);
    }
    int line_no = 0;
    size_t pos = 0;
    // The <= gives text that ends in a line break one last empty line, which does nothing; empty
    // text also makes one pass.
    while (pos <= text.size()) {
      auto nl = text.find('\n', pos);
      if (nl == std::string_view::npos) nl = text.size();
      ++line_no;
      if (!line(trim(text.substr(pos, nl - pos)), line_no)) return std::move(file_);
      pos = nl + 1;
    }
    // No keyword follows the last entry, so it is closed here. A failure needs no test, as finish
    // has already put the error in file_.
    finish(line_no);
    return std::move(file_);
  }

 private:
  void fail(int line_no, std::string what) {
    file_.entries.clear();
    file_.error = std::to_string(line_no) + ": " + std::move(what);
  }

  bool error(int line_no, std::string what) {
    fail(line_no, std::move(what));
    return false;
  }

  bool line(std::string_view s, int line_no) {
    // A blank line does not close an entry or end a continued string; only a comment, a keyword or
    // the end of the text does.
    if (s.empty()) return true;
    if (s.front() == '#') {
      // A comment ends the string being continued: a quoted line after it belongs to no
      // keyword, as msgfmt sees it.
      field_ = Field::kNone;
      // Obsolete entries, which begin with "#~", also land in this branch and are passed over as
      // comments.
      if (s.substr(0, 2) == "#," && s.find("fuzzy") != std::string_view::npos) {
        // The flag belongs to the entry that follows. If the current one already has its msgstr,
        // it is closed first, or it would be marked fuzzy instead.
        if (!pending_.empty() && pending_.str) {
          if (!finish(line_no)) return false;
        }
        pending_.fuzzy = true;
      }
      return true;
    }
    if (s.front() == '"') {
      std::string part;
      if (auto err = decode_quoted(s, part)) return error(line_no, *err);
      std::string* target = current_target();
      if (!target) return error(line_no, "string without a keyword before it");
      *target += part;
      return true;
    }
    const auto space = s.find_first_of(" \t");
    const std::string_view word = s.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : trim(s.substr(space));
    std::string value;
    // The value is decoded before the keyword is looked at, so a stray word with no quoted text is
    // reported as a missing string, not as an unknown keyword.
    if (auto err = decode_quoted(rest, value)) return error(line_no, *err);

    if (word == "msgctxt") {
      if (pending_.str || pending_.has_str_n) {
        if (!finish(line_no)) return false;
      }
      if (pending_.context || pending_.id) return error(line_no, "msgctxt out of place");
      pending_.context = std::move(value);
      field_ = Field::kContext;
    } else if (word == "msgid") {
      // A complete entry is closed by the next msgid or msgctxt, so no blank line is needed
      // between entries. An entry still without its msgstr stays pending and makes the check below
      // fail.
      if (pending_.str || pending_.has_str_n) {
        if (!finish(line_no)) return false;
      }
      if (pending_.id) return error(line_no, "msgid without a msgstr before it");
      pending_.id = std::move(value);
      pending_.id_line = line_no;
      field_ = Field::kId;
    } else if (word == "msgid_plural") {
      if (!pending_.id || pending_.plural || pending_.str) {
        return error(line_no, "msgid_plural out of place");
      }
      pending_.plural = std::move(value);
      field_ = Field::kPlural;
    } else if (word == "msgstr") {
      if (!pending_.id || pending_.plural || pending_.str) {
        return error(line_no, "msgstr out of place");
      }
      pending_.str = std::move(value);
      field_ = Field::kStr;
    } else if (word.substr(0, 7) == "msgstr[" && word.back() == ']') {
      if (!pending_.plural) return error(line_no, "msgstr[n] without msgid_plural");
      pending_.has_str_n = true;
      // Plural texts are decoded to check their syntax and then overwritten; only has_str_n
      // reaches finish.
      plural_text_ = std::move(value);
      field_ = Field::kStrN;
    } else {
      return error(line_no, "unknown keyword '" + std::string(word) + "'");
    }
    return true;
  }

  // Null means that no string is open, which makes a continuation line an error. The pointer goes
  // into pending_ or plural_text_, so use it before finish runs.
  std::string* current_target() {
    switch (field_) {
      case Field::kContext:
        return pending_.context ? &*pending_.context : nullptr;
      case Field::kId:
        return pending_.id ? &*pending_.id : nullptr;
      case Field::kPlural:
        return pending_.plural ? &*pending_.plural : nullptr;
      case Field::kStr:
        return pending_.str ? &*pending_.str : nullptr;
      case Field::kStrN:
        return &plural_text_;
      case Field::kNone:
        return nullptr;
    }
    return nullptr;
  }

  // Closes the entry being read. Entries with a context or plural forms are valid PO but
  // carry nothing for a table of plain keys, so they are passed over.
  bool finish(int line_no) {
    Pending p = std::move(pending_);
    // A moved-from optional still holds a value, so without this reset the next msgid would be
    // refused as out of place.
    pending_ = Pending{};
    field_ = Field::kNone;
    if (p.empty()) return true;
    if (!p.id) return error(line_no, "msgctxt without msgid");
    if (!p.str && !p.has_str_n) return error(line_no, "msgid without msgstr");
    // Returning before the duplicate check lets one msgid appear again under a context. Past this
    // line p.str is set, because has_str_n needs a plural.
    if (p.context || p.plural) return true;
    // An empty msgid marks the header. It is checked for its charset but not stored, and a header
    // that names none is accepted.
    if (p.id->empty()) {
      const std::string charset = header_charset(*p.str);
      if (!charset.empty() && charset != "utf-8" && charset != "utf8") {
        return error(p.id_line, "charset " + charset + " is not supported; use UTF-8");
      }
      return true;
    }
    // Translators' tools refuse an entry whose texts do not both start, and both end, with a
    // line break (or both not).
    if (!p.str->empty()) {
      // front() and back() need text: an empty msgid has returned above, and an untranslated entry
      // skips these checks and is stored with its empty msgstr.
      if ((p.id->front() == '\n') != (p.str->front() == '\n'))
        return error(p.id_line, "msgid and msgstr do not both begin with a line break");
      if ((p.id->back() == '\n') != (p.str->back() == '\n'))
        return error(p.id_line, "msgid and msgstr do not both end with a line break");
    }
    // emplace leaves an existing key alone, so on a duplicate it->second is still the first line.
    // It also copies the msgid, which is moved from below.
    const auto [it, fresh] = first_line_.emplace(*p.id, p.id_line);
    if (!fresh) {
      return error(p.id_line, "duplicate msgid " + *p.id + " (first on line " +
                                  std::to_string(it->second) + ")");
    }
    file_.entries.push_back(PoEntry{std::move(*p.id), std::move(*p.str), p.fuzzy, p.id_line});
    return true;
  }

  PoFile file_;
  Pending pending_;
  Field field_ = Field::kNone;
  std::string plural_text_;
  std::unordered_map<std::string, int> first_line_;
};

}  // namespace

PoFile parse_po(std::string_view text) {
  return Parser{}.run(text);
}

PoFile read_po_file(const std::filesystem::path& file) {
  PoFile result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    result.error = std::filesystem::exists(file, ec) ? "not a regular file" : "missing";
    return result;
  }
  const auto size = std::filesystem::file_size(file, ec);
  // file_size returns the largest possible value on failure, so ec is tested first when the
  // message is chosen.
  if (ec || size > kMaxFileBytes) {
    result.error = ec ? "cannot read its size" : "too large to be a text catalogue";
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Catches a file that would not open, which sets the fail bit without end-of-file.
  if (!in && !in.eof()) {
    result.error = "cannot be read";
    return result;
  }
  return parse_po(buffer.str());
}

}  // namespace game
