#include "game/text/text_fit.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

char32_t decode(std::string_view s, size_t i, size_t* len) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  n = std::min(n, s.size() - i);
  char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
  *len = n;
  return cp;
}

bool ideograph(char32_t c) {
  return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Closing punctuation never starts a line: ASCII, Chinese full-width, and the dashes.
bool closing(char32_t c) {
  switch (c) {
    case '!':
    case '?':
    case ':':
    case ';':
    case ',':
    case '.':
    case ')':
    case 0x2014:
    case 0x2013:
    case 0x00BB:
    case 0x3001:
    case 0x3002:
    case 0xFF01:
    case 0xFF0C:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
    case 0xFF09:
      return true;
    default:
      return false;
  }
}

// One line cut into the pieces a break may fall between; each piece keeps the space that
// came before it, so joining pieces gives the line back.
std::vector<std::string> pieces(std::string_view line) {
  std::vector<std::string> out;
  std::string cur;
  char32_t prev = 0;
  for (size_t i = 0; i < line.size();) {
    size_t n = 0;
    const char32_t c = decode(line, i, &n);
    const std::string_view bytes = line.substr(i, n);
    i += n;
    bool cut = false;
    if (!cur.empty() && !closing(c)) {
      if (prev == ' ' && c != ' ') cut = true;                                // a new word
      if (prev == '-' && c != ' ' && c != '-' && cur.size() > 1) cut = true;  // after a hyphen
      if (ideograph(c) && prev != ' ') cut = true;                            // before an ideograph
      if (ideograph(prev) && c != ' ') cut = true;                            // after one
    }
    if (cut) {
      out.push_back(cur);
      cur.clear();
    }
    cur += bytes;
    prev = c;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string trim(std::string s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t hash = text.find('#', start);
    out.emplace_back(text.substr(start, hash - start));
    if (hash == std::string_view::npos) return out;
    start = hash + 1;
  }
}

int widest(const std::vector<std::string>& lines, const MeasureLine& measure) {
  int w = 0;
  for (const auto& l : lines) w = std::max(w, measure(l));
  return w;
}

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "#" : "") + lines[i];
  return out;
}

// `line` broken between its pieces where it would run wider than `room`, first fit.
std::vector<std::string> break_line(const std::vector<std::string>& parts, double room,
                                    const MeasureLine& measure) {
  std::vector<std::string> out;
  std::string cur;
  for (const std::string& piece : parts) {
    std::string longer = cur + piece;
    if (!cur.empty() && measure(trim(longer)) > room) {
      out.push_back(trim(cur));
      cur = piece;
    } else {
      cur = std::move(longer);
    }
  }
  out.push_back(trim(cur));
  return out;
}

// The lines of `text` with every line wider than `room` broken between its pieces. A broken
// line is balanced: the narrowest room that gives as few lines is used, so no lone word is
// left on the last line.
std::vector<std::string> wrap(std::string_view text, double room, const MeasureLine& measure) {
  std::vector<std::string> out;
  for (const std::string& line : split_lines(text)) {
    if (measure(line) <= room) {
      out.push_back(line);
      continue;
    }
    const std::vector<std::string> parts = pieces(line);
    std::vector<std::string> best = break_line(parts, room, measure);
    double lo = 0, hi = room;
    while (hi - lo > 1) {
      const double mid = (lo + hi) / 2;
      std::vector<std::string> tried = break_line(parts, mid, measure);
      if (tried.size() <= best.size() && widest(tried, measure) <= mid) {
        best = std::move(tried);
        hi = mid;
      } else {
        lo = mid;
      }
    }
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

// Wraps to `room`, then shrinks when the result is still wider than `most`. With a line limit,
// a text that would take more lines is broken only as far as the limit allows (into lines as
// narrow as that can be) and shrunk to fit.
FittedText wrap_and_shrink(std::string_view text, double scale, double room, double most,
                           const MeasureLine& measure, int max_lines = 0) {
  if (scale <= 0) return {std::string(text), scale, 0};
  std::vector<std::string> lines = wrap(text, room / scale, measure);
  const auto limit = static_cast<size_t>(max_lines);
  if (max_lines > 0 && lines.size() > limit) {
    double lo = room / scale, hi = std::max<double>(widest(split_lines(text), measure), lo);
    std::vector<std::string> best = wrap(text, hi, measure);
    while (hi - lo > 1) {
      const double mid = (lo + hi) / 2;
      std::vector<std::string> tried = wrap(text, mid, measure);
      if (tried.size() <= limit) {
        best = std::move(tried);
        hi = mid;
      } else {
        lo = mid;
      }
    }
    lines = std::move(best);
  }
  FittedText fit{join(lines), scale, 0};
  const int w = widest(lines, measure);
  if (w * scale > most && w > 0) fit.scale = most / w;
  fit.width = w * fit.scale;
  return fit;
}

}  // namespace

FittedText fit_text(std::string_view text, double scale, double max_width,
                    const MeasureLine& measure, int max_lines) {
  return wrap_and_shrink(text, scale, max_width, max_width, measure, max_lines);
}

const FittedText& FitCache::fit(std::string_view text, double scale, double max_width,
                                const MeasureLine& measure, int max_lines) {
  if (text != text_ || scale != scale_ || max_width != max_width_ || max_lines != max_lines_) {
    text_ = text;
    scale_ = scale;
    max_width_ = max_width;
    max_lines_ = max_lines;
    fitted_ = fit_text(text, scale, max_width, measure, max_lines);
  }
  return fitted_;
}

PlacedNote place_note(std::string_view text, double scale, double x, double left, double width,
                      double margin, const MeasureLine& measure) {
  const double lo = left + margin, hi = left + width - margin;
  const double usable = std::max(hi - lo, 1.0);
  const double as_written = widest(split_lines(text), measure) * scale;
  if (x - as_written / 2 >= lo && x + as_written / 2 <= hi) {
    return {{std::string(text), scale, as_written}, x};
  }
  double room = 2 * std::min(x - lo, hi - x);
  room = std::clamp(room, usable / 2, usable);
  PlacedNote note{wrap_and_shrink(text, scale, room, usable, measure), x};
  const double half = note.fit.width / 2;
  if (note.x - half < lo) note.x = lo + half;
  if (note.x + half > hi) note.x = hi - half;
  return note;
}

}  // namespace game
