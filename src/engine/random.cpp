#include "engine/random.h"

#include <sstream>

namespace engine {

double Random::random(double n) {
  // 53 random bits make a double in [0, 1).
  double unit = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
  return unit * n;
}

std::int64_t Random::irange(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  if (span == 0) return static_cast<std::int64_t>(gen_());  // the whole 64-bit range
  // Rejection sampling keeps the pick exactly uniform.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v;
  do v = gen_();
  while (v >= limit);
  return lo + static_cast<std::int64_t>(v % span);
}

std::string Random::state() const {
  std::ostringstream out;
  out << gen_;
  return out.str();
}

bool Random::set_state(const std::string& text) {
  std::istringstream in(text);
  std::mt19937_64 restored;
  in >> restored;
  if (in.fail()) return false;
  gen_ = restored;
  return true;
}

}  // namespace engine
