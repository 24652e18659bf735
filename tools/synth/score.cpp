/*
 * Parses a score text and renders it to WAV files of exactly one loop each. parse_score() walks
 * the lines once and fills a Score, so instruments must come before the patterns that use them,
 * and patterns before the song. render_score() then checks that the lanes are equally long,
 * renders each lane into a dry, a reverb-send and a delay-send buffer, and mixes these for each
 * render line. Levels come last: reach_loudness() for each render if the score has a loudness
 * target, otherwise one gain shared by all. Writing starts once every render has its level.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "dsp.h"
#include "measure.h"
#include "params.h"
#include "voice.h"
#include "wav.h"

namespace synth {

namespace {

// One sound whose layers are all struck for each note. rev and dly are send amounts, taken after
// vol.
struct Instrument {
  std::vector<Layer> layers;
  double gate = 0.9;  // part of the written length that is held
  double rev = 0, dly = 0, vol = 1;
};

// One hit or chord, placed in steps from the start of its pattern. It names its own instrument
// because the rows of a grid may use different ones.
struct Event {
  int step = 0, length = 1;
  std::vector<int> notes;  // MIDI numbers; empty for a drum hit
  double velocity = 0.8;
  std::string inst;
};

// `steps` is the write position while notes are parsed and the pattern's length once `end` is
// reached. `pitched` is false for a grid, whose hits ignore the transpose of a song item.
struct Pattern {
  std::vector<Event> events;
  int steps = 0;
  bool pitched = true;
};

// One word of a lane: a pattern with its transpose in semitones and its repeat count, or a rest,
// for which only rest_bars counts.
struct Item {
  std::string pattern;  // empty: rest
  int transpose = 0, repeat = 1, rest_bars = 0;
};

struct Score {
  double tempo = 120;
  int beats = 4, steps_per_beat = 4;
  double swing = 0;
  double rev_room = 0.84, rev_damp = 0.3, rev_level = 1;
  double dly_beats = 0.75, dly_fb = 0.35, dly_level = 0.5;
  // Loudness of every render as the game plays it (its file's loudness plus the game's
  // gain for it, `played=` on its render line); 0: no target, the renders share one gain
  // that brings the loudest peak to -1 dBFS.
  double lufs = 0;
  // Keyed by render name; a render without an entry is taken as played at gain 1.
  std::map<std::string, double> played;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  // Kept in file order: the first lane sets the length that the others must match.
  std::vector<std::pair<std::string, std::vector<Item>>> lanes;
  std::vector<std::pair<std::string, std::vector<std::string>>> renders;
  int bar_steps() const { return beats * steps_per_beat; }
  // At 120 bpm with 4 steps per beat a step lasts 60 / 120 / 4 = 0.125 s.
  double step_seconds() const { return 60.0 / tempo / steps_per_beat; }
};

// The 0.8 stands for 'x'; parse_score() turns away other characters before calling this.
double velocity_of(char c) {
  return c == 'X' ? 1.0 : c == 'o' ? 0.45 : 0.8;
}

// Appends one line of notes at pat->steps. A word is note names joined by '+', then an optional
// /length in steps, then an optional '!' or '?': c4+e4/2! is a two-note chord, 2 steps long, at
// velocity 1. *last_len carries the length on to the next word and the next line, so in "c4/2 d4"
// both notes last 2 steps.
bool parse_notes(const Line& line, const Score& score, const std::string& inst, Pattern* pat,
                 int* last_len, std::string* error) {
  for (const std::string& word : line.words) {
    if (word == "|") {
      // A bar line takes no time and only checks the count: with 4 beats of 4 steps it must fall
      // on a multiple of 16.
      if (pat->steps % score.bar_steps() != 0) {
        *error =
            line.where() + ": bar line at step " + std::to_string(pat->steps) + ", not on a bar";
        return false;
      }
      continue;
    }
    std::string w = word;
    double vel = 0.8;
    if (!w.empty() && (w.back() == '!' || w.back() == '?')) {
      vel = w.back() == '!' ? 1.0 : 0.5;
      w.pop_back();
    }
    int len = *last_len;
    if (auto slash = w.find('/'); slash != std::string::npos) {
      try {
        len = std::stoi(w.substr(slash + 1));
      } catch (...) {
        // stoi throws when no number follows the slash or it is out of range; 0 sends that into
        // the same error as a length below 1.
        len = 0;
      }
      if (len <= 0) {
        *error = line.where() + ": bad length in '" + word + "'";
        return false;
      }
      w.erase(slash);
    }
    *last_len = len;
    Event ev;
    ev.step = pat->steps;
    ev.length = len;
    ev.velocity = vel;
    ev.inst = inst;
    // A rest makes no event, but it still moves the position and sets the carried length.
    if (w != "r") {
      size_t from = 0;
      // With <= a trailing '+' as in "c4+" yields one more, empty name, which parse_note()
      // refuses; with < it would pass unnoticed.
      while (from <= w.size()) {
        size_t plus = w.find('+', from);
        std::string name =
            w.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        auto note = parse_note(name);
        if (!note) {
          *error = line.where() + ": not a note: '" + name + "' in '" + word + "'";
          return false;
        }
        ev.notes.push_back(*note);
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
      pat->events.push_back(ev);
    }
    pat->steps += len;
  }
  return true;
}

// line+12*2 plays the pattern `line` an octave up, twice, and ~4 rests for four bars. The name
// ends at the first '+', '-' or '*', so a pattern whose name holds one of these cannot be called
// from a song. A later transpose or repeat replaces an earlier one. A missing number makes stoi
// throw and ends in the same error as a repeat of 0.
bool parse_item(const Line& line, const std::string& word, Item* item, std::string* error) {
  auto bad = [&] {
    *error = line.where() + ": bad song item '" + word + "'";
    return false;
  };
  try {
    if (word[0] == '~') {
      item->rest_bars = std::stoi(word.substr(1));
      return item->rest_bars > 0 ? true : bad();
    }
    size_t end = word.find_first_of("+-*");
    item->pattern = word.substr(0, end);
    while (end != std::string::npos) {
      char op = word[end];
      size_t next = word.find_first_of("+-*", end + 1);
      int value =
          std::stoi(word.substr(end + 1, next == std::string::npos ? next : next - end - 1));
      if (op == '*')
        item->repeat = value;
      else
        item->transpose = op == '+' ? value : -value;
      end = next;
    }
  } catch (...) {
    return bad();
  }
  return item->repeat > 0 ? true : bad();
}

// `block` decides how each line is read. Names are looked up as they are met, and bar checks use
// the meter read so far, so a `meter` line belongs before the patterns.
bool parse_score(const std::vector<Line>& lines, Score* score, std::string* error) {
  enum class Block { None, Pattern, Grid, Song } block = Block::None;
  // Points into score->patterns; a std::map leaves its elements in place when others are added.
  Pattern* pat = nullptr;
  std::string pat_name, pat_inst, last_inst;
  int last_len = 4;
  size_t grid_steps = 0;
  for (const Line& line : lines) {
    const auto& w = line.words;
    if (w[0] == "end") {
      if (block == Block::None) {
        *error = line.where() + ": 'end' outside a block";
        return false;
      }
      // Patterns of whole bars keep the lanes on the bar grid, since rests are counted in bars
      // too.
      if ((block == Block::Pattern || block == Block::Grid) &&
          (pat->steps == 0 || pat->steps % score->bar_steps() != 0)) {
        *error = line.where() + ": pattern " + pat_name + " is " + std::to_string(pat->steps) +
                 " steps, not whole bars";
        return false;
      }
      block = Block::None;
      continue;
    }
    if (block == Block::Pattern) {
      if (!parse_notes(line, *score, pat_inst, pat, &last_len, error)) return false;
      continue;
    }
    if (block == Block::Grid) {
      if (!score->instruments.count(w[0])) {
        *error = line.where() + ": grid row names no instrument: " + w[0];
        return false;
      }
      std::string cells;
      // Blanks between cells are for reading only: "x... x..." equals "x...x...".
      for (size_t i = 1; i < w.size(); ++i) cells += w[i];
      if (grid_steps && cells.size() != grid_steps) {
        *error = line.where() + ": grid rows differ in length";
        return false;
      }
      grid_steps = cells.size();
      for (size_t i = 0; i < cells.size(); ++i) {
        char c = cells[i];
        if (c == '.') continue;
        if (c != 'x' && c != 'X' && c != 'o') {
          *error = line.where() + ": grid cell '" + std::string(1, c) + "' (use x X o .)";
          return false;
        }
        // The empty note list marks a drum hit, which render_score() strikes at note 60.
        pat->events.push_back({int(i), 1, {}, velocity_of(c), w[0]});
      }
      pat->steps = int(grid_steps);
      continue;
    }
    if (block == Block::Song) {
      std::vector<Item> items;
      for (size_t i = 1; i < w.size(); ++i) {
        Item item;
        if (!parse_item(line, w[i], &item, error)) return false;
        if (!item.pattern.empty() && !score->patterns.count(item.pattern)) {
          *error = line.where() + ": no pattern " + item.pattern;
          return false;
        }
        items.push_back(item);
      }
      std::string lane = w[0];
      // The colon after a lane's name is optional and not part of the name that render lines use.
      if (!lane.empty() && lane.back() == ':') lane.pop_back();
      score->lanes.emplace_back(lane, std::move(items));
      continue;
    }
    KeyValues kv;
    auto need = [&](size_t n) {
      if (w.size() >= n) return true;
      *error = line.where() + ": '" + w[0] + "' needs more words";
      return false;
    };
    if (w[0] == "tempo") {
      if (!need(2)) return false;
      score->tempo = std::clamp(parse_number_or_note(w[1]).value_or(120), 20.0, 400.0);
    } else if (w[0] == "meter") {
      if (!need(3)) return false;
      score->beats = std::clamp(std::atoi(w[1].c_str()), 1, 16);
      score->steps_per_beat = std::clamp(std::atoi(w[2].c_str()), 1, 12);
    } else if (w[0] == "swing") {
      if (!need(2)) return false;
      score->swing = std::clamp(parse_number_or_note(w[1]).value_or(0), 0.0, 0.5);
    } else if (w[0] == "reverb") {
      if (!kv.parse(line, 1, error)) return false;
      score->rev_room = kv.number("room", score->rev_room);
      score->rev_damp = kv.number("damp", score->rev_damp);
      score->rev_level = kv.number("level", score->rev_level);
      if (!kv.check_used(line, error)) return false;
    } else if (w[0] == "delay") {
      if (!kv.parse(line, 1, error)) return false;
      score->dly_beats = kv.number("beats", score->dly_beats);
      score->dly_fb = kv.number("fb", score->dly_fb);
      score->dly_level = kv.number("level", score->dly_level);
      if (!kv.check_used(line, error)) return false;
    } else if (w[0] == "loudness") {
      if (!kv.parse(line, 1, error)) return false;
      score->lufs = kv.number("lufs", score->lufs);
      if (!kv.check_used(line, error)) return false;
      // 0 means no target, so a first loudness line that leaves out lufs fails here too. -60
      // itself is accepted.
      if (score->lufs >= 0 || score->lufs < -60) {
        *error = line.where() + ": loudness needs lufs between -60 and 0";
        return false;
      }
    } else if (w[0] == "inst" || w[0] == "layer") {
      Instrument* inst = nullptr;
      size_t first = 1;
      if (w[0] == "inst") {
        if (!need(2)) return false;
        // A second `inst` of the same name starts afresh and drops the earlier layers.
        inst = &score->instruments[w[1]];
        *inst = Instrument{};
        first = 2;
        last_inst = w[1];
      } else {
        if (last_inst.empty()) {
          *error = line.where() + ": layer before any inst";
          return false;
        }
        inst = &score->instruments[last_inst];
      }
      if (!kv.parse(line, first, error)) return false;
      Layer layer;
      if (!read_layer(kv, &layer, error)) {
        *error = line.where() + ": " + *error;
        return false;
      }
      // These keys belong to the whole instrument, so they are read on its `inst` line and not on
      // `layer` lines. They have to be read before check_used(), which rejects keys that nothing
      // asked for.
      if (w[0] == "inst") {
        inst->gate = kv.number("gate", inst->gate);
        inst->rev = kv.number("rev", inst->rev);
        inst->dly = kv.number("dly", inst->dly);
        inst->vol = kv.number("vol", inst->vol);
      }
      if (!kv.check_used(line, error)) return false;
      inst->layers.push_back(layer);
    } else if (w[0] == "pat" || w[0] == "grid") {
      if (!need(w[0] == "pat" ? 3 : 2)) return false;
      pat_name = w[1];
      if (score->patterns.count(pat_name)) {
        *error = line.where() + ": pattern " + pat_name + " defined twice";
        return false;
      }
      pat = &score->patterns[pat_name];
      if (w[0] == "pat") {
        if (!score->instruments.count(w[2])) {
          *error = line.where() + ": no instrument " + w[2];
          return false;
        }
        pat->pitched = true;
        block = Block::Pattern;
        // The carried length starts over at 4, so a pattern does not depend on the one before it.
        last_len = 4;
        pat_inst = w[2];
      } else {
        pat->pitched = false;
        block = Block::Grid;
        grid_steps = 0;
      }
    } else if (w[0] == "song") {
      block = Block::Song;
    } else if (w[0] == "render") {
      if (!need(2)) return false;
      std::vector<std::string> lanes;
      for (size_t i = 2; i < w.size(); ++i) {
        // Words without this prefix are lane names; a render that names none gets all lanes.
        if (w[i].rfind("played=", 0) != 0) {
          lanes.push_back(w[i]);
          continue;
        }
        auto gain = parse_number_or_note(w[i].substr(7));
        // 0 must be refused because reach_loudness() takes the logarithm of this gain.
        if (!gain || *gain <= 0 || *gain > 1) {
          *error = line.where() + ": played= needs the game's gain, above 0 and at most 1";
          return false;
        }
        score->played[w[1]] = *gain;
      }
      score->renders.emplace_back(w[1], std::move(lanes));
    } else {
      *error = line.where() + ": unknown word '" + w[0] + "'";
      return false;
    }
  }
  if (block != Block::None) {
    *error = "missing 'end' at the end of the score";
    return false;
  }
  // Checked after the last line because the loudness line may come after the render lines.
  if (!score->played.empty() && score->lufs >= 0) {
    *error = "played= on a render line needs a loudness line";
    return false;
  }
  return true;
}

// Limits the true peak when there is a loudness target, and the sample peak when there is none.
constexpr double kCeilingDb = -1;

// Brings each render to the score's loudness as the game plays it, and holds its true peak
// under the ceiling with the loop-aware limiter. The limiter takes a little loudness off, so
// the loudness is measured again and the gain corrected until it lands. A score's renders
// are alternatives the game switches between (a full and a reduced layer), so each meets
// the target on its own.
bool reach_loudness(const Score& score, int rate, const std::string& name, Buffer* mix,
                    ScoreReport* report, std::string* error) {
  // A game gain of 0.4 is -7.96 dB, so a target of -25 LUFS as played asks for -17.04 LUFS in the
  // file.
  auto played = score.played.find(name);
  double file_lufs =
      score.lufs - 20 * std::log10(played == score.played.end() ? 1.0 : played->second);
  // The sample ceiling sits under the true-peak ceiling by the overshoot found between
  // samples, lowered until the result is clear.
  double sample_ceiling_db = kCeilingDb - 0.3;
  double gain_db = file_lufs - integrated_loudness(*mix, rate);
  for (int round = 0; round < 8; ++round) {
    // Each round starts from the untouched mix, so the limiter's cuts do not pile up. *mix changes
    // only on success.
    Buffer out = *mix;
    auto g = static_cast<float>(std::pow(10.0, gain_db / 20));
    for (float& v : out) v *= g;
    double cut = limit_circular(out, std::pow(10.0, sample_ceiling_db / 20), 0.004, 0.12, rate);
    // Aims 0.05 dB below the ceiling. A true peak of -0.85 dB gives over = 0.2, which takes the
    // sample ceiling from -1.3 down to -1.52 for the next round.
    double over = true_peak_db(out) - (kCeilingDb - 0.05);
    double miss = file_lufs - integrated_loudness(out, rate);
    if (over <= 0 && std::fabs(miss) < 0.05) {
      mix->swap(out);
      report->limited_db = cut;
      report->lufs = score.lufs;
      return true;
    }
    if (over > 0) sample_ceiling_db -= over + 0.02;
    // A positive miss means the limited result is still too quiet, so the next round drives the
    // limiter harder.
    gain_db += miss;
  }
  *error = "render " + name + " cannot reach " + std::to_string(score.lufs) +
           " LUFS under the peak ceiling";
  return false;
}

}  // namespace

bool render_score(const std::string& score_file, const std::string& out_dir, int rate,
                  std::map<std::string, std::string>* files,
                  std::map<std::string, ScoreReport>* report, std::string* error) {
  std::vector<Line> lines;
  if (!read_lines(score_file, &lines, error)) return false;
  Score score;
  if (!parse_score(lines, &score, error)) return false;
  if (score.lanes.empty() || score.renders.empty()) {
    *error = score_file + ": a score needs a song and at least one render";
    return false;
  }

  // The lanes share one loop length, so they must all end on the same step; -1 means that no lane
  // has set it yet.
  int total_steps = -1;
  for (const auto& [lane, items] : score.lanes) {
    int steps = 0;
    for (const Item& item : items)
      steps += item.pattern.empty() ? item.rest_bars * score.bar_steps()
                                    : score.patterns[item.pattern].steps * item.repeat;
    if (total_steps >= 0 && steps != total_steps) {
      *error = score_file + ": lane " + lane + " is " + std::to_string(steps / score.bar_steps()) +
               " bars, the first lane " + std::to_string(total_steps / score.bar_steps());
      return false;
    }
    total_steps = steps;
  }
  double step_s = score.step_seconds();
  // 32 steps of 0.125 s at 44100 Hz make 176400 samples.
  size_t length = static_cast<size_t>(std::llround(total_steps * step_s * rate));

  // Every lane renders once into its own buffer; each render mixes the lanes it names.
  std::map<std::string, Buffer> dry, rev, dly;
  for (const auto& [lane, items] : score.lanes) {
    std::map<std::string, Buffer> per_inst;
    int pos = 0;
    // Built from the lane and the file's name without its folder, so moving the score keeps the
    // seeds. The increment at each note gives repeated notes different seeds.
    std::uint64_t seed = hash_text(
        lane.c_str(), hash_text(std::filesystem::path(score_file).filename().string().c_str()));
    for (const Item& item : items) {
      if (item.pattern.empty()) {
        pos += item.rest_bars * score.bar_steps();
        continue;
      }
      // parse_score() has already checked the pattern and instrument names, so the [] lookups here
      // find existing entries.
      const Pattern& pat = score.patterns[item.pattern];
      for (int rep = 0; rep < item.repeat; ++rep, pos += pat.steps) {
        for (const Event& ev : pat.events) {
          const Instrument& inst = score.instruments[ev.inst];
          int step = pos + ev.step;
          // Odd steps, counted from the start of the loop, come late: a swing of 0.2 with steps of
          // 0.125 s delays them by 25 ms.
          double t = step * step_s + ((step & 1) ? score.swing * step_s : 0);
          // A 4-step note at 0.125 s per step and gate 0.9 is held for 0.45 s.
          double gate = ev.length * step_s * inst.gate;
          Buffer& buf = per_inst[ev.inst];
          // The four extra seconds take the tails of notes near the loop's end; fold() has to run
          // before the mixing loop below, which reads only the first `length` samples.
          if (buf.empty()) buf.assign(length + size_t(rate) * 4, 0.0f);
          size_t start = static_cast<size_t>(t * rate);
          std::vector<int> notes = ev.notes;
          if (notes.empty()) notes.push_back(60);
          for (int note : notes) {
            double hz = note_hz(note + (pat.pitched ? item.transpose : 0));
            for (size_t li = 0; li < inst.layers.size(); ++li)
              render_layer(inst.layers[li], hz, gate, ev.velocity, buf, start, rate,
                           ++seed * 31 + li);
          }
        }
      }
    }
    Buffer& d = dry[lane];
    Buffer& r = rev[lane];
    Buffer& e = dly[lane];
    d.assign(length, 0.0f);
    r.assign(length, 0.0f);
    e.assign(length, 0.0f);
    for (auto& [name, buf] : per_inst) {
      fold(buf, length);
      const Instrument& inst = score.instruments[name];
      for (size_t i = 0; i < length; ++i) {
        // vol is applied before the sends, so turning an instrument down lowers its reverb and
        // echoes as well.
        float s = static_cast<float>(buf[i] * inst.vol);
        d[i] += s;
        r[i] += static_cast<float>(s * inst.rev);
        e[i] += static_cast<float>(s * inst.dly);
      }
    }
  }

  std::vector<std::pair<std::string, Buffer>> mixes;
  double shared = 1e9;
  for (const auto& [name, wanted] : score.renders) {
    std::set<std::string> lanes(wanted.begin(), wanted.end());
    for (const std::string& lane : lanes)
      if (!dry.count(lane)) {
        *error = score_file + ": render " + name + " names no lane " + lane;
        return false;
      }
    Buffer mix(length, 0.0f), rsend(length, 0.0f), dsend(length, 0.0f);
    for (const auto& [lane, items] : score.lanes) {
      if (!lanes.empty() && !lanes.count(lane)) continue;
      for (size_t i = 0; i < length; ++i) {
        mix[i] += dry[lane][i];
        rsend[i] += rev[lane][i];
        dsend[i] += dly[lane][i];
      }
    }
    // The delay feeds the reverb a little, so echoes sit in the same room.
    Buffer echoes(length, 0.0f);
    // The delay time is converted from beats to seconds: 0.75 beats at 120 bpm is 0.375 s.
    delay_circular(dsend, echoes, score.dly_beats * 60.0 / score.tempo, score.dly_fb,
                   score.dly_level, rate);
    for (size_t i = 0; i < length; ++i) {
      mix[i] += echoes[i];
      rsend[i] += 0.3f * echoes[i];
    }
    reverb_circular(rsend, mix, score.rev_room, score.rev_damp, score.rev_level, rate);
    dc_block_circular(mix, rate);
    double p = peak(mix);
    // Silence has no gain that would bring it to a level, and the division by p below needs a peak
    // above 0.
    if (p <= 0) {
      *error = score_file + ": render " + name + " is silent";
      return false;
    }
    (*report)[name] = {name, double(length) / rate, p};
    // The smallest gain wins. Peaks of 2.0 and 0.5 allow 0.446 and 1.78, so both mixes get 0.446
    // and keep their balance.
    shared = std::min(shared, std::pow(10.0, kCeilingDb / 20.0) / p);
    mixes.emplace_back(name, std::move(mix));
  }
  if (score.lufs < 0) {
    for (auto& [name, mix] : mixes)
      if (!reach_loudness(score, rate, name, &mix, &(*report)[name], error)) {
        *error = score_file + ": " + *error;
        return false;
      }
  } else {
    for (auto& [name, mix] : mixes)
      for (float& s : mix) s = static_cast<float>(s * shared);
  }
  // No file is written until all mixes are done, so a render that is silent or misses its loudness
  // leaves none of this score's files behind.
  for (auto& [name, mix] : mixes) {
    if (!write_wav(std::filesystem::path(out_dir) / (name + ".wav"), mix, rate, 1, error))
      return false;
    (*files)[name] = name + ".wav";
  }
  return true;
}

}  // namespace synth
