#pragma once

#include <map>
#include <string>

namespace synth {

// Renders every effect of a recipe file into `out_dir`, one mono WAV each, and fills
// `files` with name -> file name.
bool render_effects(const std::string& recipe_file, const std::string& out_dir, int rate,
                    std::map<std::string, std::string>* files, std::string* error);

}  // namespace synth
