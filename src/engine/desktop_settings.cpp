#include "engine/desktop_settings.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ini_store.h"

namespace engine {

namespace {

constexpr const char* kSection = "Window";
constexpr int kMinSide = 200;
constexpr int kMaxSide = 16384;

int read_int(const IniStore& ini, const char* key, int lo, int hi) {
  std::string text = ini.read(kSection, key, "");
  int v = 0;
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
  if (s.window_w == 0 || s.window_h == 0) s.window_w = s.window_h = 0;
  s.fullscreen = ini.read(kSection, "fullscreen", "0") == "1";
  ini.close();
  return s;
}

bool DesktopSettings::save(const std::filesystem::path& file) const {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  IniStore ini;
  if (!ini.open(file)) return false;
  if (window_w > 0 && window_h > 0) {
    ini.write(kSection, "width", std::to_string(window_w));
    ini.write(kSection, "height", std::to_string(window_h));
  }
  ini.write(kSection, "fullscreen", fullscreen ? "1" : "0");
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
  double room_w = std::max(1.0, usable_w * 0.96);
  double k = std::min(room_w / 540.0, room_h / 960.0);
  w = std::max(kMinSide / 2, static_cast<int>(std::floor(540 * k)));
  h = std::max(kMinSide, static_cast<int>(std::floor(960 * k)));
}

void set_fullscreen(SDL_Window* window, bool on) {
  if (window) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine
