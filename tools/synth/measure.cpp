/*
 * Turns a mono signal into level and loudness figures, and into a spectrogram picture. measure()
 * runs the signal through chains of second-order filters and takes RMS, peak and gated loudness
 * from the results; the speaker figures come from a copy filtered once and used twice. The picture
 * takes a separate path: windowed blocks go through an FFT, magnitudes become colours, and the
 * pixels are packed into a PNG here without an image library. No state is kept between calls.
 */
#include "measure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace synth {

namespace {

constexpr double kPi = std::numbers::pi;

// For amplitude ratios, not power: 0.5 gives about -6.02 dB. The floor holds silence at -180 dB
// instead of minus infinity.
double db(double ratio) {
  return 20 * std::log10(std::max(ratio, 1e-9));
}

}  // namespace

// Coefficients go out in Biquad's field order b0, b1, b2, a1, a2, already divided by a0, because
// process() has no a0. The three b values sum to zero, so a constant offset is removed. hz must
// lie between 0 and half the rate.
Biquad highpass(double hz, double q, int rate) {
  double w = 2 * kPi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  double a0 = 1 + alpha;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Same denominator as highpass(); here the b values sum to 1 + a1 + a2, which gives a gain of
// exactly 1 at 0 Hz.
Biquad lowpass(double hz, double q, int rate) {
  double w = 2 * kPi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  double a0 = 1 + alpha;
  return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

Chain speaker_model(int rate) {
  // The two sections of a 4th-order Butterworth.
  return {highpass(kSpeakerHz, 0.54119610, rate), highpass(kSpeakerHz, 1.30656296, rate)};
}

Chain k_weighting(int rate) {
  // The meter's two stages, made for any rate from their analogue corner, gain and Q.
  Biquad shelf;
  {
    double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(kPi * f0 / rate);
    double vh = std::pow(10.0, gain_db / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    // The gain is 1 at 0 Hz and rises to vh, about 1.585 or 4 dB, at the top of the band.
    shelf = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  }
  Biquad rlb;
  {
    double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(kPi * f0 / rate);
    double a0 = 1 + k / q + k * k;
    rlb = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  }
  return {shelf, rlb};
}

// The chain is taken by value, so each call works on its own copy of the filter memory and one
// sound does not ring into the next. The output is as long as the input; any ringing past the end
// is cut off.
Buffer filtered(const Buffer& in, Chain chain) {
  Buffer out(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    double v = in[i];
    for (Biquad& b : chain) v = b.process(v);
    out[i] = static_cast<float>(v);
  }
  return out;
}

double integrated_loudness(const Buffer& mono, int rate) {
  Buffer k = filtered(mono, k_weighting(rate));
  // At 44100 Hz a block is 17640 samples and the hop 4410, so one second holds 7 blocks. The hop
  // must not be 0, or the loop over blocks would not advance.
  size_t block = static_cast<size_t>(0.4 * rate), hop = block / 4;
  if (k.size() < block) k.resize(block, 0.0f);
  // Running sums of squares make every block a subtraction.
  std::vector<double> sums(k.size() + 1, 0.0);
  for (size_t i = 0; i < k.size(); ++i) sums[i + 1] = sums[i] + double(k[i]) * k[i];
  std::vector<double> z;
  for (size_t s = 0; s + block <= k.size(); s += hop)
    z.push_back((sums[s + block] - sums[s]) / block);
  // The offset -0.691 belongs to the loudness standard and makes up for the K filter's gain near 1
  // kHz. Digital silence comes out near -200, well under the gate.
  auto lufs = [](double ms) { return -0.691 + 10 * std::log10(std::max(ms, 1e-20)); };
  // Averages the power of the blocks above the gate, not their LUFS values, and returns how many
  // passed.
  auto gated_mean = [&](double gate, double* mean) {
    double sum = 0;
    size_t n = 0;
    for (double v : z)
      if (lufs(v) > gate) sum += v, ++n;
    *mean = n ? sum / double(n) : 0;
    return n;
  };
  double mean = 0;
  if (!gated_mean(-70, &mean)) return -70;
  double relative = lufs(mean) - 10;
  // A first mean of -20 LUFS sets the gate at -30. The count needs no test this time: the loudest
  // block lies at or above the mean, so at least one block passes.
  gated_mean(std::max(-70.0, relative), &mean);
  return lufs(mean);
}

double true_peak_db(const Buffer& x) {
  // Each sample and three points between it and the next, by a Hann-windowed sinc over
  // sixteen neighbours.
  constexpr int kTaps = 16, kPhases = 4;
  std::array<std::array<double, kTaps>, kPhases> h{};
  for (int p = 0; p < kPhases; ++p) {
    for (int j = 0; j < kTaps; ++j) {
      // Distance in samples from the wanted point to neighbour j. Halfway between samples (p = 2),
      // j = 7 and j = 8 both lie 0.5 away and weigh the most. The window reaches zero at a
      // distance of 8, the edge of the sixteen neighbours.
      double t = double(p) / kPhases - double(j - kTaps / 2 + 1);
      double sinc = t == 0 ? 1 : std::sin(kPi * t) / (kPi * t);
      double w = 0.5 + 0.5 * std::cos(kPi * t / (kTaps / 2));
      h[p][j] = sinc * w;
    }
  }
  double pk = 0;
  long n = static_cast<long>(x.size());
  for (long i = 0; i < n; ++i) {
    pk = std::max(pk, double(std::fabs(x[i])));
    for (int p = 1; p < kPhases; ++p) {
      double v = 0;
      for (int j = 0; j < kTaps; ++j) {
        long at = i + j - kTaps / 2 + 1;
        // Neighbours beyond either end count as silence. Phase 0 is the sample itself, which is
        // why p starts at 1.
        if (at >= 0 && at < n) v += x[at] * h[p][j];
      }
      pk = std::max(pk, std::fabs(v));
    }
  }
  return db(pk);
}

double rms_db(const Buffer& buf) {
  double sq = 0;
  for (float s : buf) sq += double(s) * s;
  // An empty buffer divides by 1 and reads -180 dB. A full-scale sine reads about -3.01 dB, since
  // this is plain RMS.
  return 10 * std::log10(std::max(sq / std::max<size_t>(buf.size(), 1), 1e-18));
}

Figures measure(const Buffer& mono, int rate) {
  Figures f;
  f.seconds = double(mono.size()) / rate;
  f.peak_db = db(peak(mono));
  f.true_peak_db = true_peak_db(mono);
  Buffer speaker = filtered(mono, speaker_model(rate));
  f.rms_db = rms_db(mono);
  f.rms_speaker_db = rms_db(speaker);
  // Fourth-order Butterworth low-pass, with the same pair of Q values as the speaker model.
  f.low_db = rms_db(filtered(mono, {lowpass(300, 0.5412, rate), lowpass(300, 1.3066, rate)}));
  f.lufs = integrated_loudness(mono, rate);
  f.lufs_speaker = integrated_loudness(speaker, rate);
  return f;
}

namespace {

// In-place radix-2 transform; the size must be a power of two. The result is not scaled, so the
// caller divides by its window sum.
void fft(std::vector<std::complex<double>>& a) {
  size_t n = a.size();
  // Puts the input in bit-reversed order, with j counting in reversed bits: for n = 8, 1 swaps
  // with 4 and 3 with 6. The test i < j stops a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> w(std::cos(2 * kPi / double(len)), -std::sin(2 * kPi / double(len)));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wn(1);
      for (size_t k = 0; k < len / 2; ++k, wn *= w) {
        auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

std::uint32_t crc32(const unsigned char* data, size_t n, std::uint32_t crc = 0xffffffffu) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch. The closing inversion is left to the caller.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  return crc;
}

void put_be32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

void chunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& d) {
  put_be32(png, static_cast<std::uint32_t>(d.size()));
  // The length field counts the data alone, but the checksum covers type and data, so its start is
  // noted after the length is written.
  size_t from = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), d.begin(), d.end());
  put_be32(png, crc32(png.data() + from, png.size() - from) ^ 0xffffffffu);
}

// An uncompressed PNG: stored deflate blocks are enough for a look at a picture.
std::vector<unsigned char> encode_png(int w, int h, const std::vector<unsigned char>& rgb) {
  std::vector<unsigned char> raw;
  for (int y = 0; y < h; ++y) {
    // Each PNG row starts with a filter byte; 0 means the pixels follow unchanged.
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + std::ptrdiff_t(y) * w * 3,
               rgb.begin() + std::ptrdiff_t(y + 1) * w * 3);
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  for (size_t at = 0; at < raw.size() || at == 0;) {
    // A stored block holds its length in 16 bits, so 150000 bytes become blocks of 65535, 65535
    // and 18930. Only the last carries the final flag, and each length is followed by its
    // complement.
    size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<unsigned char>(n & 0xff));
    z.push_back(static_cast<unsigned char>(n >> 8));
    z.push_back(static_cast<unsigned char>(~n & 0xff));
    z.push_back(static_cast<unsigned char>((~n >> 8) & 0xff));
    z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
    at += n;
    if (n == 0) break;
  }
  // Adler-32, which zlib requires over the raw bytes and not over the block headers.
  std::uint32_t s1 = 1, s2 = 0;
  for (unsigned char c : raw) {
    s1 = (s1 + c) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  put_be32(z, (s2 << 16) | s1);
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> ihdr;
  put_be32(ihdr, static_cast<std::uint32_t>(w));
  put_be32(ihdr, static_cast<std::uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  return png;
}

}  // namespace

bool write_spectrogram(const std::string& file, const Buffer& mono, int rate, std::string* error) {
  constexpr int kSize = 4096, kHeight = 320;
  constexpr double kLowHz = 30, kHighHz = 16000, kFloorDb = -96;
  // Limits the picture to about 1400 columns, but no finer than 1 ms each. Ten seconds at 44100 Hz
  // give a hop of 316 and a width of 1395.
  size_t hop = std::max<size_t>(size_t(0.001 * rate), mono.size() / 1400 + 1);
  int width = std::max(1, int(mono.size() / hop));
  std::vector<double> window(kSize);
  double wsum = 0;
  for (int i = 0; i < kSize; ++i) wsum += window[i] = 0.5 - 0.5 * std::cos(2 * kPi * i / kSize);
  std::vector<unsigned char> rgb(size_t(width) * kHeight * 3, 0);
  std::vector<std::complex<double>> a(kSize);
  for (int x = 0; x < width; ++x) {
    long centre = long(size_t(x) * hop);
    for (int i = 0; i < kSize; ++i) {
      // The window is centred on the column's time, so the first column takes half its samples
      // from before the start, as zeros.
      long at = centre + i - kSize / 2;
      double v = at >= 0 && at < long(mono.size()) ? mono[size_t(at)] : 0;
      a[i] = v * window[i];
    }
    fft(a);
    for (int y = 0; y < kHeight; ++y) {
      // Rows are spaced evenly in log frequency. At 44100 Hz the bottom row, 30 Hz, falls at bin
      // 2.79 and mixes bins 2 and 3; without that blend the low rows would show as steps.
      double hz = kLowHz * std::pow(kHighHz / kLowHz, double(y) / (kHeight - 1));
      double bin = hz * kSize / rate;
      int b = int(bin);
      double frac = bin - b;
      double mag = std::abs(a[b]) * (1 - frac) + std::abs(a[b + 1]) * frac;
      double level = db(2 * mag / wsum);  // a full-scale sine reads 0 dB
      double t = std::clamp((level - kFloorDb) / -kFloorDb, 0.0, 1.0);
      // Black, deep blue, magenta, orange, pale yellow.
      double r = std::clamp(t * 2.2 - 0.5, 0.0, 1.0), g = std::clamp(t * 2.0 - 1.0, 0.0, 1.0);
      double bl = std::clamp(t < 0.45 ? t * 2.0 : 0.9 - (t - 0.45) * 1.4, 0.0, 1.0);
      if (t > 0.9) bl = (t - 0.9) * 8;
      // y counts upwards from the lowest frequency while PNG rows run from the top, hence the
      // flip.
      unsigned char* px = &rgb[(size_t(kHeight - 1 - y) * width + x) * 3];
      px[0] = static_cast<unsigned char>(r * 255);
      px[1] = static_cast<unsigned char>(g * 255);
      px[2] = static_cast<unsigned char>(std::clamp(bl, 0.0, 1.0) * 255);
    }
  }
  // Guide lines: 100 Hz, the speaker's 500 Hz corner (brighter) and 5 kHz.
  for (double hz : {100.0, kSpeakerHz, 5000.0}) {
    // Inverse of the row formula above: 500 Hz lands on row 143 of 0 to 319. Colouring every third
    // pixel lets the sound show through.
    int y = int(std::lround(std::log(hz / kLowHz) / std::log(kHighHz / kLowHz) * (kHeight - 1)));
    for (int x = 0; x < width; x += 3) {
      unsigned char* px = &rgb[(size_t(kHeight - 1 - y) * width + x) * 3];
      px[0] = px[1] = hz == kSpeakerHz ? 0 : 110;
      px[2] = hz == kSpeakerHz ? 255 : 110;
      if (hz == kSpeakerHz) px[1] = 255;
    }
  }
  std::vector<unsigned char> png = encode_png(width, kHeight, rgb);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!out) {
    *error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace synth
