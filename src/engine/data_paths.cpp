/*
 * Works out where game data is read from and where saves go, using environment variables, the
 * executable's folder and fixed fallbacks. The data search lists candidates in order of priority
 * and returns the first that passes the manifest check. The save path is only composed; nothing on
 * disk is looked at.
 */
#include "engine/data_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable reads the same as an empty one; building a string from the null would be
  // undefined.
  return v ? std::string(v) : std::string();
}

// The build tree's data folder, from the note a build writes beside its executable.
std::filesystem::path build_tree_data(const std::filesystem::path& exe_dir) {
  if (exe_dir.empty()) return {};
  std::ifstream in(exe_dir / kBuildDataNote);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  return line;
}

}  // namespace

std::filesystem::path installed_data_from_bin() {
#ifdef STARLANE_DATA_FROM_BIN
  return STARLANE_DATA_FROM_BIN;
#else
  return std::filesystem::path("..") / "share" / "starlane";
#endif
}

bool holds_game_data(const std::filesystem::path& dir) {
  std::error_code ec;
  // With the error code, a folder that cannot be examined counts as having no data instead of
  // throwing.
  return !dir.empty() && std::filesystem::is_regular_file(dir / "art" / "manifest.json", ec);
}

std::filesystem::path executable_dir() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

std::filesystem::path find_data_dir(const std::filesystem::path& exe_dir) {
  std::vector<std::filesystem::path> candidates;
  if (!env("STARLANE_DATA_DIR").empty()) candidates.emplace_back(env("STARLANE_DATA_DIR"));
  // Empty when there is no note; the check in the loop below drops it.
  candidates.push_back(build_tree_data(exe_dir));
  if (!exe_dir.empty()) {
    candidates.push_back(exe_dir / installed_data_from_bin());
    // The usual layout too, for a binary copied out of an install made another way.
    candidates.push_back(exe_dir / ".." / "share" / "starlane");
  }
  std::string dirs = env("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  std::stringstream ss(dirs);
  for (std::string d; std::getline(ss, d, ':');)
    if (!d.empty()) candidates.push_back(std::filesystem::path(d) / "starlane");
  for (const auto& c : candidates) {
    if (!holds_game_data(c)) continue;
    std::error_code ec;
    // Folds the ".." steps away: without symlinks, /opt/bin/../share/starlane becomes
    // /opt/share/starlane.
    auto canonical = std::filesystem::weakly_canonical(c, ec);
    return ec ? c : canonical;
  }
  return {};
}

std::filesystem::path find_save_dir(const std::string& from_command_line) {
  if (!from_command_line.empty()) return from_command_line;
  std::string xdg = env("XDG_DATA_HOME");
  if (!xdg.empty()) return std::filesystem::path(xdg) / "starlane";
  std::string home = env("HOME");
  // Without HOME, saves go under the working directory.
  if (home.empty()) home = ".";
  return std::filesystem::path(home) / ".local" / "share" / "starlane";
}

}  // namespace engine
