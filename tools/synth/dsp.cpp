/*
 * Works on buffers of float samples: repeatable noise, a filter, reverb, delay and echo, offset
 * removal, a limiter and level scaling. The loop versions carry their state from a first pass over
 * the samples into a second, and write only in the second. Reverb and delay add their sound to
 * `out`, which must be at least as long as `send`; the others change the buffer they are given.
 * Only the generator and the filter keep state between calls, so each sound or channel needs its
 * own.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace synth {

// Three xor-shifts move the state on and the multiplication scrambles the result. The top 53 bits
// are kept and divided by 2^53, which a double holds exactly, so 1.0 is never returned.
double Rng::uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<double>((state_ * 2685821657736338717ull) >> 11) * (1.0 / 9007199254740992.0);
}

// FNV-1a: xor in a byte, then multiply. Empty text returns the seed itself.
std::uint64_t hash_text(const char* text, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (; *text; ++text) h = (h ^ static_cast<unsigned char>(*text)) * 1099511628211ull;
  return h;
}

// The cutoff stays below half the rate, where the tangent would run to infinity. Resonance stops
// at 0.98, which leaves a damping k_ of 0.04 so that ringing still dies away. The filter's memory
// is untouched, so the cutoff may be changed in the middle of a sound.
void Svf::set(double cutoff_hz, double resonance, double rate) {
  double fc = std::clamp(cutoff_hz, 10.0, rate * 0.45);
  g_ = std::tan(std::numbers::pi * fc / rate);
  k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// Call once per sample, after set(). Both integrators are solved together, then their states are
// moved on for the next sample; all three outputs are written.
void Svf::process(double in, double* low, double* band, double* high) {
  double v3 = in - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  *low = v2;
  *band = v1;
  *high = in - k_ * v1 - v2;
}

void fold(Buffer& buf, size_t length) {
  // A short buffer is padded, so the result has exactly `length` samples. Returning here for 0
  // also keeps the modulo below from dividing by zero.
  if (length == 0 || buf.size() <= length) {
    buf.resize(length, 0.0f);
    return;
  }
  // With length 4 and 10 samples, samples 4 and 8 are both added to sample 0.
  for (size_t i = length; i < buf.size(); ++i) buf[i % length] += buf[i];
  buf.resize(length);
}

namespace {

struct Comb {
  std::vector<float> line;
  size_t pos = 0;
  float store = 0;
  float process(float in, float feedback, float damp) {
    float out = line[pos];
    // A low-pass inside the feedback path: the nearer `damp` is to 1, the faster the high
    // frequencies die away.
    store = out * (1 - damp) + store * damp;
    line[pos] = in + store * feedback;
    if (++pos == line.size()) pos = 0;
    return out;
  }
};

// Run one after another on the summed combs, these smear the separate echoes into a denser tail.
struct Allpass {
  std::vector<float> line;
  size_t pos = 0;
  float process(float in) {
    float delayed = line[pos];
    float out = -in + delayed;
    line[pos] = in + delayed * 0.5f;
    if (++pos == line.size()) pos = 0;
    return out;
  }
};

}  // namespace

void reverb_circular(const Buffer& send, Buffer& out, double room, double damp, double level,
                     int rate) {
  static const int comb_len[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int ap_len[] = {556, 441, 341, 225};
  // The lengths are meant for 44100 Hz. At 48000 Hz a line of 1116 samples becomes 1214, which
  // keeps the delay in seconds.
  double scale = rate / 44100.0;
  std::vector<Comb> combs;
  for (int n : comb_len) combs.push_back({std::vector<float>(size_t(n * scale), 0.0f)});
  std::vector<Allpass> aps;
  for (int n : ap_len) aps.push_back({std::vector<float>(size_t(n * scale), 0.0f)});
  auto fb = static_cast<float>(room);
  auto dm = static_cast<float>(damp);
  auto gain = static_cast<float>(level * 0.12);
  size_t n = send.size();
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      float in = send[i];
      float acc = 0;
      for (auto& c : combs) acc += c.process(in, fb, dm);
      for (auto& a : aps) acc = a.process(acc);
      if (pass == 1) out[i] += acc * gain;
    }
  }
}

void delay_circular(const Buffer& send, Buffer& out, double seconds, double feedback, double level,
                    int rate) {
  // At least one sample, so the line is never empty.
  size_t len = std::max<size_t>(1, size_t(seconds * rate));
  std::vector<float> line(len, 0.0f);
  size_t pos = 0;
  float lp = 0;
  size_t n = send.size();
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      float delayed = line[pos];
      lp = lp + 0.35f * (delayed - lp);  // each repeat a little darker
      line[pos] = send[i] + lp * static_cast<float>(feedback);
      if (++pos == len) pos = 0;
      if (pass == 1) out[i] += delayed * static_cast<float>(level);
    }
  }
}

void dc_block_circular(Buffer& buf, int rate) {
  // Puts the corner of this high-pass near 12 Hz: r is about 0.9983 at 44100 Hz.
  double r = 1.0 - 2.0 * std::numbers::pi * 12.0 / rate;
  double x1 = 0, y1 = 0;
  Buffer copy = buf;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < copy.size(); ++i) {
      double y = copy[i] - x1 + r * y1;
      x1 = copy[i];
      y1 = y;
      if (pass == 1) buf[i] = static_cast<float>(y);
    }
  }
}

void dc_block(Buffer& buf, int rate) {
  double r = 1.0 - 2.0 * std::numbers::pi * 12.0 / rate;
  double x1 = 0, y1 = 0;
  for (float& s : buf) {
    double y = s - x1 + r * y1;
    // The input has to be saved before s is overwritten with the output.
    x1 = s;
    y1 = y;
    s = static_cast<float>(y);
  }
}

// The buffer keeps its length and repeats past its end are lost, so the caller must lengthen it
// first.
void echo(Buffer& buf, double seconds, double feedback, double level, int rate) {
  size_t d = std::max<size_t>(1, size_t(seconds * rate));
  Buffer wet(buf.size(), 0.0f);
  for (size_t i = d; i < buf.size(); ++i)
    wet[i] = static_cast<float>((buf[i - d] + wet[i - d] * feedback));
  for (size_t i = 0; i < buf.size(); ++i) buf[i] += static_cast<float>(wet[i] * level);
}

double limit_circular(Buffer& buf, double ceiling, double lookahead, double release, int rate) {
  size_t n = buf.size();
  if (n == 0) return 0;
  size_t ahead = std::clamp<size_t>(size_t(lookahead * rate), 1, n);
  // The gain each sample needs on its own.
  std::vector<double> need(n);
  for (size_t i = 0; i < n; ++i) {
    double a = std::fabs(buf[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0;
  }
  // The least of them over the next `ahead` samples, round the loop (a sliding minimum).
  std::vector<double> hold(n);
  std::deque<size_t> window;  // indices into the doubled sequence, their needs rising
  // Runs `ahead` steps past the end so that the last samples also see the peaks at the loop's
  // start.
  for (size_t j = 0; j < n + ahead; ++j) {
    while (!window.empty() && need[window.back() % n] >= need[j % n]) window.pop_back();
    window.push_back(j);
    if (j >= ahead) {
      size_t i = j - ahead;
      while (window.front() < i) window.pop_front();
      hold[i] = need[window.front() % n];
    }
  }
  // Recover towards 1 after each cut, the second pass starting from the end of the first.
  double recover = 1 - std::exp(-1.0 / (std::max(release, 1e-3) * rate));
  std::vector<double> gain(n);
  double g = 1;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < n; ++i) gain[i] = g = std::min(hold[i], g + (1 - g) * recover);
  // Average over the last `ahead` samples: each sample's gain is then no more than what any
  // peak in the next `ahead` samples needs, and the cut ramps in instead of stepping.
  double sum = 0, deepest = 1;
  // Preloads the gains at the loop's end, so the average for sample 0 already reaches back over
  // the seam.
  for (size_t k = n - ahead; k < n; ++k) sum += gain[k];
  Buffer out(n);
  for (size_t i = 0; i < n; ++i) {
    sum += gain[i] - gain[(i + n - ahead) % n];
    // Rounding in the running sum could otherwise lift the gain slightly above 1.
    double smooth = std::min(1.0, sum / double(ahead));
    deepest = std::min(deepest, smooth);
    out[i] = static_cast<float>(buf[i] * smooth);
  }
  buf.swap(out);
  // A deepest gain of 0.5 gives about -6 dB, and no cut gives 0.
  return 20 * std::log10(deepest);
}

double peak(const Buffer& buf) {
  double p = 0;
  for (float s : buf) p = std::max(p, double(std::fabs(s)));
  return p;
}

double normalise(Buffer& buf, double db) {
  double p = peak(buf);
  // Silence is left alone, since there is no peak to divide by.
  if (p <= 0) return 1;
  double factor = std::pow(10.0, db / 20.0) / p;
  for (float& s : buf) s = static_cast<float>(s * factor);
  return factor;
}

}  // namespace synth
