#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace synth {

// A second-order section, transposed direct form II.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
  double process(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};
using Chain = std::vector<Biquad>;

Biquad highpass(double hz, double q, int rate);
Biquad lowpass(double hz, double q, int rate);

// The small-speaker model: a phone or laptop speaker gives next to nothing below its
// resonance. A 4th-order Butterworth high-pass at 500 Hz (24 dB per octave).
Chain speaker_model(int rate);
constexpr double kSpeakerHz = 500;

// The ear's weighting of loudness meters (a high shelf near 1.7 kHz and a 38 Hz high-pass).
Chain k_weighting(int rate);

Buffer filtered(const Buffer& in, Chain chain);

// Loudness of a mono signal in LUFS: K-weighted mean square over 400 ms blocks (75 %
// overlap), gated at -70 LUFS and then 10 LU below the mean of what passed. A sound shorter
// than one block counts as one block, silence after it included.
double integrated_loudness(const Buffer& mono, int rate);

// Peak of the signal between its samples too, from four-times oversampling, in dBTP.
double true_peak_db(const Buffer& mono);

double rms_db(const Buffer& buf);

struct Figures {
  double seconds = 0;
  double peak_db = 0, true_peak_db = 0;
  double rms_db = 0, rms_speaker_db = 0;  // full band and through the speaker model
  double low_db = 0;                      // the body: below 300 Hz
  double lufs = 0, lufs_speaker = 0;
  double loss() const { return rms_db - rms_speaker_db; }
  double lufs_loss() const { return lufs - lufs_speaker; }
};

Figures measure(const Buffer& mono, int rate);

// Greyscale-with-colour spectrogram of `mono` to a PNG: log frequency from 30 Hz to
// 16 kHz upwards, time to the right, a faint line at the speaker model's corner.
bool write_spectrogram(const std::string& png, const Buffer& mono, int rate, std::string* error);

}  // namespace synth
