#include "measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dsp.h"

namespace synth {
namespace {

constexpr int kRate = 44100;

// `seconds` of a sine at `db` dBFS, appended to `buf`.
void add_sine(Buffer& buf, double hz, double db, double seconds, double phase = 0) {
  double amp = std::pow(10.0, db / 20);
  size_t n = size_t(seconds * kRate);
  for (size_t i = 0; i < n; ++i)
    buf.push_back(float(amp * std::sin(2 * std::numbers::pi * hz * double(i) / kRate + phase)));
}

TEST(Loudness, MeetsTheMetersReferenceAndGatesQuietParts) {
  struct Case {
    const char* what;
    double then_db;  // level of a second stretch of the same tone; -200 for silence
    double lufs;
  };
  // A 997 Hz tone at -20 dBFS in one channel reads -23 LUFS. Silence after it is below the
  // absolute gate, and a stretch 20 dB quieter is below the relative one: neither may pull
  // the figure down (ungated, either would give about -26). Only the few blocks across the
  // change of level count partly, a tenth of a dB.
  const Case cases[] = {
      {"tone alone", -999, -23.0},
      {"tone then silence", -200, -23.1},
      {"tone then a much quieter tone", -40, -23.1},
      {"tone then a slightly quieter one", -22, -23.9},
  };
  for (const Case& c : cases) {
    Buffer buf;
    add_sine(buf, 997, -20, 5);
    if (c.then_db > -500) add_sine(buf, 997, c.then_db, 5);
    EXPECT_NEAR(integrated_loudness(buf, kRate), c.lufs, 0.1) << c.what;
  }
}

TEST(Loudness, ASoundShorterThanOneBlockStillMeasures) {
  Buffer buf;
  add_sine(buf, 997, -20, 0.1);
  // A quarter of the 400 ms block holds the tone: 6 dB under the tone's own reading.
  EXPECT_NEAR(integrated_loudness(buf, kRate), -29.0, 0.15);
}

TEST(SpeakerModel, DropsTheBassAndKeepsTheTreble) {
  struct Case {
    double hz, loss_db, tolerance;
  };
  // A 4th-order Butterworth at 500 Hz: 3 dB at the corner, 24 dB per octave below it.
  const Case cases[] = {{100, 55.9, 0.5}, {250, 24.1, 0.3}, {500, 3.01, 0.1}, {4000, 0.0, 0.05}};
  for (const Case& c : cases) {
    Buffer buf;
    add_sine(buf, c.hz, -10, 2);
    Buffer out = filtered(buf, speaker_model(kRate));
    // Skip the filter's start-up.
    Buffer settled_in(buf.begin() + kRate, buf.end()), settled_out(out.begin() + kRate, out.end());
    EXPECT_NEAR(rms_db(settled_in) - rms_db(settled_out), c.loss_db, c.tolerance) << c.hz << " Hz";
  }
}

TEST(TruePeak, FindsThePeakBetweenSamples) {
  // A tone at a quarter of the rate, sampled 45 degrees off its crests: every sample sits
  // 3 dB under the real peak of 0 dBFS.
  Buffer buf;
  add_sine(buf, kRate / 4.0, 0, 0.1, std::numbers::pi / 4);
  EXPECT_NEAR(20 * std::log10(peak(buf)), -3.01, 0.01);
  EXPECT_NEAR(true_peak_db(buf), 0.0, 0.2);
}

TEST(Limiter, HoldsPeaksAndCarriesItsGainRoundTheLoop) {
  Buffer buf;
  add_sine(buf, 441, -12, 1.0);
  const size_t n = buf.size();
  buf[10] = 1.0f;      // a spike just after the loop point...
  buf[n / 2] = -1.0f;  // ...and one in the middle
  Buffer before = buf;
  const double ceiling = std::pow(10.0, -6.0 / 20);
  double cut = limit_circular(buf, ceiling, 0.004, 0.03, kRate);
  EXPECT_LE(peak(buf), ceiling + 1e-6);
  EXPECT_NEAR(cut, -6.0, 0.1);
  // The cut ramps in before each spike, also before the one at the loop's start: the end of
  // the loop already leans down, so the seam has no step in gain.
  EXPECT_LT(std::fabs(buf[n - 20]), std::fabs(before[n - 20]) * 0.9 + 1e-6);
  EXPECT_LT(std::fabs(buf[n / 2 - 20]), std::fabs(before[n / 2 - 20]) * 0.9 + 1e-6);
  // Well away from both, after the release, the signal is untouched.
  size_t far = n / 4 + n / 8;
  EXPECT_NEAR(buf[far], before[far], 1e-4);
}

}  // namespace
}  // namespace synth
