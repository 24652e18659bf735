#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

using Buffer = std::vector<float>;

// Small deterministic generator, so every build renders the same bytes.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double uniform();  // [0, 1)
  double bipolar() { return 2.0 * uniform() - 1.0; }

 private:
  std::uint64_t state_;
};

std::uint64_t hash_text(const char* text, std::uint64_t seed = 1469598103934665603ull);

// Zero-delay-feedback state-variable filter; one call gives low, band and high pass.
class Svf {
 public:
  void set(double cutoff_hz, double resonance, double rate);
  void process(double in, double* low, double* band, double* high);

 private:
  double g_ = 0, k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Adds everything past `length` back onto the start, as often as it wraps: the tail of the
// last bar rings on into the first when the loop repeats.
void fold(Buffer& buf, size_t length);

// Loop-aware effects: a circular buffer is run through twice and the second pass kept, so
// the state at the loop point equals what it will be when the loop comes round.
void reverb_circular(const Buffer& send, Buffer& out, double room, double damp, double level,
                     int rate);
void delay_circular(const Buffer& send, Buffer& out, double seconds, double feedback, double level,
                    int rate);
void dc_block_circular(Buffer& buf, int rate);
void dc_block(Buffer& buf, int rate);
// One-shot echo for effects (not looped).
void echo(Buffer& buf, double seconds, double feedback, double level, int rate);

// Look-ahead peak limiter for a loop: no sample passes `ceiling` (linear), the gain falls
// over `lookahead` seconds before a peak and recovers over `release` seconds after it, and
// the gain at the loop's end runs on into its start. Returns the deepest cut in dB (<= 0).
double limit_circular(Buffer& buf, double ceiling, double lookahead, double release, int rate);

double peak(const Buffer& buf);
// Scales so the peak is `db` dBFS (a negative number); returns the factor used.
double normalise(Buffer& buf, double db);

}  // namespace synth
