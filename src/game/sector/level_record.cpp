#include "game/sector/level_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

// Splits `text` at every `delim` into pieces of type Piece (a copy or a view), with the
// extra empty piece at the end that every caller expects.
template <class Piece>
std::vector<Piece> split(char delim, std::string_view text) {
  std::vector<Piece> pieces;
  // A sector's record holds hundreds of pieces: one allocation for the list, not a dozen.
  pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), delim)) + 2);
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(delim, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The piece after the last delimiter (the text with one delimiter appended ends there),
  // then the extra empty piece that every caller expects.
  pieces.emplace_back(text.substr(start));
  pieces.emplace_back();
  return pieces;
}

}  // namespace

std::vector<std::string> explode(char delim, std::string_view text) {
  return split<std::string>(delim, text);
}

std::vector<std::string_view> explode_views(char delim, std::string_view text) {
  return split<std::string_view>(delim, text);
}

std::string format_record_number(double value) {
  if (!std::isfinite(value) || value == 0) return "0";
  // to_chars ignores the C locale, which could otherwise turn "0.57" into "0,57".
  char buffer[512];
  int decimals = value == std::trunc(value) ? 0 : 2;
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool is_blank_field(std::string_view text) {
  return trim(text).empty();
}

std::optional<double> try_parse_record_number(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Most fields are small whole numbers: those are read directly, to the same value.
  {
    std::string_view digits = text;
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (!digits.empty() && digits.size() <= 15 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      std::int64_t whole = 0;
      for (char c : digits) whole = whole * 10 + (c - '0');
      const double value = static_cast<double>(whole);
      return negative ? -value : value;
    }
  }
  // Only plain decimals: from_chars would also take "inf" and "nan".
  for (char c : text) {
    bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
    if (!ok) return std::nullopt;
  }
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

double parse_record_number(std::string_view text) {
  return try_parse_record_number(text).value_or(0);
}

namespace {

std::optional<double> parse_optional(std::string_view text) {
  if (is_blank_field(text)) return std::nullopt;
  return parse_record_number(text);
}

std::string format_optional(const std::optional<double>& value) {
  return value ? format_record_number(*value) : std::string(" ");
}

}  // namespace

ObjectRecord read_object_record(std::string_view text) {
  std::vector<std::string_view> pieces = explode_views('|', text);
  ObjectRecord r;
  r.field_count = static_cast<int>(pieces.size()) - 1;
  // Fields beyond the count read as empty, which is 0 for numbers.
  auto field = [&](int n) -> std::string_view {
    return n <= r.field_count ? pieces[static_cast<std::size_t>(n - 1)] : std::string_view();
  };
  auto number = [&](int n) { return parse_record_number(field(n)); };

  r.kind = std::string(trim(field(1)));
  r.x = number(2);
  r.y = number(3);
  r.vx = number(4);
  r.vy = number(5);
  r.path = std::string(field(6));
  r.pos = number(7);
  r.path_hiz = number(8);
  r.rotasyon_hiz = number(9);
  r.rotation = number(10);
  r.body_x = number(11);
  r.body_y = number(12);
  r.phone_x = parse_optional(field(13));
  r.phone_y = parse_optional(field(14));
  r.view_x = parse_optional(field(15));
  r.view_y = parse_optional(field(16));
  r.time = number(17);
  if (r.field_count >= kObjectRecordFields) r.frame = number(18);
  return r;
}

std::string write_object_record(const ObjectRecord& r) {
  std::string out = r.kind;
  auto next = [&](const std::string& piece) {
    out += '|';
    out += piece;
  };
  next(format_record_number(r.x));
  next(format_record_number(r.y));
  next(format_record_number(r.vx));
  next(format_record_number(r.vy));
  next(r.path);
  next(format_record_number(r.pos));
  next(format_record_number(r.path_hiz));
  next(format_record_number(r.rotasyon_hiz));
  next(format_record_number(r.rotation));
  next(format_record_number(r.body_x));
  next(format_record_number(r.body_y));
  next(format_optional(r.phone_x));
  next(format_optional(r.phone_y));
  next(format_optional(r.view_x));
  next(format_optional(r.view_y));
  next(format_record_number(r.time));
  if (r.frame) next(format_record_number(*r.frame));
  return out;
}

std::vector<ObjectRecord> read_level_record(std::string_view text) {
  std::vector<ObjectRecord> records;
  std::vector<std::string_view> pieces = explode_views('#', text);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (is_blank_field(pieces[i])) continue;
    records.push_back(read_object_record(pieces[i]));
  }
  return records;
}

std::string write_level_record(const std::vector<ObjectRecord>& records) {
  std::string out;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out += '#';
    out += write_object_record(records[i]);
  }
  return out;
}

std::string created_kind(const ObjectRecord& record) {
  const std::string& k = record.kind;
  bool rock = k.size() == 3 && k[0] == 'o' && k[1] == '_' && k[2] >= '3' && k[2] <= '8';
  // Only the 18-field form carries a frame, so old records never turn to ice.
  if (rock && record.frame && *record.frame == 1) {
    return k + "_buz";
  }
  return k;
}

}  // namespace game
