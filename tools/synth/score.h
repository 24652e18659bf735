#pragma once

#include <map>
#include <string>

namespace synth {

struct ScoreReport {
  std::string name;
  double seconds = 0;
  double peak_before = 0;  // peak of the mix before normalising
};

// Renders every `render` line of a score into `out_dir` (mono WAV), looping seamlessly, and
// fills `files` with name -> file name. All renders of one score share one gain, so its
// layers keep their balance.
bool render_score(const std::string& score_file, const std::string& out_dir, int rate,
                  std::map<std::string, std::string>* files,
                  std::map<std::string, ScoreReport>* report, std::string* error);

}  // namespace synth
