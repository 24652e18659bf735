#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The name of the note a build writes beside its executable, holding the build tree's
// data folder. Installed binaries have no such note, so they never read a build tree.
inline constexpr const char* kBuildDataNote = "starlane-build-data";

// True when `dir` holds the game's data (its picture manifest).
bool holds_game_data(const std::filesystem::path& dir);

// The folder the running executable is in (SDL_GetBasePath: found from the process
// itself, not from argv[0], so a game started by name through PATH finds itself). Empty
// when it cannot be told.
std::filesystem::path executable_dir();

// Where the installed data lies, relative to the installed binary's folder, as the build
// was configured (../share/starlane by default, ../share/games/starlane from /usr/games).
std::filesystem::path installed_data_from_bin();

// The game's data, when no --data-dir is given: STARLANE_DATA_DIR, then the build tree
// named by the note beside the executable, then the installed data beside the
// executable's folder (installed_data_from_bin), then starlane under each of $XDG_DATA_DIRS. Only
// folders that hold the game's data count. Empty when none does.
std::filesystem::path find_data_dir(const std::filesystem::path& executable_dir);

// The player's save directory: --save-dir, else $XDG_DATA_HOME/starlane (an empty
// XDG_DATA_HOME counts as unset), else ~/.local/share/starlane.
std::filesystem::path find_save_dir(const std::string& from_command_line);

}  // namespace engine
