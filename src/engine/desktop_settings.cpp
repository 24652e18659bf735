/*
 * Loads the desktop INI file into a DesktopSettings and writes it back, and holds helpers that
 * size the window, switch fullscreen and look for a graphics device. load() starts from the
 * struct's defaults and replaces what read_int and read_keys accept, noting complaints in problems
 * and the key lines it met in keys_in_file. save() uses that set with keys_changed to choose which
 * key lines to write, so it relies on the object having come from load().
 */
#include "engine/desktop_settings.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ini_store.h"

namespace engine {

namespace {

constexpr const char* kSection = "Window";
constexpr const char* kKeys = "Keys";
constexpr int kMinSide = 200;
constexpr int kMaxSide = 16384;

std::string join(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += (out.empty() ? "" : ",") + k;
  return out;
}

// A comma-separated list of key names. Names SDL does not know are left out and reported;
// a line that names no key at all keeps the action's default keys.
std::vector<std::string> read_keys(const IniStore& ini, const char* key,
                                   const std::vector<std::string>& fallback,
                                   std::vector<std::string>& problems) {
  if (!ini.has(kKeys, key)) return fallback;
  std::vector<std::string> keys;
  std::string text = ini.read(kKeys, key, "");
  size_t start = 0;
  // The bound is <= so that a trailing comma ends cleanly: for "Space," start becomes 6, the
  // text's size, the last name is empty and skipped, and the missing comma ends the loop.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string name =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    SDL_Keycode code = name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
    // SDL's own spelling is stored, not the player's, because run_window compares a pressed key's
    // SDL_GetKeyName with the configured name letter for letter.
    if (code != SDLK_UNKNOWN)
      keys.emplace_back(SDL_GetKeyName(code));
    else if (!name.empty())
      problems.push_back(std::string("[Keys] ") + key + ": '" + name + "' is not a key name");
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (keys.empty()) {
    problems.push_back(std::string("[Keys] ") + key + ": no key named, so " + join(fallback) +
                       " is used");
    return fallback;
  }
  return keys;
}

// Gives 0 for a value that is absent, malformed or outside lo to hi, so 0 doubles as "not set" for
// the sizes and as "off" for fullscreen.
int read_int(const IniStore& ini, const char* key, int lo, int hi) {
  std::string text = ini.read(kSection, key, "");
  // A hand-edited "width = 540" reads as 540.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(text.begin());
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  int v = 0;
  // The number must use up the whole text: "540px" stops at the p and gives 0, and an empty text
  // is an error to from_chars.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return 0;
  return v;
}

}  // namespace

DesktopSettings DesktopSettings::load(const std::filesystem::path& file) {
  DesktopSettings s;
  IniStore ini;
  if (!ini.open(file)) return s;
  s.window_w = read_int(ini, "width", kMinSide, kMaxSide);
  s.window_h = read_int(ini, "height", kMinSide, kMaxSide);
  // The size counts only as a pair; one bad side drops the other, so fit_window never sees half a
  // size.
  if (s.window_w == 0 || s.window_h == 0) s.window_w = s.window_h = 0;
  s.fullscreen = read_int(ini, "fullscreen", 0, 1) == 1;
  s.thrust_keys = read_keys(ini, "thrust", s.thrust_keys, s.problems);
  s.back_keys = read_keys(ini, "back", s.back_keys, s.problems);
  // front() needs a non-empty list: read_keys returns at least one parsed key or the fallback,
  // which here has one element. Of several names the first is kept, so "F11,F10" gives F11.
  s.fullscreen_key = read_keys(ini, "fullscreen", {s.fullscreen_key}, s.problems).front();
  s.screenshot_key = read_keys(ini, "screenshot", {s.screenshot_key}, s.problems).front();
  // A line counts as present even when nothing in it could be read; that is what makes save()
  // leave it alone.
  for (const char* action : {"thrust", "back", "fullscreen", "screenshot"})
    if (ini.has(kKeys, action)) s.keys_in_file.insert(action);
  ini.close();
  return s;
}

bool DesktopSettings::save(const std::filesystem::path& file) const {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  IniStore ini;
  if (!ini.open(file)) return false;
  // An unknown size is not written, so it cannot overwrite one already in the file.
  if (window_w > 0 && window_h > 0) {
    ini.write(kSection, "width", std::to_string(window_w));
    ini.write(kSection, "height", std::to_string(window_h));
  }
  ini.write(kSection, "fullscreen", fullscreen ? "1" : "0");
  // A key line is written when the player changed it in the game, or to show the default
  // where the file has none; the player's own line, even one the game cannot read, stays.
  auto keys = [&](const char* action, const std::string& text) {
    if (keys_changed.count(action) || !keys_in_file.count(action)) ini.write(kKeys, action, text);
  };
  keys("thrust", join(thrust_keys));
  keys("back", join(back_keys));
  keys("fullscreen", fullscreen_key);
  keys("screenshot", screenshot_key);
  return ini.close();
}

void fit_window(int usable_w, int usable_h, int remembered_w, int remembered_h, int& w, int& h) {
  if (remembered_w > 0 && remembered_h > 0 && remembered_w <= usable_w &&
      remembered_h <= usable_h) {
    w = remembered_w;
    h = remembered_h;
    return;
  }
  // Leave room for the title bar and the frame the window manager adds.
  double room_h = std::max(1.0, usable_h * 0.94 - 32);
  // The lower limit of 1 keeps the scale below positive even when the usable area is tiny or
  // reported as 0.
  double room_w = std::max(1.0, usable_w * 0.96);
  // The tighter side decides the scale. A usable area of 1920 by 1080 leaves 1843.2 by 983.2, so k
  // is about 1.024 from the height and the window becomes 553 by 983.
  double k = std::min(room_w / 540.0, room_h / 960.0);
  w = std::max(kMinSide / 2, static_cast<int>(std::floor(540 * k)));
  h = std::max(kMinSide, static_cast<int>(std::floor(960 * k)));
}

void set_fullscreen(SDL_Window* window, bool on) {
  if (window) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// The error codes turn a missing or unreadable folder into "nothing there" instead of an
// exception, so a machine without dri simply gives false.
bool has_graphics_device(const std::filesystem::path& dev_dir) {
  std::error_code ec;
  if (std::filesystem::exists(dev_dir / "nvidia0", ec)) return true;
  for (const auto& e : std::filesystem::directory_iterator(dev_dir / "dri", ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace engine
