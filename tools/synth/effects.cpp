/*
 * Turns a text recipe of `sfx` and `layer` lines into one WAV per effect. The whole recipe is read
 * into a list first, each layer joining the latest effect, so a mistake found while reading stops
 * the run before anything is written. Rendering then mixes an effect's layers, closes the loop or
 * trims the tail, sets the level and saves. The first error ends the run with false and a message,
 * and files already written stay.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "dsp.h"
#include "measure.h"
#include "params.h"
#include "voice.h"
#include "wav.h"

namespace synth {

namespace {

// The highest sample peak a recipe may ask for, in dB; a higher `peak` is lowered to it.
constexpr double kCeilingDb = -1;
// What the true peak is held to: a little under the ceiling, so 16-bit rounding cannot
// carry it over.
constexpr double kTrueCeilingDb = kCeilingDb - 0.05;

void scale(Buffer& buf, double db) {
  auto factor = static_cast<float>(std::pow(10.0, db / 20));
  for (float& v : buf) v *= factor;
}

struct Effect {
  std::string name;
  Line header;
  double peak_db = -1;
  double loop = 0;      // loop length in seconds, 0 for a one-shot
  double xfade = 0.08;  // crossfade of a loop's end into its start
  // An echo is added only when echo_mix is above 0, and only to one-shots.
  double echo_s = 0, echo_fb = 0.3, echo_mix = 0;
  std::vector<Layer> layers;
};

// Empty parts are dropped, so "C4,,E4," gives two notes.
std::vector<std::string> split_commas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string p; std::getline(in, p, ',');)
    if (!p.empty()) parts.push_back(p);
  return parts;
}

// Adds one layer, or one per entry of `notes`. A frequency from `notes` wins over `note`, which
// wins over the layer's own.
bool add_layer(const Line& line, Effect* fx, std::string* error) {
  KeyValues kv;
  if (!kv.parse(line, 1, error)) return false;
  Layer base;  // dur 0: a one-shot's layer holds for 0.1 s, a loop's for the whole loop
  if (!read_layer(kv, &base, error)) {
    *error = line.where() + ": " + *error;
    return false;
  }
  std::string notes = kv.text("notes", "");
  double step = kv.number("step", 0.1);
  double note = kv.number("note", 0);
  if (!kv.check_used(line, error)) return false;
  if (note > 0) base.freq = note;
  if (notes.empty()) {
    fx->layers.push_back(base);
    return true;
  }
  auto parts = split_commas(notes);
  for (size_t i = 0; i < parts.size(); ++i) {
    auto hz = parse_number_or_note(parts[i]);
    if (!hz) {
      *error = line.where() + ": not a note: " + parts[i];
      return false;
    }
    Layer l = base;
    l.freq = *hz;
    // With at = 0.5 and step = 0.1, three notes start at 0.5, 0.6 and 0.7 s.
    l.at = base.at + step * double(i);
    fx->layers.push_back(l);
  }
  return true;
}

bool render_one(const Effect& fx, const std::string& out_dir, int rate, std::string* error) {
  Buffer buf;
  // The seed depends only on the effect's name and the layer's place in it, so moving an effect
  // within the recipe does not change it, but renaming it does.
  std::uint64_t seed = hash_text(fx.name.c_str());
  for (size_t i = 0; i < fx.layers.size(); ++i) {
    Layer l = fx.layers[i];
    // A loop's layer must also fill the crossfade: loop 2 with xfade 0.08 needs 2.08 s.
    if (l.dur <= 0) l.dur = fx.loop > 0 ? fx.loop + fx.xfade : 0.1;
    render_layer(l, l.freq > 0 ? l.freq : 440, l.dur, 1.0, buf, 0, rate, seed + i * 7919);
  }
  if (fx.loop > 0) {
    // Crossfade what sounded past the loop's end into its start: sample N-1 runs on into 0.
    size_t n = static_cast<size_t>(fx.loop * rate);
    size_t xf = static_cast<size_t>(fx.xfade * rate);
    buf.resize(n + xf, 0.0f);
    for (size_t i = 0; i < xf; ++i) {
      // Sample 0 is taken wholly from buf[n], the natural successor of buf[n - 1], and the loop's
      // own start then fades in. With xf = 4 its weights are 0, 0.25, 0.5 and 0.75.
      double w = double(i) / double(xf);
      buf[i] = static_cast<float>(buf[i] * w + buf[n + i] * (1 - w));
    }
    buf.resize(n);
    dc_block_circular(buf, rate);
  } else {
    if (fx.echo_mix > 0) {
      // Room for the repeats to fall to a thousandth: with feedback 0.3 that takes about 5.7
      // repeats, or 1.15 s at 0.2 s each. The floor of 0.05 keeps the logarithm finite when
      // feedback is 0.
      double tail = fx.echo_s * std::log(0.001) / std::log(std::max(fx.echo_fb, 0.05));
      buf.resize(buf.size() + static_cast<size_t>(tail * rate), 0.0f);
      echo(buf, fx.echo_s, fx.echo_fb, fx.echo_mix, rate);
    }
    // Done before the trim, because a constant offset would hold the tail above the threshold.
    dc_block(buf, rate);
    // Trim trailing near-silence, then a short fade so the last sample is 0.
    size_t end = buf.size();
    while (end > 0 && std::fabs(buf[end - 1]) < 1e-4f) --end;
    buf.resize(std::max<size_t>(end, 64));
    // 4 ms, or a quarter of a very short sound. Counting back from the end, i = 0 makes the last
    // sample 0.
    size_t fade = std::min<size_t>(buf.size() / 4, size_t(0.004 * rate));
    for (size_t i = 0; i < fade; ++i) buf[buf.size() - 1 - i] *= float(i) / float(fade);
  }
  if (peak(buf) <= 0) {
    *error = fx.header.where() + ": " + fx.name + " renders silent";
    return false;
  }
  // Sets the sample peak first. The true-peak step after it only ever lowers the level, so the
  // result may end below `peak`.
  normalise(buf, fx.peak_db);
  // A peak between the samples must stay clear of -1 dBFS as well: a converter rebuilding
  // the wave would clip there.
  if (double over = true_peak_db(buf) - kTrueCeilingDb; over > 0) scale(buf, -over);
  return write_wav(std::filesystem::path(out_dir) / (fx.name + ".wav"), buf, rate, 1, error);
}

}  // namespace

// An effect is entered in `files` under its name only after its WAV has been written.
bool render_effects(const std::string& recipe_file, const std::string& out_dir, int rate,
                    std::map<std::string, std::string>* files, std::string* error) {
  std::vector<Line> lines;
  if (!read_lines(recipe_file, &lines, error)) return false;
  std::vector<Effect> effects;
  std::map<std::string, size_t> index;
  for (const Line& line : lines) {
    // Relies on each line having at least one word.
    const std::string& head = line.words[0];
    if (head == "sfx") {
      if (line.words.size() < 2) {
        *error = line.where() + ": sfx needs a name";
        return false;
      }
      Effect fx;
      fx.name = line.words[1];
      fx.header = line;
      // The name is both the output file's name and the key for `like`, so it must be unique.
      if (index.count(fx.name)) {
        *error = line.where() + ": " + fx.name + " defined twice";
        return false;
      }
      KeyValues kv;
      if (!kv.parse(line, 2, error)) return false;
      std::string like = kv.text("like", "");
      // `pitch`, in semitones, and `bright` act only on layers copied through `like`.
      double pitch = kv.number("pitch", 0);
      fx.peak_db = kv.number("peak", fx.peak_db);
      fx.loop = kv.number("loop", 0);
      fx.xfade = kv.number("xfade", fx.xfade);
      fx.echo_s = kv.number("echo", 0);
      fx.echo_fb = kv.number("echofb", fx.echo_fb);
      fx.echo_mix = kv.number("echomix", fx.echo_s > 0 ? 0.3 : 0);
      double bright = kv.number("bright", 1);  // scales every filter of a copied recipe
      if (!kv.check_used(line, error)) return false;
      fx.peak_db = std::min(fx.peak_db, kCeilingDb);  // never closer to full scale
      if (!like.empty()) {
        // The new effect is not in the index yet, so it cannot copy itself.
        auto it = index.find(like);
        if (it == index.end()) {
          *error = line.where() + ": like=" + like + " names no earlier effect";
          return false;
        }
        const Effect& src = effects[it->second];
        fx.layers = src.layers;
        // What counts is whether the key was given, not its value: loop=0 makes a one-shot of a
        // copied loop. A copied peak was already capped on its own line.
        if (!kv.has("peak")) fx.peak_db = src.peak_db;
        if (!kv.has("loop")) fx.loop = src.loop;
        if (!kv.has("echo")) {
          fx.echo_s = src.echo_s;
          fx.echo_fb = src.echo_fb;
          fx.echo_mix = src.echo_mix;
        }
        for (Layer& l : fx.layers) {
          // A pitch of 12 doubles the frequency. Layers without one stay at 0 and get the 440 Hz
          // default when rendered.
          if (l.freq > 0) l.freq *= std::exp2(pitch / 12.0);
          l.cutoff *= bright;
          l.env *= bright;
        }
      }
      // Must come before the move, which empties fx.name; the current size is the place the effect
      // is about to take.
      index[fx.name] = effects.size();
      effects.push_back(std::move(fx));
    } else if (head == "layer") {
      if (effects.empty()) {
        *error = line.where() + ": layer before any sfx";
        return false;
      }
      // After an effect made with `like`, these layers are added to the copied ones.
      if (!add_layer(line, &effects.back(), error)) return false;
    } else {
      *error = line.where() + ": unknown word '" + head + "'";
      return false;
    }
  }
  for (const Effect& fx : effects) {
    if (fx.layers.empty()) {
      *error = fx.header.where() + ": " + fx.name + " has no layers";
      return false;
    }
    if (!render_one(fx, out_dir, rate, error)) return false;
    (*files)[fx.name] = fx.name + ".wav";
  }
  return true;
}

}  // namespace synth
