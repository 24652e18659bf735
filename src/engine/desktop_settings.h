#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

// The desktop's own settings, kept in a small INI file beside the save file (the save
// file's format stays the phone's): the window's size, whether it is fullscreen, and the
// keys. Keys are SDL key names ("Space", "Left Ctrl", "F11"); a list is comma-separated:
//   [Keys]
//   thrust=Space,Up
//   back=Backspace,Escape
//   fullscreen=F11
//   screenshot=F12
struct DesktopSettings {
  int window_w = 0, window_h = 0;  // 0: not remembered yet
  bool fullscreen = false;
  std::vector<std::string> thrust_keys{"Space"};
  std::vector<std::string> back_keys{"Backspace", "Escape"};
  std::string fullscreen_key = "F11";
  std::string screenshot_key = "F12";
  // What load() could not read in [Keys], one line each ("[Keys] thrust: 'Spaec' is not a
  // key name"); the caller reports them once.
  std::vector<std::string> problems;
  // The actions with a line of their own in the file as it was read, and those the player
  // changed in the game since: save() writes a key line only for a changed action or one
  // the file lacks, so the player's line is never replaced behind their back.
  std::set<std::string> keys_in_file, keys_changed;

  // Reads the file; a missing or damaged file, or values out of range, read as defaults.
  static DesktopSettings load(const std::filesystem::path& file);
  // Writes the file atomically. False if it could not be written.
  bool save(const std::filesystem::path& file) const;
};

// The window size for a 9:16 game on a desktop whose usable area (without panels and
// task bars) is usable_w × usable_h: the remembered size when it still fits, otherwise the
// largest 9:16 window that fits with room for the window frame.
void fit_window(int usable_w, int usable_h, int remembered_w, int remembered_h, int& w, int& h);

// Whether the machine has a graphics device OpenGL could draw on (a DRM node under
// `dev_dir`/dri, or NVIDIA's own device). Without one, OpenGL is only a software rasteriser.
bool has_graphics_device(const std::filesystem::path& dev_dir = "/dev");

// Switches the window between fullscreen (on the desktop's own mode) and windowed.
void set_fullscreen(SDL_Window* window, bool on);

}  // namespace engine
