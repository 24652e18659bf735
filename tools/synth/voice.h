#pragma once

#include <string>

#include "dsp.h"
#include "params.h"

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterMode { Low, Band, High };

// One sounding layer of an instrument or effect: oscillator, pitch motion, filter and
// envelope. Times are in seconds, pitch offsets in semitones.
struct Layer {
  Wave wave = Wave::Sine;
  double pw = 0.5;    // pulse width of the square
  int unison = 1;     // detuned copies
  double detune = 0;  // total spread of the copies, cents
  double noise = 0;   // white noise mixed into the oscillator
  double a = 0.005, hold = 0, d = 0.2, s = 0.7, r = 0.15;
  FilterMode filter = FilterMode::Low;
  double cutoff = 0;  // 0: filter off
  double env = 0;     // Hz added to the cutoff at the envelope's peak, fading over fdecay
  double fdecay = 0.2;
  double q = 0.2;  // resonance 0..1
  double hp = 0;   // extra one-pole high pass, Hz
  double vib_rate = 0, vib_depth = 0, vib_delay = 0;
  double trem_rate = 0, trem_depth = 0;
  double fm_ratio = 0, fm_index = 0, fm_decay = 0;
  double sweep = 0, sweep_time = 0.05;  // start offset that falls away exponentially
  double glide = 0;                     // offset reached linearly by the end of the gate
  double semi = 0;                      // transposition of this layer
  double freq = 0;                      // fixed pitch in Hz (drums); 0 follows the note
  double at = 0;                        // start offset
  double dur = 0;                       // fixed gate; 0 follows the note
  double gain = 1;
  double drive = 0;  // soft saturation
  double crush = 0;  // sample-and-hold rate reduction factor (lo-fi), 0 off
};

// Reads layer keys from `kv`; unknown keys are left for the caller's check.
bool read_layer(const KeyValues& kv, Layer* layer, std::string* error);

// Adds one layer sounding `hz` for a gate of `gate` seconds at `velocity` into `out`,
// starting at sample `start` (grows `out` when the sound runs past its end).
void render_layer(const Layer& layer, double hz, double gate, double velocity, Buffer& out,
                  size_t start, int rate, std::uint64_t seed);

// Seconds after the note start at which the layer is silent.
double layer_end(const Layer& layer, double gate);

}  // namespace synth
