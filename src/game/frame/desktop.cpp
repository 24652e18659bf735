/*
 * Handles two desktop events: a lost window focus, which pauses a sector in play, and a screenshot
 * request. A screenshot goes through folder choice, folder creation, a free file name and the
 * renderer's PNG writer, and ends in a notice either way. Nothing here keeps state between calls.
 */
#include "game/frame/desktop.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/render.h"
#include "game/frame/notice.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/ui/pause_control.h"

namespace game {

namespace {

// getenv gives null for an unset variable, and a std::string must not be built from null. Unset
// and empty look the same to callers, who test only empty().
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// XDG_PICTURES_DIR="$HOME/Pictures" in ~/.config/user-dirs.dirs (or $XDG_CONFIG_HOME).
std::filesystem::path pictures_from_user_dirs(const std::string& home) {
  std::string config = env("XDG_CONFIG_HOME");
  std::filesystem::path file = config.empty()
                                   ? std::filesystem::path(home) / ".config" / "user-dirs.dirs"
                                   : std::filesystem::path(config) / "user-dirs.dirs";
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // The prefix is five characters long: with home "/home/me", "$HOME/Shots" becomes
    // "/home/me/Shots". A value that is still not absolute is passed over and the search goes on.
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    if (!v.empty() && v.front() == '/') return v;
  }
  return {};
}

}  // namespace

void on_focus_lost(Game& g) {
  if (g.rt.screen_id() != kGame) return;
  if (PauseControl* pause = find_pause_control(g.rt)) pause->pause_on_focus_lost();
}

std::filesystem::path screenshot_dir(const std::filesystem::path& save_dir) {
  std::string home = env("HOME");
  std::error_code ec;
  // The environment's folder is taken without checking that it exists, since take_screenshot
  // creates it. The two folders under home count only if they are already directories.
  if (std::string v = env("XDG_PICTURES_DIR"); !v.empty()) return v;
  if (!home.empty()) {
    auto from_file = pictures_from_user_dirs(home);
    if (!from_file.empty() && std::filesystem::is_directory(from_file, ec)) return from_file;
    auto pictures = std::filesystem::path(home) / "Pictures";
    if (std::filesystem::is_directory(pictures, ec)) return pictures;
  }
  return save_dir / "screenshots";
}

void take_screenshot(Game& g) {
  std::filesystem::path dir = screenshot_dir(g.config.save_dir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::filesystem::path file = dir / ("starlane-" + std::string(stamp) + ".png");
  // Shots taken within the same second share a stamp, so the second gets "-2" and the third "-3"
  // instead of overwriting the first.
  for (int n = 2; std::filesystem::exists(file, ec); ++n)
    file = dir / ("starlane-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  // Having no renderer counts as a failed save. The '#' in the message is a line break, which puts
  // the path below the text.
  bool ok = g.rt.renderer() && g.rt.renderer()->save_png(file);
  show_notice(g, ok ? g.text.get("_SCREENSHOT_SAVED") + "#" + file.string()
                    : g.text.get("_SCREENSHOT_FAILED"));
}

}  // namespace game
