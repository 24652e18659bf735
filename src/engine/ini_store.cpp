#include "engine/ini_store.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/files.h"

namespace engine {

// The file as read: sections in file order, each with its keys in file order. Comment lines
// travel with the entry that follows them. Names are case-sensitive: "Pref" and "pref" are
// different sections. The text before the first section header is the section "".
struct IniStore::Impl {
  struct Entry {
    std::string key, value, comments;
  };
  struct Section {
    std::string name, comments;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> index;
  };
  std::vector<Section> sections;
  std::map<std::string, std::size_t, std::less<>> index;
  std::string trailing_comments;

  void reset() {
    sections.clear();
    index.clear();
    trailing_comments.clear();
  }
  Section& section(std::string_view name) {
    auto it = index.find(name);
    if (it != index.end()) return sections[it->second];
    index.emplace(std::string(name), sections.size());
    sections.push_back({std::string(name), {}, {}, {}});
    return sections.back();
  }
  const Entry* find(std::string_view s, std::string_view k) const {
    auto si = index.find(s);
    if (si == index.end()) return nullptr;
    const Section& sec = sections[si->second];
    auto ki = sec.index.find(k);
    return ki == sec.index.end() ? nullptr : &sec.entries[ki->second];
  }
  void set(std::string_view s, std::string_view k, std::string value, std::string comments = {}) {
    Section& sec = section(s);
    auto ki = sec.index.find(k);
    if (ki != sec.index.end()) {
      // A key given twice keeps its first place and its last value.
      sec.entries[ki->second].value = std::move(value);
      sec.entries[ki->second].comments += comments;
      return;
    }
    sec.index.emplace(std::string(k), sec.entries.size());
    sec.entries.push_back({std::string(k), std::move(value), std::move(comments)});
  }
  void erase(std::string_view s, std::string_view k) {
    auto si = index.find(s);
    if (si == index.end()) return;
    Section& sec = sections[si->second];
    auto ki = sec.index.find(k);
    if (ki == sec.index.end()) return;
    sec.entries.erase(sec.entries.begin() + static_cast<std::ptrdiff_t>(ki->second));
    sec.index.clear();
    for (std::size_t i = 0; i < sec.entries.size(); ++i) sec.index.emplace(sec.entries[i].key, i);
  }
};

namespace {

bool blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool has_control(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7f;
  });
}

}  // namespace

bool IniStore::valid_section(std::string_view name) {
  // The section "" holds the keys written before any header.
  if (name.empty()) return true;
  return trim(name) == name && name.find(']') == std::string_view::npos && !has_control(name);
}

bool IniStore::valid_key(std::string_view key) {
  if (key.empty() || trim(key) != key || has_control(key)) return false;
  if (key.front() == '[' || key.front() == ';' || key.front() == '#') return false;
  return key.find('=') == std::string_view::npos;
}

IniStore::IniStore() : impl_(std::make_unique<Impl>()) {}
IniStore::~IniStore() = default;

void IniStore::parse(const std::string& text) {
  // Lines end at '\n' (a '\r' before it is the Windows line end); a NUL ends its line too,
  // so what follows it still reads. Any line that is not blank, a comment, a section header
  // or a key with '=' is left out and marks the file damaged, and so is a name the writer
  // could not write back as it was read ("[A\rB]", a key with a control character): the
  // committed file then reads back exactly as it was written.
  std::string current;  // the section keys go into
  std::string comments;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(std::string_view("\n\0", 2), start);
    if (end == std::string::npos) end = text.size();
    if (end < text.size() && text[end] == '\0') damaged_ = true;
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view body = trim(line);
    if (body.empty()) continue;
    if (body.front() == ';' || body.front() == '#') {
      if (!has_control(body))
        comments.append(body).push_back('\n');
      else
        damaged_ = true;
      continue;
    }
    if (body.front() == '[') {
      std::size_t close = body.find(']');
      std::string_view name =
          close == std::string_view::npos ? body : trim(body.substr(1, close - 1));
      if (close == std::string_view::npos || !trim(body.substr(close + 1)).empty() ||
          name.empty() || !valid_section(name)) {
        damaged_ = true;
        continue;
      }
      current = std::string(name);
      Impl::Section& s = impl_->section(current);
      s.comments += comments;
      comments.clear();
      continue;
    }
    std::size_t eq = body.find('=');
    std::string_view key =
        eq == std::string_view::npos ? std::string_view() : trim(body.substr(0, eq));
    // The value is everything after the '=' of the line, blanks included.
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : line.substr(line.find('=') + 1);
    if (!valid_key(key) || value.find('\r') != std::string_view::npos) {
      damaged_ = true;
      continue;
    }
    impl_->set(current, key, std::string(value), std::move(comments));
    comments.clear();
  }
  impl_->trailing_comments = std::move(comments);
}

std::string IniStore::serialize() const {
  std::string out;
  bool first = true;
  for (const Impl::Section& s : impl_->sections) {
    if (s.name.empty() && s.entries.empty() && s.comments.empty()) continue;
    if (!first) out += '\n';
    first = false;
    out += s.comments;
    if (!s.name.empty()) out += "[" + s.name + "]\n";
    for (const Impl::Entry& e : s.entries) {
      out += e.comments;
      out += e.key;
      out += '=';
      out += e.value;
      out += '\n';
    }
  }
  out += impl_->trailing_comments;
  return out;
}

bool IniStore::open(const std::filesystem::path& file) {
  impl_->reset();
  file_ = file;
  open_ = true;
  dirty_ = false;
  lost_write_ = false;
  damaged_ = false;
  kept_aside_.reset();
  damaged_keys_.clear();
  written_.clear();
  std::string text;
  ReadStatus status = read_small_file(file, kMaxFileBytes, text);
  if (status == ReadStatus::kMissing) return true;
  if (status != ReadStatus::kOk) {
    // Reads give their fallbacks; writes are refused, so a file we could not read is never
    // replaced by one that lacks its contents.
    open_ = false;
    return false;
  }
  parse(text);
  return true;
}

std::string IniStore::read(std::string_view section, std::string_view key,
                           std::string_view fallback) const {
  const Impl::Entry* e = impl_->find(section, key);
  return e ? e->value : std::string(fallback);
}

bool IniStore::has(std::string_view section, std::string_view key) const {
  return impl_->find(section, key) != nullptr;
}

void IniStore::write(std::string_view section, std::string_view key, std::string_view value) {
  // A name that could not be read back as written is refused like a write to a closed store.
  if (!open_ || !valid_section(section) || !valid_key(key)) {
    lost_write_ = true;
    return;
  }
  std::string v(value);
  // Line breaks would split the value into lines of their own on the next read.
  for (char& c : v)
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';
  impl_->set(section, key, std::move(v));
  written_.emplace(std::string(section), std::string(key));
  dirty_ = true;
}

std::vector<std::pair<std::string, std::string>> IniStore::keys() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Impl::Section& s : impl_->sections)
    for (const Impl::Entry& e : s.entries) out.emplace_back(s.name, e.key);
  return out;
}

void IniStore::mark_damaged(std::vector<std::pair<std::string, std::string>> keys) {
  if (keys.empty()) return;
  damaged_ = true;
  for (auto& k : keys) damaged_keys_.push_back(std::move(k));
}

bool IniStore::close() {
  if (!open_) {
    bool ok = !lost_write_;
    lost_write_ = false;
    return ok;
  }
  open_ = false;
  bool lost = lost_write_;
  lost_write_ = false;
  if (!dirty_) return !lost;
  dirty_ = false;
  std::error_code ec;
  if (damaged_ && !kept_aside_ && std::filesystem::exists(file_, ec)) {
    kept_aside_ = keep_aside(file_);
    if (!kept_aside_) return false;  // never overwrite what we could not keep
  }
  for (const auto& [section, key] : damaged_keys_) {
    // A key written since was given a fresh value: keep that one.
    if (written_.count({section, key})) continue;
    impl_->erase(section, key);
  }
  return atomic_replace(file_, serialize()) && !lost;
}

bool IniStore::remove_file(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return !std::filesystem::exists(file, ec);
}

}  // namespace engine
