// starlane_synth: the build-time sound compiler.
//
//   starlane_synth effects RECIPES OUT_DIR FRAGMENT.json   render every effect of a recipe file
//   starlane_synth score SCORE OUT_DIR FRAGMENT.json        render the tracks of one score
//   starlane_synth manifest OUT.json FRAGMENT.json...       join fragments into the manifest
//   starlane_synth check FILE.wav...                        print level and loop-point figures
//   starlane_synth measure [--bands FILE --dir DIR...] [FILE.wav...]
//                                                           level, small-speaker and loudness
//                                                           figures; with --bands, hold the
//                                                           named sounds to their bands
//   starlane_synth spectrogram FILE.wav OUT.png             a picture of a sound
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "effects.h"
#include "measure.h"
#include "params.h"
#include "score.h"
#include "wav.h"

namespace {

// Rate handed to both render calls. The measuring commands take theirs from each WAV instead, so
// they also work on files made at another rate.
constexpr int kRate = 44100;

// Writes to a ".part" file beside the target and then renames it. A build step that reads `file`
// therefore finds the old text or the new, not one half written, and a failure before the rename
// leaves the old file as it was.
bool write_text(const std::string& file, const std::string& text, std::string* error) {
  std::string tmp = file + ".part";
  {
    // The stream lives in its own scope so that it is flushed and closed before the rename below.
    // Moving the rename inside would publish a file whose last buffer may still be in memory.
    std::ofstream out(tmp, std::ios::trunc);
    out << text;
    if (!out) {
      *error = "cannot write " + tmp;
      return false;
    }
  }
  // The error_code overload reports through `ec` instead of throwing, which keeps this function to
  // its bool and `error` contract.
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    *error = "cannot rename " + tmp + ": " + ec.message();
    return false;
  }
  return true;
}

bool write_fragment(const std::string& file, const std::map<std::string, std::string>& files,
                    std::string* error) {
  // Starting from object() makes an empty map come out as {} and not null, which manifest() would
  // refuse because it accepts objects only. Keys are written in sorted order, so equal input gives
  // equal text.
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [name, f] : files) j[name] = f;
  return write_text(file, j.dump(2) + "\n", error);
}

// Joins the fragments from argv[3] onwards into argv[2]. The output is written only after every
// fragment has been read and merged, so a bad one leaves an existing manifest alone. With no
// fragments the result is an empty object.
int manifest(int argc, char** argv) {
  nlohmann::json all = nlohmann::json::object();
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i]);
    // The false argument turns off parse exceptions: broken JSON comes back as a discarded value,
    // tested on the next line. A file that cannot be opened reads as empty input and ends up in
    // the same message.
    nlohmann::json part = nlohmann::json::parse(in, nullptr, false);
    if (!in || part.is_discarded() || !part.is_object()) {
      std::cerr << "starlane_synth: " << argv[i] << " is not a manifest fragment\n";
      return 1;
    }
    for (auto& [name, file] : part.items()) {
      // A name may come from one fragment only. Without this test the later fragment would
      // silently replace the earlier file; the message names the fragment in which the second
      // entry was found.
      if (all.contains(name)) {
        std::cerr << "starlane_synth: sound " << name << " is made twice (" << argv[i] << ")\n";
        return 1;
      }
      all[name] = file;
    }
  }
  std::string error;
  if (!write_text(argv[2], all.dump(2) + "\n", &error)) {
    std::cerr << "starlane_synth: " << error << "\n";
    return 1;
  }
  return 0;
}

// Prints one row per file and carries on past unreadable ones, so a single run shows every
// problem. The exit code depends on readability and peak level alone; the loop-point columns are
// for a person to judge.
int check(int argc, char** argv) {
  int failures = 0;
  // loop_jump: the step from the last sample to the first, against p99_step, the step that
  // 99 % of the file's sample-to-sample steps stay below.
  std::printf("%-28s %8s %8s %8s %9s %9s %9s %9s\n", "file", "seconds", "peak_dB", "rms_dB", "dc",
              "loop_jump", "max_step", "p99_step");
  for (int i = 2; i < argc; ++i) {
    std::vector<float> s;
    int rate = 0, channels = 0;
    if (!synth::read_wav(argv[i], &s, &rate, &channels) || s.empty()) {
      std::printf("%s: not a readable 16-bit WAV\n", argv[i]);
      ++failures;
      continue;
    }
    // Sums and peaks are kept in double because a long file adds up millions of small float terms.
    double pk = 0, sum = 0, sq = 0, max_step = 0;
    for (size_t k = 0; k < s.size(); ++k) {
      pk = std::max(pk, double(std::fabs(s[k])));
      sum += s[k];
      sq += double(s[k]) * s[k];
      // The first sample has no predecessor, hence the test on k.
      if (k) max_step = std::max(max_step, double(std::fabs(s[k] - s[k - 1])));
    }
    double jump = std::fabs(s.back() - s.front());
    // How ordinary the step across the loop point is: the 99th percentile of all steps.
    std::vector<float> steps(s.size() - 1);
    for (size_t k = 1; k < s.size(); ++k) steps[k - 1] = std::fabs(s[k] - s[k - 1]);
    double seam = 0;
    // A file of one sample has no steps; seam then stays 0 and nth_element is not called on an
    // empty range.
    if (!steps.empty()) {
      // Integer arithmetic keeps the index below the size: 1000 steps give index 990, and a single
      // step gives 0. nth_element puts the right value at that place without sorting the rest, but
      // reorders `steps`, so nothing after this may rely on its order.
      auto nth = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
      std::nth_element(steps.begin(), nth, steps.end());
      seam = *nth;
    }
    // The size counts the samples of all channels, hence the division by both rate and channels:
    // 88200 samples at 44100 Hz in stereo last one second. The floors 1e-9 on amplitude and 1e-18
    // on power both come out at -180 dB, so silence prints as a finite number.
    std::printf("%-28s %8.2f %8.2f %8.2f %9.5f %9.5f %9.5f %9.5f\n",
                std::filesystem::path(argv[i]).filename().c_str(),
                double(s.size()) / rate / channels, 20 * std::log10(std::max(pk, 1e-9)),
                10 * std::log10(std::max(sq / s.size(), 1e-18)), sum / s.size(), jump, max_step,
                seam);
    // The peak may be at most -1 dBFS, about 0.8913, with 1e-4 of slack for rounding to 16 bits. A
    // peak under 0.001 (-60 dB) counts as a silent render and fails as well.
    if (pk > std::pow(10.0, -1.0 / 20.0) + 1e-4 || pk < 1e-3) ++failures;
  }
  return failures ? 1 : 0;
}

// Mono figures of a WAV; a stereo file is measured as the mean of its channels.
bool figures_of(const std::filesystem::path& file, synth::Figures* f) {
  std::vector<float> s;
  int rate = 0, channels = 0;
  if (!synth::read_wav(file, &s, &rate, &channels) || s.empty()) return false;
  if (channels > 1) {
    // Only whole frames are kept: five samples in two channels make two mono samples and the fifth
    // is ignored. Each channel adds its share divided by the channel count, so equal channels keep
    // their level, while opposite ones cancel.
    std::vector<float> mono(s.size() / size_t(channels), 0.0f);
    for (size_t i = 0; i < mono.size() * size_t(channels); ++i)
      mono[i / size_t(channels)] += s[i] / float(channels);
    s.swap(mono);
  }
  *f = synth::measure(s, rate);
  return true;
}

// The column widths here must match those in print_row(), or headings and figures drift apart.
void print_header() {
  std::printf("%-26s %6s %7s %7s %7s %7s %6s %7s %7s %7s %6s\n", "sound", "sec", "peak", "tpeak",
              "rms", "rms_spk", "loss", "low300", "lufs", "lufs_spk", "lu_loss");
}

void print_row(const std::string& name, const synth::Figures& f) {
  std::printf("%-26s %6.2f %7.2f %7.2f %7.2f %7.2f %6.1f %7.2f %7.2f %7.2f %6.1f\n", name.c_str(),
              f.seconds, f.peak_db, f.true_peak_db, f.rms_db, f.rms_speaker_db, f.loss(), f.low_db,
              f.lufs, f.lufs_speaker, f.lufs_loss());
}

// The bands a sound must stay in:
//   effect NAME MAX_LOSS MAX_BODY   through the speaker model the effect loses at most
//                                   MAX_LOSS dB, and its band below 300 Hz sits at most
//                                   MAX_BODY dB under its full-band level
//   music NAME GAIN                 a track the game plays at GAIN; the tracks' loudness as
//                                   played must agree
//   spread FULL SPEAKER             how far apart in LU the tracks may be, full band and
//                                   through the speaker model
// Every named sound must exist in one of the folders, and none may reach -1 dBTP.
int check_bands(const std::string& bands_file, const std::vector<std::string>& dirs) {
  std::vector<synth::Line> lines;
  std::string error;
  if (!synth::read_lines(bands_file, &lines, &error)) {
    std::cerr << "starlane_synth: " << error << "\n";
    return 1;
  }
  int failures = 0;
  // -1 marks a spread that has not been given. The test comes after the loop, so the spread line
  // may stand anywhere in the bands file.
  double spread_full = -1, spread_speaker = -1;
  // Both values are loudness as played, with the game's gain already added, and not the loudness
  // of the file itself.
  struct Track {
    std::string name;
    double full, speaker;
  };
  std::vector<Track> tracks;
  // A sound out of its band is printed and counted, and the run goes on to the next. A malformed
  // bands file ends the run at once with 1, since the remaining limits could not be relied on.
  auto fail = [&](const std::string& text) {
    std::printf("FAIL %s\n", text.c_str());
    ++failures;
  };
  // Index i counts words from the kind at 0, so a sound's first number is word 2 and a spread's is
  // word 1. A missing word and one that does not parse give the same message, with the line's
  // position.
  auto number = [&](const synth::Line& line, size_t i, double* v) {
    auto n = i < line.words.size() ? synth::parse_number_or_note(line.words[i]) : std::nullopt;
    if (!n) {
      std::cerr << "starlane_synth: " << line.where() << ": expected a number\n";
      return false;
    }
    *v = *n;
    return true;
  };
  for (const synth::Line& line : lines) {
    const std::string& kind = line.words[0];
    if (kind == "spread") {
      if (!number(line, 1, &spread_full) || !number(line, 2, &spread_speaker)) return 1;
      continue;
    }
    if ((kind != "effect" && kind != "music") || line.words.size() < 2) {
      std::cerr << "starlane_synth: " << line.where() << ": expected effect, music or spread\n";
      return 1;
    }
    const std::string& name = line.words[1];
    double a = 0, b = 0;
    // For an effect, a is the largest loss and b the largest body distance, both in dB. For music,
    // a is a linear gain and b stays unused.
    if (!number(line, 2, &a) || (kind == "effect" && !number(line, 3, &b))) return 1;
    synth::Figures f;
    bool found = false;
    // Folders are tried in the order given and the first readable match wins, so the order of the
    // --dir options matters when two folders hold the same name.
    for (const std::string& dir : dirs)
      if (figures_of(std::filesystem::path(dir) / (name + ".wav"), &f)) {
        found = true;
        break;
      }
    if (!found) {
      // A missing sound counts as a failure but skips the rest of the line; a missing track
      // therefore takes no part in the spread comparison.
      fail(name + ": no readable " + name + ".wav in the folders given");
      continue;
    }
    print_row(name, f);
    char text[200];
    if (f.true_peak_db >= -1.0) {
      std::snprintf(text, sizeof text, "%s: true peak %.2f dBTP reaches -1", name.c_str(),
                    f.true_peak_db);
      fail(text);
    }
    if (kind == "effect") {
      if (f.loss() > a) {
        std::snprintf(text, sizeof text, "%s: loses %.1f dB on a small speaker (at most %.1f)",
                      name.c_str(), f.loss(), a);
        fail(text);
      }
      // rms_db - low_db tells how far the band below 300 Hz lies under the whole: -18 dB full band
      // with -25 dB below 300 Hz gives 7, which fails a limit of 6.
      if (f.rms_db - f.low_db > b) {
        std::snprintf(text, sizeof text,
                      "%s: its body below 300 Hz is %.1f dB under the whole (at most %.1f)",
                      name.c_str(), f.rms_db - f.low_db, b);
        fail(text);
      }
    } else {
      // Turns the linear gain into dB so that it can be added to the loudness: 0.5 becomes about
      // -6.02, and a file at -14 LUFS counts as -20.02. The floor keeps a gain of 0 finite, at
      // -120 dB.
      double g = 20 * std::log10(std::max(a, 1e-6));
      tracks.push_back({name, f.lufs + g, f.lufs_speaker + g});
    }
  }
  if (!tracks.empty()) {
    if (spread_full < 0) {
      std::cerr << "starlane_synth: " << bands_file << ": music without a spread line\n";
      return 1;
    }
    // The iterators point into `tracks`, which must not grow from here on. The full-band and
    // speaker extremes are searched separately because different tracks may be loudest in each. A
    // single track is both minimum and maximum, giving a spread of 0.
    auto [lo_f, hi_f] = std::minmax_element(tracks.begin(), tracks.end(),
                                            [](auto& x, auto& y) { return x.full < y.full; });
    auto [lo_s, hi_s] = std::minmax_element(tracks.begin(), tracks.end(),
                                            [](auto& x, auto& y) { return x.speaker < y.speaker; });
    std::printf("\nloudness as played (file plus the game's gain)\n%-26s %9s %9s\n", "track",
                "lufs", "lufs_spk");
    for (const Track& t : tracks)
      std::printf("%-26s %9.2f %9.2f\n", t.name.c_str(), t.full, t.speaker);
    std::printf("%-26s %9.2f %9.2f\n", "spread", hi_f->full - lo_f->full,
                hi_s->speaker - lo_s->speaker);
    char text[200];
    if (hi_f->full - lo_f->full > spread_full) {
      std::snprintf(text, sizeof text, "%s is %.1f LU louder than %s (at most %.1f)",
                    hi_f->name.c_str(), hi_f->full - lo_f->full, lo_f->name.c_str(), spread_full);
      fail(text);
    }
    if (hi_s->speaker - lo_s->speaker > spread_speaker) {
      std::snprintf(
          text, sizeof text, "on a small speaker %s is %.1f LU louder than %s (at most %.1f)",
          hi_s->name.c_str(), hi_s->speaker - lo_s->speaker, lo_s->name.c_str(), spread_speaker);
      fail(text);
    }
  }
  std::printf("%s\n", failures ? "sounds out of their bands" : "all sounds within their bands");
  return failures ? 1 : 0;
}

// Options and files may be mixed in any order, since the bands are checked only after all
// arguments are read. Of several --bands the last counts, while each --dir adds a folder. An
// option in last place has no value and is taken as a file name.
int measure(int argc, char** argv) {
  std::string bands;
  std::vector<std::string> dirs, files;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--bands" || a == "--dir") && i + 1 < argc)
      (a == "--bands" ? bands : dirs.emplace_back()) = argv[++i];
    else
      files.push_back(a);
  }
  std::printf(
      "speaker model: 4th-order Butterworth high-pass at %.0f Hz; loudness: K-weighted, "
      "gated (mono)\n",
      synth::kSpeakerHz);
  print_header();
  int failures = 0;
  for (const std::string& file : files) {
    synth::Figures f;
    if (!figures_of(file, &f)) {
      std::printf("%s: not a readable 16-bit WAV\n", file.c_str());
      ++failures;
      continue;
    }
    print_row(std::filesystem::path(file).stem().string(), f);
  }
  // check_bands() returns 0 or 1, so it adds at most one failure here however many bands were
  // missed.
  if (!bands.empty()) failures += check_bands(bands, dirs);
  return failures ? 1 : 0;
}

int spectrogram(int argc, char** argv) {
  std::vector<float> s;
  int rate = 0, channels = 0;
  // The order of the tests matters: argv[2] is read only once the argument count is known to be
  // right. Files of more than one channel are refused, not mixed down as in figures_of().
  if (argc != 4 || !synth::read_wav(argv[2], &s, &rate, &channels) || s.empty() || channels != 1) {
    std::cerr << "usage: starlane_synth spectrogram MONO.wav OUT.png\n";
    return 2;
  }
  std::string error;
  if (!synth::write_spectrogram(argv[3], s, rate, &error)) {
    std::cerr << "starlane_synth: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Every command takes at least one argument, so the functions called below may use argv[2]
  // without testing for it.
  if (argc < 3) {
    std::cerr << "usage: starlane_synth effects|score|manifest|check|measure|spectrogram ...\n";
    return 2;
  }
  std::string cmd = argv[1];
  if (cmd == "manifest") return manifest(argc, argv);
  if (cmd == "check") return check(argc, argv);
  if (cmd == "measure") return measure(argc, argv);
  if (cmd == "spectrogram") return spectrogram(argc, argv);
  if ((cmd != "effects" && cmd != "score") || argc != 5) {
    std::cerr << "usage: starlane_synth " << cmd << " SOURCE OUT_DIR FRAGMENT.json\n";
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  std::error_code ec;
  // A folder that already exists is no error, and with an error_code the call does not throw for
  // file system failures.
  std::filesystem::create_directories(argv[3], ec);
  std::map<std::string, std::string> files;
  // Filled by render_score() only; for effects it stays empty and the loop that prints it does
  // nothing.
  std::map<std::string, synth::ScoreReport> report;
  std::string error;
  bool ok = cmd == "effects"
                ? synth::render_effects(argv[2], argv[3], kRate, &files, &error)
                : synth::render_score(argv[2], argv[3], kRate, &files, &report, &error);
  // The fragment is written only after a successful render, so a failed one does not replace an
  // earlier fragment. Both steps report through the same `error`.
  if (!ok || !write_fragment(argv[4], files, &error)) {
    std::cerr << "starlane_synth: " << error << "\n";
    return 1;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  for (const auto& [name, r] : report) {
    std::cout << "  " << name << ": " << r.seconds << " s loop";
    // Only negative figures are printed, so a value of 0 leaves its part out. The limiter figure
    // is negated to read as an amount of reduction: -2.5 prints as 2.5 dB.
    if (r.lufs < 0) std::cout << ", " << r.lufs << " LUFS as played";
    if (r.limited_db < 0) std::cout << ", limited by at most " << -r.limited_db << " dB";
    std::cout << "\n";
  }
  std::cout << "  " << std::filesystem::path(argv[2]).filename().string() << ": " << files.size()
            << " sounds in " << secs << " s\n";
  return 0;
}
