#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {

// The one seedable random source of a run. Same seed, same sequence, on every platform
// (the distributions are written out here because std's are implementation-defined).
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // The generator's whole state as text, and back: a run restored to a saved state draws
  // the same numbers again. set_state leaves the generator as it was on a bad text.
  std::string state() const;
  bool set_state(const std::string& text);
  // Uniform real in [0, n).
  double random(double n);
  // Uniform real in [lo, hi).
  double range(double lo, double hi) { return lo + random(hi - lo); }
  // Uniform integer in [lo, hi], both ends included.
  std::int64_t irange(std::int64_t lo, std::int64_t hi);
  // Uniform integer in [0, n], both ends included.
  std::int64_t irandom(std::int64_t n) { return irange(0, n); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
