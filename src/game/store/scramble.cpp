#include "game/store/scramble.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "game/store/base64.h"

namespace game {

namespace {

constexpr std::size_t kPad = 6;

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
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

double text_number(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return 0;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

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

}  // namespace game
