/*
 * Turns save values into padded Base64 text and back. Writing goes from number_text through Secur,
 * which puts six random digits on each side before encoding. Reading strips the same fixed widths,
 * leniently in DeSecure or with full checks in DeSecure_checked, and text_number can then make a
 * number of the result. Nothing is kept between calls except the caller's generator, which each
 * scrambled value advances by two draws.
 */
#include "game/store/scramble.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "game/store/base64.h"

namespace game {

namespace {

constexpr std::size_t kPad = 6;

// The range keeps the text at exactly kPad characters, which the unscramblers rely on when they
// cut by position.
std::string six_digits(engine::Random& random) {
  return std::to_string(random.irange(111111, 999999));
}

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string number_text(double value) {
  if (!std::isfinite(value)) return "0";
  double r = std::round(value);
  if (r == 0) return "0";  // never "-0"
  // Exactly representable in 64 bits: print the integer itself.
  if (std::fabs(r) < 9.2e18) return std::to_string(static_cast<std::int64_t>(r));
  // The largest finite double has 309 digits, so the sign and terminator fit too.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

namespace {

std::optional<double> parse_number(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  // from_chars refuses a leading plus, so one is dropped here; a second is rejected below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

bool is_base64_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

bool is_pad(std::string_view six) {
  if (six.size() != kPad) return false;
  for (char c : six)
    if (c < '0' || c > '9') return false;
  // With equal lengths, text order is number order: "099999" fails and "111111" passes.
  return six >= "111111";
}

}  // namespace

double text_number(std::string_view text) {
  return parse_number(text).value_or(0);
}

bool is_number_text(std::string_view text) {
  return parse_number(text).has_value();
}

// The value "25" becomes 14 bytes, which encode to 20 characters.
std::string Secur(std::string_view value, engine::Random& random) {
  std::string plain = six_digits(random);
  plain += value;
  plain += six_digits(random);
  return base64_encode(plain);
}

std::string Secur(double value, engine::Random& random) {
  return Secur(number_text(value), random);
}

std::string DeSecure(std::string_view text) {
  std::string plain = base64_decode(text);
  if (plain.size() <= 2 * kPad) return {};
  return plain.substr(kPad, plain.size() - 2 * kPad);
}

std::optional<std::string> DeSecure_checked(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::size_t body = text.size();
  while (body > text.size() - 2 && text[body - 1] == '=') --body;
  for (std::size_t i = 0; i < body; ++i)
    if (!is_base64_char(text[i])) return std::nullopt;
  std::string plain = base64_decode(text);
  // Canonical: encoding the bytes again gives the same text (no stray bits in the padding).
  if (base64_encode(plain) != text) return std::nullopt;
  // Exactly twelve bytes can pass and yield an empty value, so callers can tell a stored empty
  // text from damage.
  if (plain.size() < 2 * kPad) return std::nullopt;
  std::string_view p(plain);
  if (!is_pad(p.substr(0, kPad)) || !is_pad(p.substr(p.size() - kPad))) return std::nullopt;
  std::string value(p.substr(kPad, p.size() - 2 * kPad));
  for (char c : value) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u > 0x7e) return std::nullopt;
  }
  return value;
}

}  // namespace game
