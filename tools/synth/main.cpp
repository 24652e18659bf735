// starlane_synth: the build-time sound compiler.
//
//   starlane_synth effects RECIPES OUT_DIR FRAGMENT.json   render every effect of a recipe file
//   starlane_synth score SCORE OUT_DIR FRAGMENT.json        render the tracks of one score
//   starlane_synth manifest OUT.json FRAGMENT.json...       join fragments into the manifest
//   starlane_synth check FILE.wav...                        print level and loop-point figures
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
#include "score.h"

namespace {

constexpr int kRate = 44100;

bool write_text(const std::string& file, const std::string& text, std::string* error) {
  std::string tmp = file + ".part";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << text;
    if (!out) {
      *error = "cannot write " + tmp;
      return false;
    }
  }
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
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [name, f] : files) j[name] = f;
  return write_text(file, j.dump(2) + "\n", error);
}

int manifest(int argc, char** argv) {
  nlohmann::json all = nlohmann::json::object();
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i]);
    nlohmann::json part = nlohmann::json::parse(in, nullptr, false);
    if (!in || part.is_discarded() || !part.is_object()) {
      std::cerr << "starlane_synth: " << argv[i] << " is not a manifest fragment\n";
      return 1;
    }
    for (auto& [name, file] : part.items()) {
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

// Reads a 16-bit WAV written by this tool; false for anything else.
bool read_wav(const std::string& file, std::vector<float>* samples, int* rate, int* channels) {
  std::ifstream in(file, std::ios::binary);
  char head[44];
  if (!in.read(head, 44) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
    return false;
  std::uint16_t ch, bits;
  std::uint32_t sr, size;
  std::memcpy(&ch, head + 22, 2);
  std::memcpy(&sr, head + 24, 4);
  std::memcpy(&bits, head + 34, 2);
  std::memcpy(&size, head + 40, 4);
  if (bits != 16 || ch == 0) return false;
  std::vector<std::int16_t> pcm(size / 2);
  if (!in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * 2))) return false;
  samples->resize(pcm.size());
  for (size_t i = 0; i < pcm.size(); ++i) (*samples)[i] = pcm[i] / 32768.0f;
  *rate = int(sr);
  *channels = ch;
  return true;
}

int check(int argc, char** argv) {
  int failures = 0;
  // loop_jump: the step from the last sample to the first, against p99_step, the step that
  // 99 % of the file's sample-to-sample steps stay below.
  std::printf("%-28s %8s %8s %8s %9s %9s %9s %9s\n", "file", "seconds", "peak_dB", "rms_dB", "dc",
              "loop_jump", "max_step", "p99_step");
  for (int i = 2; i < argc; ++i) {
    std::vector<float> s;
    int rate = 0, channels = 0;
    if (!read_wav(argv[i], &s, &rate, &channels) || s.empty()) {
      std::printf("%s: not a readable 16-bit WAV\n", argv[i]);
      ++failures;
      continue;
    }
    double pk = 0, sum = 0, sq = 0, max_step = 0;
    for (size_t k = 0; k < s.size(); ++k) {
      pk = std::max(pk, double(std::fabs(s[k])));
      sum += s[k];
      sq += double(s[k]) * s[k];
      if (k) max_step = std::max(max_step, double(std::fabs(s[k] - s[k - 1])));
    }
    double jump = std::fabs(s.back() - s.front());
    // How ordinary the step across the loop point is: the 99th percentile of all steps.
    std::vector<float> steps(s.size() - 1);
    for (size_t k = 1; k < s.size(); ++k) steps[k - 1] = std::fabs(s[k] - s[k - 1]);
    double seam = 0;
    if (!steps.empty()) {
      auto nth = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
      std::nth_element(steps.begin(), nth, steps.end());
      seam = *nth;
    }
    std::printf("%-28s %8.2f %8.2f %8.2f %9.5f %9.5f %9.5f %9.5f\n",
                std::filesystem::path(argv[i]).filename().c_str(),
                double(s.size()) / rate / channels, 20 * std::log10(std::max(pk, 1e-9)),
                10 * std::log10(std::max(sq / s.size(), 1e-18)), sum / s.size(), jump, max_step,
                seam);
    if (pk > std::pow(10.0, -1.0 / 20.0) + 1e-4 || pk < 1e-3) ++failures;
  }
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: starlane_synth effects|score|manifest|check ...\n";
    return 2;
  }
  std::string cmd = argv[1];
  if (cmd == "manifest") return manifest(argc, argv);
  if (cmd == "check") return check(argc, argv);
  if ((cmd != "effects" && cmd != "score") || argc != 5) {
    std::cerr << "usage: starlane_synth " << cmd << " SOURCE OUT_DIR FRAGMENT.json\n";
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  std::error_code ec;
  std::filesystem::create_directories(argv[3], ec);
  std::map<std::string, std::string> files;
  std::map<std::string, synth::ScoreReport> report;
  std::string error;
  bool ok = cmd == "effects"
                ? synth::render_effects(argv[2], argv[3], kRate, &files, &error)
                : synth::render_score(argv[2], argv[3], kRate, &files, &report, &error);
  if (!ok || !write_fragment(argv[4], files, &error)) {
    std::cerr << "starlane_synth: " << error << "\n";
    return 1;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  for (const auto& [name, r] : report)
    std::cout << "  " << name << ": " << r.seconds << " s loop\n";
  std::cout << "  " << std::filesystem::path(argv[2]).filename().string() << ": " << files.size()
            << " sounds in " << secs << " s\n";
  return 0;
}
