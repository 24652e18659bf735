#include "engine/data_paths.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace engine {

namespace {

bool usable(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_directory(p, ec);
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

std::filesystem::path find_data_dir(const std::string& from_command_line,
                                    const std::filesystem::path& executable) {
  std::vector<std::filesystem::path> candidates;
  if (!from_command_line.empty()) return from_command_line;  // explicit: use it or fail
  if (!env("STARLANE_DATA_DIR").empty()) candidates.emplace_back(env("STARLANE_DATA_DIR"));
#ifdef STARLANE_BUILD_DATA_DIR
  candidates.emplace_back(STARLANE_BUILD_DATA_DIR);
#endif
  if (!executable.empty()) {
    std::error_code ec;
    auto exe = std::filesystem::weakly_canonical(executable, ec);
    candidates.push_back(exe.parent_path() / ".." / "share" / "starlane");
  }
  std::string dirs = env("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  std::stringstream ss(dirs);
  for (std::string d; std::getline(ss, d, ':');)
    if (!d.empty()) candidates.push_back(std::filesystem::path(d) / "starlane");
  for (const auto& c : candidates)
    if (usable(c)) return c;
  return {};
}

std::filesystem::path find_save_dir(const std::string& from_command_line) {
  if (!from_command_line.empty()) return from_command_line;
  std::string xdg = env("XDG_DATA_HOME");
  if (!xdg.empty()) return std::filesystem::path(xdg) / "starlane";
  std::string home = env("HOME");
  if (home.empty()) home = ".";
  return std::filesystem::path(home) / ".local" / "share" / "starlane";
}

}  // namespace engine
