#pragma once

#include <map>
#include <string>

namespace synth {

struct ScoreReport {
  std::string name;
  double seconds = 0;
  double peak_before = 0;  // peak of the mix before normalising
  double limited_db = 0;   // the limiter's deepest cut, dB (<= 0)
  double lufs = 0;         // the loudness target met, as played; 0 for none
};

// Renders every `render` line of a score into `out_dir` (mono WAV), looping seamlessly, and
// fills `files` with name -> file name. With a loudness line each render is brought to that
// loudness as the game plays it and limited under -1 dBTP; without one, all renders of the
// score share one gain that brings the loudest peak to -1 dBFS.
bool render_score(const std::string& score_file, const std::string& out_dir, int rate,
                  std::map<std::string, std::string>* files,
                  std::map<std::string, ScoreReport>* report, std::string* error);

}  // namespace synth
