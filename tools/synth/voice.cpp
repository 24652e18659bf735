/*
 * Turns key/value settings into a Layer and mixes that layer's sound into a sample buffer.
 * read_layer edits a Layer in place. render_layer takes its length from layer_end, then passes
 * each sample through source, crush, filter, high pass, drive and tremolo before scaling it by the
 * envelope. The result is added to what the buffer holds, so layers can overlap. Random phases and
 * noise come from a generator seeded per call.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Falls from 1 to exactly 0 over x in [0, 1], mostly early, so envelopes end without a step.
double fall(double x) {
  if (x >= 1) return 0;
  if (x <= 0) return 1;
  return std::exp(-4 * x) * (1 - x);
}

// Rounds off a unit jump at the phase wrap: the correction climbs from 0 to 1 over the last dt of
// the cycle, then from -1 back to 0 over the first. For a saw at phase 0 that gives -1 - (-1) = 0,
// the middle of its jump.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double dt, double pw) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 4 * std::fabs(phase - 0.5) - 1;
    case Wave::Saw:
      return 2 * phase - 1 - poly_blep(phase, dt);
    case Wave::Square: {
      double v = phase < pw ? 1.0 : -1.0;
      v += poly_blep(phase, dt);
      // The falling edge sits at pw, so shift the phase to put that edge at the wrap: with pw
      // 0.25, phase 0.25 becomes 0.
      v -= poly_blep(std::fmod(phase + 1 - pw, 1.0), dt);
      return v;
    }
    case Wave::Noise:
      return 0;
  }
  return 0;
}

}  // namespace

bool read_layer(const KeyValues& kv, Layer* l, std::string* error) {
  std::string wave = kv.text("wave", "");
  if (!wave.empty()) {
    if (wave == "sine")
      l->wave = Wave::Sine;
    else if (wave == "tri")
      l->wave = Wave::Triangle;
    else if (wave == "saw")
      l->wave = Wave::Saw;
    else if (wave == "square")
      l->wave = Wave::Square;
    else if (wave == "noise")
      l->wave = Wave::Noise;
    else {
      *error = "unknown wave '" + wave + "'";
      return false;
    }
  }
  std::string filter = kv.text("filter", "");
  if (!filter.empty()) {
    if (filter == "lp")
      l->filter = FilterMode::Low;
    else if (filter == "bp")
      l->filter = FilterMode::Band;
    else if (filter == "hp")
      l->filter = FilterMode::High;
    else {
      *error = "unknown filter '" + filter + "'";
      return false;
    }
  }
  l->pw = kv.number("pw", l->pw);
  // render_layer has 8 slots per copy array and divides by this count, hence both bounds.
  l->unison = std::clamp(static_cast<int>(kv.number("unison", l->unison)), 1, 8);
  l->detune = kv.number("detune", l->detune);
  l->noise = kv.number("noise", l->noise);
  l->a = kv.number("a", l->a);
  l->hold = kv.number("hold", l->hold);
  l->d = kv.number("d", l->d);
  l->s = kv.number("s", l->s);
  l->r = kv.number("r", l->r);
  l->cutoff = kv.number("cutoff", l->cutoff);
  l->env = kv.number("env", l->env);
  l->fdecay = kv.number("fdecay", l->fdecay);
  l->q = kv.number("q", l->q);
  l->hp = kv.number("hp", l->hp);
  l->vib_rate = kv.number("vib", l->vib_rate);
  l->vib_depth = kv.number("vibdepth", l->vib_depth);
  l->vib_delay = kv.number("vibdelay", l->vib_delay);
  l->trem_rate = kv.number("trem", l->trem_rate);
  l->trem_depth = kv.number("tremdepth", l->trem_depth);
  l->fm_ratio = kv.number("fm", l->fm_ratio);
  l->fm_index = kv.number("fmindex", l->fm_index);
  l->fm_decay = kv.number("fmdecay", l->fm_decay);
  l->sweep = kv.number("sweep", l->sweep);
  l->sweep_time = kv.number("sweeptime", l->sweep_time);
  l->glide = kv.number("glide", l->glide);
  l->semi = kv.number("semi", l->semi);
  l->freq = kv.number("freq", l->freq);
  if (kv.has("f2")) {  // an end frequency: a glide from freq
    double f2 = kv.number("f2", 0);
    // Needs freq already read. From 100 Hz to 50 Hz this is 12 * log2(0.5) = -12 semitones,
    // replacing any glide key.
    if (l->freq > 0 && f2 > 0) l->glide = 12 * std::log2(f2 / l->freq);
  }
  l->at = kv.number("at", l->at);
  l->dur = kv.number("dur", l->dur);
  l->gain = kv.number("gain", l->gain);
  l->drive = kv.number("drive", l->drive);
  l->crush = kv.number("crush", l->crush);
  return true;
}

// A layer without sustain is percussive: it rings through its decay whatever the gate.
double layer_end(const Layer& l, double gate) {
  if (l.s <= 0) return l.at + l.a + l.hold + l.d;
  // render_layer picks its gate the same way; the two must agree, or the buffer length no longer
  // fits the envelope.
  double g = l.dur > 0 ? l.dur : gate;
  return l.at + g + l.r;
}

void render_layer(const Layer& l, double hz, double gate, double velocity, Buffer& out,
                  size_t start, int rate, std::uint64_t seed) {
  double g = l.dur > 0 ? l.dur : gate;
  double base = l.freq > 0 ? l.freq : hz;
  double total = layer_end(l, gate) - l.at;
  size_t first = start + static_cast<size_t>(std::max(0.0, l.at) * rate);
  size_t count = static_cast<size_t>(total * rate) + 1;
  if (out.size() < first + count) out.resize(first + count, 0.0f);

  Rng rng(seed);
  double phases[8], ratio[8], step[8];
  for (int u = 0; u < l.unison; ++u) {
    phases[u] = l.unison > 1 ? rng.uniform() : 0;
    // Spreads the copies evenly about the pitch: 3 copies with detune 20 sit at -10, 0 and +10
    // cents.
    double cents = l.unison > 1 ? (u / double(l.unison - 1) - 0.5) * l.detune : 0;
    ratio[u] = std::exp2(cents / 1200.0);
  }
  double f = base;
  double fm_phase = 0;
  Svf svf;
  double hp_state = 0, hp_prev = 0;
  double hp_coef = l.hp > 0 ? std::exp(-kTwoPi * l.hp / rate) : 0;
  double held = 0, crush_acc = 0;
  double level_at_gate = -1;
  double dt_s = 1.0 / rate;
  // Copies with random phases add in power, not amplitude, so 4 of them are scaled by 1/2 rather
  // than 1/4.
  double amp = l.gain * velocity / std::sqrt(double(l.unison));

  for (size_t i = 0; i < count; ++i) {
    double t = i * dt_s;
    // Envelope.
    double stage;
    if (t < l.a)
      stage = t / l.a;
    else if (t < l.a + l.hold)
      stage = 1;
    else
      stage = l.s + (1 - l.s) * fall((t - l.a - l.hold) / std::max(l.d, 1e-4));
    double env;
    if (t < g || l.s <= 0) {
      env = stage;
    } else {
      // -1 means not yet released. Latching the level once lets the release fall from wherever the
      // envelope stood, even in mid-attack, without a step.
      if (level_at_gate < 0) level_at_gate = stage;
      env = level_at_gate * fall((t - g) / std::max(l.r, 1e-4));
    }
    // The envelope is also 0 on the first sample of an attack; without t > l.a a percussive layer
    // would stop there.
    if ((t >= g || l.s <= 0) && env <= 0 && t > l.a) break;

    // Pitch moves slowly next to the audio rate: update it every 8 samples.
    if ((i & 7) == 0) {
      double semis = l.semi + l.glide * std::min(1.0, t / std::max(g, 1e-4));
      if (l.sweep != 0) semis += l.sweep * std::exp(-t / std::max(l.sweep_time, 1e-4));
      if (l.vib_depth > 0 && t > l.vib_delay) {
        // The vibrato sine runs from t = 0, so it can be anywhere in its swing when the delay
        // ends; ramping the depth from 0 avoids a pitch jump.
        double ramp = std::min(1.0, (t - l.vib_delay) / 0.3);
        semis += ramp * l.vib_depth * std::sin(kTwoPi * l.vib_rate * t);
      }
      f = base * std::exp2(semis / 12.0);
      // Half a cycle per sample is the Nyquist limit. The cap also keeps the two poly_blep windows
      // apart and lets one subtraction wrap each phase below.
      for (int u = 0; u < l.unison; ++u) step[u] = std::min(f * ratio[u] * dt_s, 0.5);
    }

    // Source.
    double v = 0;
    if (l.wave == Wave::Noise) {
      v = rng.bipolar();
    } else {
      double mod = 0;
      if (l.fm_ratio > 0 && l.fm_index > 0) {
        double index = l.fm_index * (l.fm_decay > 0 ? std::exp(-t / l.fm_decay) : 1.0);
        // The index is in radians and phases are in cycles, hence the division. mod is never
        // accumulated into phases, so it bends the waveform without drifting the pitch.
        mod = index * std::sin(kTwoPi * fm_phase) / kTwoPi;
        fm_phase += f * l.fm_ratio * dt_s;
        fm_phase -= std::floor(fm_phase);
      }
      for (int u = 0; u < l.unison; ++u) {
        double ph = phases[u] + mod;
        ph -= std::floor(ph);
        v += oscillator(l.wave, ph, step[u], l.pw);
        phases[u] += step[u];
        if (phases[u] >= 1) phases[u] -= 1;
      }
      if (l.noise > 0) v += l.noise * rng.bipolar();
    }

    if (l.crush > 1) {  // hold each value for `crush` samples
      if (crush_acc <= 0) {
        held = v;
        crush_acc += l.crush;
      }
      // Carrying the remainder makes fractional factors work: 2.5 holds for 3 samples, then 2, and
      // repeats.
      crush_acc -= 1;
      v = held;
    }

    // Filter.
    if (l.cutoff > 0) {
      if ((i & 7) == 0) {
        double fenv = l.env * std::exp(-t / std::max(l.fdecay, 1e-4));
        svf.set(l.cutoff + fenv, l.q, rate);
      }
      double lo, bp, hi;
      svf.process(v, &lo, &bp, &hi);
      v = l.filter == FilterMode::Low ? lo : l.filter == FilterMode::Band ? bp : hi;
    }
    if (l.hp > 0) {
      hp_state = hp_coef * (hp_state + v - hp_prev);
      hp_prev = v;
      v = hp_state;
    }
    // Dividing by tanh(drive) keeps an input of 1 at 1 while lifting quieter ones: with drive 2,
    // 0.5 becomes about 0.79.
    if (l.drive > 0) v = std::tanh(l.drive * v) / std::tanh(l.drive);
    if (l.trem_depth > 0) v *= 1 - l.trem_depth * 0.5 * (1 + std::sin(kTwoPi * l.trem_rate * t));

    out[first + i] += static_cast<float>(v * env * amp);
  }
}

}  // namespace synth
