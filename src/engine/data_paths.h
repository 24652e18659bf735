#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The game's data: --data-dir, then STARLANE_DATA_DIR, then the build tree, then
// share/starlane beside the executable, then $XDG_DATA_DIRS. Empty when none exists.
std::filesystem::path find_data_dir(const std::string& from_command_line,
                                    const std::filesystem::path& executable);

// The player's save directory: --save-dir, else $XDG_DATA_HOME/starlane (an empty
// XDG_DATA_HOME counts as unset), else ~/.local/share/starlane.
std::filesystem::path find_save_dir(const std::string& from_command_line);

}  // namespace engine
