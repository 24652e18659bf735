#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input.h"

struct SDL_Window;

namespace engine {

class Runtime;

// The command line, shared by the windowed game and headless runs:
//   starlane [--save-dir DIR] [--data-dir DIR] [--display WxH [--display-pixels]] [--seed N]
//            [--headless --frames N] [--input SCRIPT] [--screenshot FRAME:FILE.png]...
//            [--dump-state FILE.json] [--start-screen ID] [--start-bonus N] [--probe FILE.json]
//            [--unpaced]
// A window run given --frames N closes after N frames.
struct Options {
  std::string save_dir;
  std::string data_dir;
  int display_w = 0, display_h = 0;  // 0: the desktop rule
  // The window's size and fullscreen for this run (0: as remembered in desktop.ini).
  int window_w = 0, window_h = 0;
  bool fullscreen = false;
  // Headless: draw at the display's own pixels (sharp art and text, screenshots of that
  // size) rather than one pixel per unit.
  bool display_pixels = false;
  std::optional<std::uint64_t> seed;
  bool headless = false;
  std::int64_t frames = 0;
  // A window run that steps and draws each frame as soon as the last one is shown: what a
  // played replay costs, measured in a fraction of its time.
  bool unpaced = false;
  std::string input;
  std::vector<std::pair<std::int64_t, std::string>> screenshots;
  std::string dump_state;
  // Written when the run ends: when the first frame was shown and the peak resident memory.
  std::string probe;
  std::optional<int> start_screen;
  // Start this bonus sector from the galaxy map, as a player does (see the README).
  std::optional<int> start_bonus;
  // Headless runs: the calendar second of the year their clock starts at.
  std::optional<std::int64_t> calendar_second;
  std::string executable;
  // The level editor's slots on the command line: copy slot N to or from a level file and
  // exit, with no window.
  struct SlotFile {
    int slot = 0;
    std::string file;
  };
  std::optional<SlotFile> export_slot, import_slot;
};

// Bounds of the command line: display sides in pixels, the portrait ratio height / width,
// headless frames (about 500 years of game time) and the size of an input script.
inline constexpr int kMaxDisplaySide = 16384;
inline constexpr double kMinDisplayRatio = 1.0 / 3;
inline constexpr double kMaxDisplayRatio = 4;
inline constexpr std::int64_t kMaxFrames = 1'000'000'000'000;
inline constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;

// Parses argv into `out`. Returns -1 to go on, or the exit code (0 for --help; 2 and a
// message on stderr for a bad argument).
int parse_options(int argc, char** argv, Options& out);

// Reads and parses the input script named by the options. Returns an error text on failure.
std::string load_input_script(const Options& o, InputScript& out);

// Runs frames of a runtime the game has set up: headless for o.frames frames (SIGTERM or
// SIGINT ends it at the end of the frame, dump written, exit code 128 + the signal), or in
// a window until the game ends or the window closes. Feeds the script, writes screenshots
// and, at the end, the state dump (the engine's part, then `dump_game` adds the game's).
// Returns the process exit code.
int run_headless(Runtime& rt, const Options& o, InputScript& script,
                 const std::function<void(nlohmann::json&)>& dump_game);
// What the window loop tells the game about the window itself. Every hook may be empty.
struct WindowHooks {
  // F11 or Alt+Enter switched fullscreen on or off (the loop has already switched it).
  std::function<void(bool fullscreen)> fullscreen_changed;
  // The player resized the window (not fullscreen): its new size in screen pixels.
  std::function<void(int w, int h)> resized;
  // The window lost the keyboard focus or was minimised.
  std::function<void()> focus_lost;
  // The screenshot key was pressed; the frame drawn last is on the renderer.
  std::function<void()> screenshot;
  // SDL key names of the window's own keys (Alt+Enter also switches fullscreen).
  std::string fullscreen_key = "F11";
  std::string screenshot_key = "F12";
  // The key names gamepad buttons arrive as: A and Start (B is Escape, the d-pad and the
  // left stick the arrows).
  std::string pad_a_key = "Pad A";
  std::string pad_start_key = "Pad Start";
};

int run_window(Runtime& rt, SDL_Window* window, const Options& o, InputScript& script,
               const std::function<void(nlohmann::json&)>& dump_game,
               const WindowHooks& hooks = {});

// Headless runs: from now on SIGTERM and SIGINT only note the signal, and run_headless
// stops at the end of the frame. Installed before SDL starts, so that SDL leaves them be.
void catch_stop_signals();
// The stop signal that arrived, 0 for none.
int stop_signal();

// Writes the probe file: `first_frame_unix_ns`, the wall-clock time at which the first frame
// was drawn (0 if none was), `peak_kb`, the peak resident memory so far (VmHWM), `rss_kb`,
// the resident memory now, and `frames`. Returns false (and says why on stderr) on failure.
bool write_probe(const std::filesystem::path& file, std::int64_t first_frame_unix_ns,
                 std::int64_t frames);

// Writes the state dump to a file. Returns false (and says why on stderr) on failure.
bool write_dump(Runtime& rt, const std::filesystem::path& file,
                const std::function<void(nlohmann::json&)>& dump_game);

}  // namespace engine
