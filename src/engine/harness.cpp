/*
 * Turns the command line into Options and runs the game loop, either headless for a fixed number
 * of frames or in an SDL window paced by the clock. Both loops work alike: queue the input for a
 * frame, step the Runtime, take the screenshots asked for, and write the state dump and probe at
 * the end. The headless loop can be stopped between frames by a signal, noted in a flag. The
 * window loop also translates mouse, touch, keyboard and controller events into the InputEvents
 * that the scripts use.
 */
#include "engine/harness.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/dialogs.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/runtime.h"

namespace engine {

// Returns -1 when the options are good and the program should go on; any other value is the exit
// code: 0 after --help or --version, 2 after a mistake, with the reason printed. out may be partly
// filled when the result is 2.
int parse_options(int argc, char** argv, Options& out) {
  CLI::App app{"Starlane: a one-touch space arcade game"};
  app.set_version_flag("--version", std::string("starlane ") + STARLANE_VERSION);
  std::string display, seed_text, frames_text;
  std::vector<std::string> shots;
  int start = 0;
  app.add_option("--save-dir", out.save_dir, "Directory of the save file (made when missing)");
  app.add_option("--data-dir", out.data_dir, "Directory of the game data");
  app.add_option("--display", display, "Run as on a display of W x H pixels (e.g. 1080x2340)");
  std::string window_size;
  app.add_option("--window", window_size, "Open the window at W x H pixels (e.g. 720x1280)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen (F11 switches)");
  app.add_flag("--display-pixels", out.display_pixels,
               "Headless: draw and take screenshots at the --display's pixels, not the logical "
               "size");
  app.add_option("--seed", seed_text, "Seed of the random source");
  app.add_flag("--headless", out.headless, "Run without a window or audio device");
  app.add_option("--frames", frames_text, "Frames to run headless (in a window: then close)");
  app.add_flag("--unpaced", out.unpaced,
               "In a window: step and draw every frame as soon as the last one is shown, not 60 "
               "a second (benchmarks)");
  app.add_option("--input", out.input, "Input script");
  app.add_option("--screenshot", shots, "FRAME:FILE.png, the frame drawn at FRAME as a PNG");
  app.add_option("--dump-state", out.dump_state, "Write the state as JSON after the last frame");
  app.add_option("--probe", out.probe,
                 "Write the first frame's time and the peak memory as JSON at the end");
  auto* start_opt = app.add_option("--start-screen", start, "Enter this screen id after start-up");
  int bonus = 0;
  auto* bonus_opt = app.add_option(
      "--start-bonus", bonus,
      "Start bonus sector N (254 and up) from the galaxy map: its node open, its countdown "
      "over, tapped");
  std::int64_t calendar = 0;
  // Both ends are allowed; the upper one is 366 * 86400 = 31622400, the length of a leap year. The
  // empty description keeps the range from being repeated in the help, which already names it.
  auto* calendar_opt =
      app.add_option("--calendar-second", calendar,
                     "Headless: the second of the calendar year the clock starts at, 0 to "
                     "31622400 (default: now)")
          ->type_name("SECOND")
          ->check(CLI::Range(static_cast<std::int64_t>(0), static_cast<std::int64_t>(366 * 86400))
                      .description(""));
  std::vector<std::string> export_args, import_args;
  app.add_option("--export-slot", export_args, "N FILE: write level-editor slot N to a level file")
      ->expected(2);
  app.add_option("--import-slot", import_args, "N FILE: read a level file into level-editor slot N")
      ->expected(2);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help and --version as exceptions too; exit() prints the text and gives 0 for
    // those, and every other code becomes 2.
    return app.exit(e) == 0 ? 0 : 2;
  }
  out.executable = argc > 0 ? argv[0] : "";
  for (auto [args, target] :
       {std::pair{&export_args, &out.export_slot}, std::pair{&import_args, &out.import_slot}}) {
    if (args->empty()) continue;
    const std::string& n = (*args)[0];
    // At most three digits are let through, so the stoi below cannot overflow or throw.
    if (n.empty() || n.size() > 3 || n.find_first_not_of("0123456789") != std::string::npos) {
      std::fprintf(stderr, "starlane: a slot is a number from 1 to 276, got '%s'\n", n.c_str());
      return 2;
    }
    *target = Options::SlotFile{std::stoi(n), (*args)[1]};
  }
  if (out.export_slot && out.import_slot) {
    std::fprintf(stderr, "starlane: --export-slot and --import-slot go one at a time\n");
    return 2;
  }
  auto fail = [](const std::string& why) {
    std::fprintf(stderr, "starlane: %s\n", why.c_str());
    return 2;
  };
  if (!display.empty()) {
    auto x = display.find_first_of("xX");
    // Five digits at most keep stoi within an int. A second x, as in "1080x2340x3", lands in the
    // second part and fails the digit test.
    auto digits = [](const std::string& t) {
      return !t.empty() && t.size() <= 5 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (x == std::string::npos || !digits(display.substr(0, x)) || !digits(display.substr(x + 1)))
      return fail("--display wants WxH, e.g. 1080x2340");
    out.display_w = std::stoi(display.substr(0, x));
    out.display_h = std::stoi(display.substr(x + 1));
    // This also rules out a width of 0 before the division. 1080x2340 gives a ratio of about 2.17,
    // inside the allowed range.
    if (out.display_w < 16 || out.display_h < 16) return fail("--display is too small");
    // The game is drawn in portrait, 540 units wide: a display far taller or far wider
    // than a phone or a tablet would give a screen of millions of units, or of a few.
    double ratio = static_cast<double>(out.display_h) / out.display_w;
    if (ratio < kMinDisplayRatio || ratio > kMaxDisplayRatio)
      return fail("--display " + display + ": height / width must lie between 1/3 and 4");
    if (out.display_w > kMaxDisplaySide || out.display_h > kMaxDisplaySide)
      return fail("--display " + display + ": each side is at most " +
                  std::to_string(kMaxDisplaySide) + " pixels");
  }
  if (!window_size.empty()) {
    auto x = window_size.find_first_of("xX");
    // from_chars must use up the whole part, so spaces, a plus sign or trailing letters are
    // refused. The value goes straight into out, which is harmless because a failed check ends the
    // parse.
    auto side = [&](std::string_view t, int& v) {
      auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
      return !t.empty() && ec == std::errc() && end == t.data() + t.size() && v >= 200 &&
             v <= kMaxDisplaySide;
    };
    if (x == std::string::npos || !side(std::string_view(window_size).substr(0, x), out.window_w) ||
        !side(std::string_view(window_size).substr(x + 1), out.window_h))
      return fail("--window wants WxH with each side from 200 to " +
                  std::to_string(kMaxDisplaySide) + " pixels, e.g. 720x1280, got '" + window_size +
                  "'");
    if (out.headless) return fail("--window is for a window, not --headless");
  }
  // Accepts digits only. from_chars then catches overflow: 18446744073709551616, which is 2^64, is
  // refused.
  auto whole = [](const std::string& t, std::uint64_t& v) {
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return false;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size();
  };
  if (!seed_text.empty()) {
    std::uint64_t seed = 0;
    if (!whole(seed_text, seed)) return fail("--seed wants a whole number from 0 to 2^64 - 1");
    out.seed = seed;
  }
  if (!frames_text.empty()) {
    std::uint64_t frames = 0;
    // A run of no frame draws, dumps and tests nothing.
    if (!whole(frames_text, frames) || frames < 1 ||
        frames > static_cast<std::uint64_t>(kMaxFrames))
      return fail("--frames wants a whole number from 1 to " + std::to_string(kMaxFrames) +
                  ", got '" + frames_text + "'");
    out.frames = static_cast<std::int64_t>(frames);
  }
  for (const std::string& s : shots) {
    // The first colon splits, so a file name may contain further ones. "120:shot.png" gives frame
    // 120 and shot.png.
    auto colon = s.find(':');
    std::int64_t frame = -1;
    try {
      if (colon == std::string::npos) throw std::invalid_argument("shot");
      std::size_t used = 0;
      frame = std::stoll(s.substr(0, colon), &used);
      // stoll stops quietly at the first character that is not a digit; comparing used with the
      // colon's position refuses "12a:shot.png". The catch also takes what stoll throws on empty
      // or oversized numbers.
      if (used != colon || frame < 0) throw std::invalid_argument("shot");
    } catch (...) {
      return fail("--screenshot wants FRAME:FILE.png, got '" + s + "'");
    }
    if (colon + 1 >= s.size()) return fail("--screenshot needs a file name");
    out.screenshots.emplace_back(frame, s.substr(colon + 1));
  }
  // count() tells an option that was given from its default, as 0 could be either.
  if (start_opt->count()) out.start_screen = start;
  if (bonus_opt->count()) {
    if (bonus < 254 || bonus > 999)
      return fail("--start-bonus wants a bonus sector from 254, got " + std::to_string(bonus));
    if (start_opt->count()) return fail("--start-bonus and --start-screen do not go together");
    out.start_bonus = bonus;
  }
  if (calendar_opt->count()) out.calendar_second = calendar;
  if (out.headless && out.frames <= 0) return fail("--headless needs --frames N");
  if (out.display_pixels && out.display_w <= 0) return fail("--display-pixels needs --display WxH");
  // With an error code these queries answer false instead of throwing. A save folder or input
  // script that does not exist passes here: the first is made later, the second is reported by
  // load_input_script.
  std::error_code ec;
  if (!out.data_dir.empty() && !std::filesystem::is_directory(out.data_dir, ec))
    return fail("--data-dir " + out.data_dir + " is not a folder");
  if (!out.save_dir.empty() && std::filesystem::exists(out.save_dir, ec) &&
      !std::filesystem::is_directory(out.save_dir, ec))
    return fail("--save-dir " + out.save_dir + " is not a folder");
  if (!out.input.empty() && std::filesystem::exists(out.input, ec) &&
      !std::filesystem::is_regular_file(out.input, ec))
    return fail("--input " + out.input + " is not a file");
  return -1;
}

// Returns an empty string on success and the reason otherwise; out is changed only when a script
// was named and parsed without error.
std::string load_input_script(const Options& o, InputScript& out) {
  if (o.input.empty()) return "";
  std::error_code ec;
  // Asked before opening, since opening a folder for reading can succeed on Linux and fail only at
  // the first read.
  if (std::filesystem::is_directory(o.input, ec)) return "input script " + o.input + " is a folder";
  std::ifstream in(o.input);
  if (!in) return "cannot read input script " + o.input;
  // The size is asked only of a regular file, as file_size has no useful answer for other kinds.
  if (std::filesystem::is_regular_file(o.input, ec) &&
      std::filesystem::file_size(o.input, ec) > kMaxScriptBytes)
    return "input script " + o.input + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
           " MB";
  ScriptParse parsed = parse_input_script(in);
  if (!parsed.error.empty()) return o.input + ": " + parsed.error;
  out = InputScript(std::move(parsed.events));
  return "";
}

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in kB; -1 where there is none.
long status_kb(const char* name) {
  std::ifstream in("/proc/self/status");
  std::string line;
  std::size_t n = std::strlen(name);
  // The colon must follow the name directly, so a longer field that starts the same way does not
  // match. atol skips the blanks and stops before the unit. Without /proc the stream never opens
  // and the loop ends at once.
  while (std::getline(in, line))
    if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == ':')
      return std::atol(line.c_str() + n + 1);
  return -1;
}

}  // namespace

// Writes the run's timing and memory figures as one line of JSON. A headless run passes 0 for the
// first frame's time.
bool write_probe(const std::filesystem::path& file, std::int64_t first_frame_unix_ns,
                 std::int64_t frames) {
  nlohmann::json j = {{"first_frame_unix_ns", first_frame_unix_ns},
                      {"peak_kb", status_kb("VmHWM")},
                      {"rss_kb", status_kb("VmRSS")},
                      {"frames", frames}};
  std::ofstream out(file);
  out << j.dump() << '\n';
  if (!out) {
    std::fprintf(stderr, "starlane: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

bool write_dump(Runtime& rt, const std::filesystem::path& file,
                const std::function<void(nlohmann::json&)>& dump_game) {
  nlohmann::json doc = nlohmann::json::object();
  rt.dump(doc);
  // The game's part is added to the same object after the runtime's, so it can extend or replace
  // what is already there.
  if (dump_game) dump_game(doc);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // A stream that failed to open ignores the output and stays in its failed state, so the test
  // after writing reports that too.
  std::ofstream out(file);
  // Texts from the save file or a level record may hold bytes that are not UTF-8.
  out << doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) {
    std::fprintf(stderr, "starlane: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

namespace {

// Saves every screenshot due at this frame. drawn is shared by the shots of one frame, so two
// files for the same frame cost one draw. A failed file is reported and the remaining ones are
// still tried.
bool take_shots(Runtime& rt, const Options& o, std::int64_t frame, bool& drawn) {
  bool ok = true;
  for (const auto& [f, file] : o.screenshots) {
    if (f != frame) continue;
    if (!drawn) {
      rt.draw();
      drawn = true;
    }
    if (!rt.renderer() || !rt.renderer()->save_png(file)) {
      std::fprintf(stderr, "starlane: cannot write screenshot %s\n", file.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

namespace {

// A signal handler may interrupt the program anywhere; volatile sig_atomic_t is the type the
// language lets it write without tearing.
volatile std::sig_atomic_t stop_signal_seen = 0;

extern "C" void note_stop_signal(int sig) {
  stop_signal_seen = sig;
}

}  // namespace

// Replaces the default action of SIGTERM and SIGINT, which is to end the process at once. From
// here on the signal is only noted, so the running loop has to ask stop_signal().
void catch_stop_signals() {
  struct sigaction sa {};
  sa.sa_handler = note_stop_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

// The number of the last stop signal, or 0 for none. Nothing here sets it back, so it stays set
// once a signal came.
int stop_signal() {
  return stop_signal_seen;
}

int run_headless(Runtime& rt, const Options& o, InputScript& script,
                 const std::function<void(nlohmann::json&)>& dump_game) {
  catch_stop_signals();
  int code = 0;
  // Frames count from 0: --frames 3 runs frames 0, 1 and 2. The signal is looked at between
  // frames, so a step is never cut short.
  for (std::int64_t f = 0; f < o.frames && !rt.ended() && !stop_signal(); ++f) {
    // Scripted input goes in before the step it belongs to, and the screenshot of frame f shows
    // the state after that step.
    for (const InputEvent& ev : script.take(f)) rt.push_input(ev);
    rt.step();
    bool drawn = false;
    if (!take_shots(rt, o, f, drawn)) code = 1;
  }
  // The dump and the probe are written after a stop signal as well, so an interrupted run still
  // leaves its results.
  if (!o.dump_state.empty() && !write_dump(rt, o.dump_state, dump_game)) code = 1;
  if (!o.probe.empty() && !write_probe(o.probe, 0, rt.frame())) code = 1;
  if (int sig = stop_signal()) {
    std::fprintf(stderr, "starlane: stopped by signal %d after frame %lld\n", sig,
                 static_cast<long long>(rt.frame()));
    // Follows the shell's convention for a process ended by a signal: SIGTERM, 15, gives 143 and
    // SIGINT, 2, gives 130. This takes precedence over the code 1 of a failed file.
    return 128 + sig;
  }
  return code;
}

namespace {

// Game controllers are opened as they are plugged in (SDL reports those present at start
// as plugged in too) and closed as they go.
std::map<SDL_JoystickID, SDL_GameController*>& pads() {
  // Keyed by instance id, which stays with a controller while it is plugged in; device indexes
  // shift as others come and go.
  static std::map<SDL_JoystickID, SDL_GameController*> open;
  return open;
}

// Takes a device index, which is what SDL's "added" event carries, while close_pad takes the
// instance id of the "removed" event. A joystick without a controller mapping is ignored.
void open_pad(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) return;
  pads()[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

void close_pad(SDL_JoystickID id) {
  auto it = pads().find(id);
  // A device that was never opened as a controller has no entry, and its removal is nothing to act
  // on.
  if (it == pads().end()) return;
  SDL_GameControllerClose(it->second);
  pads().erase(it);
}

// The key a gamepad button stands for: A the touch, B back, Start pause, the d-pad the
// arrows.
const char* pad_button_key(Uint8 button, const WindowHooks& hooks) {
  // The names for A and Start point into hooks, so they hold only while its strings are alive and
  // unchanged. nullptr means the button stands for no key, and the caller drops the event.
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return hooks.pad_a_key.c_str();
    case SDL_CONTROLLER_BUTTON_B:
      return "Escape";
    case SDL_CONTROLLER_BUTTON_START:
      return hooks.pad_start_key.c_str();
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "Right";
    default:
      return nullptr;
  }
}

// dir is -1 or 1; callers skip 0, which would read as Right or Down. SDL's vertical axis grows
// downwards, so a negative value is Up.
const char* stick_key(bool x_axis, int dir) {
  if (x_axis) return dir < 0 ? "Left" : "Right";
  return dir < 0 ? "Up" : "Down";
}

// Queues a key event directly. The stick needs this because one axis event can cause two key
// events, while the event loop's own path passes on at most one.
void push_key(Runtime& rt, const char* name, bool down) {
  InputEvent in;
  in.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  in.text = name;
  rt.push_input(in);
}

}  // namespace

// Runs the game in a window until it ends or o.frames frames are done; 0 or less means no limit.
// Each pass drains the SDL events, steps as many fixed frames as the elapsed time calls for, and
// draws once if it stepped.
int run_window(Runtime& rt, SDL_Window* window, const Options& o, InputScript& script,
               const std::function<void(nlohmann::json&)>& dump_game, const WindowHooks& hooks) {
  using clock = std::chrono::steady_clock;
  const auto frame_time = std::chrono::microseconds(16667);
  auto last = clock::now();
  // Time that has passed but has not been stepped yet; what is left after whole frames carries
  // over to the next pass.
  clock::duration lag{};
  std::int64_t f = 0;
  SDL_StartTextInput();
  // SDL gives finger positions as fractions of the window, so they are scaled by its current size
  // first: 0.5 in a window 720 wide is 360. The renderer then maps that point to game units.
  auto to_logical = [&](float nx, float ny, double& lx, double& ly) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    float x = 0, y = 0;
    rt.renderer()->window_to_logical(static_cast<int>(nx * ww), static_cast<int>(ny * wh), x, y);
    lx = x;
    ly = y;
  };
  // The direction each stick axis last pressed: -1, 0 or 1. Comparing with it turns a stream of
  // axis values into single presses and releases.
  int stick_x = 0, stick_y = 0;
  std::int64_t first_frame_ns = 0;
  // The game is played with one finger: the first one down is the touch until it lifts, and
  // fingers that land meanwhile are ignored.
  bool finger_down = false;
  // Means something only while finger_down is true.
  SDL_FingerID finger = 0;
  // The callback refers to rt and dump_game of this call, so it has to be taken back before the
  // function returns.
  host::set_state_source([&rt, &dump_game] {
    nlohmann::json doc = nlohmann::json::object();
    rt.dump(doc);
    if (dump_game) dump_game(doc);
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  });
  while (!rt.ended() && (o.frames <= 0 || f < o.frames)) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      InputEvent in;
      bool have = true;
      switch (ev.type) {
        case SDL_QUIT:
          rt.end_game();
          have = false;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // Touches also arrive as mouse events: take them once, as touches.
          if (ev.button.which == SDL_TOUCH_MOUSEID) {
            have = false;
            break;
          }
          in.x = ev.button.x;
          in.y = ev.button.y;
          if (ev.button.button == SDL_BUTTON_LEFT)
            in.type =
                ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Down : InputEvent::Type::Up;
          else if (ev.button.button == SDL_BUTTON_RIGHT)
            in.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::RightDown
                                                     : InputEvent::Type::RightUp;
          else
            have = false;
          break;
        case SDL_MOUSEMOTION:
          if (ev.motion.which == SDL_TOUCH_MOUSEID) {
            have = false;
            break;
          }
          in.type = InputEvent::Type::Move;
          in.x = ev.motion.x;
          in.y = ev.motion.y;
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
          if (ev.type == SDL_FINGERDOWN && !finger_down) {
            finger_down = true;
            finger = ev.tfinger.fingerId;
          }
          // Drops every finger but the tracked one. If a second finger lands and the first lifts,
          // the second stays ignored until it is lifted and put down again.
          if (!finger_down || finger != ev.tfinger.fingerId) {
            have = false;
            break;
          }
          // Cleared only after the test above, so the tracked finger's own release still reaches
          // the game.
          if (ev.type == SDL_FINGERUP) finger_down = false;
          in.type = ev.type == SDL_FINGERDOWN ? InputEvent::Type::Down
                    : ev.type == SDL_FINGERUP ? InputEvent::Type::Up
                                              : InputEvent::Type::Move;
          to_logical(ev.tfinger.x, ev.tfinger.y, in.x, in.y);
          break;
        case SDL_MOUSEWHEEL:
          in.type = InputEvent::Type::Wheel;
          in.steps = ev.wheel.y;
          break;
        case SDL_CONTROLLERDEVICEADDED:
          have = false;
          open_pad(ev.cdevice.which);
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          have = false;
          close_pad(ev.cdevice.which);
          break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
          const char* name = pad_button_key(ev.cbutton.button, hooks);
          have = name != nullptr;
          if (!have) break;
          in.type = ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::KeyDown
                                                        : InputEvent::Type::KeyUp;
          in.text = name;
          break;
        }
        case SDL_CONTROLLERAXISMOTION:
          // The left stick works as the d-pad: past half-way it presses that way once.
          have = false;
          if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
              ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            bool x_axis = ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            // 16000 is just under half of the axis maximum of 32767.
            int dir = ev.caxis.value > 16000 ? 1 : ev.caxis.value < -16000 ? -1 : 0;
            int& was = x_axis ? stick_x : stick_y;
            if (dir != was) {
              // The old direction is released before the new one is pressed: a swing from 20000 to
              // -20000 on the x axis gives Right up, then Left down, so no key stays held.
              if (was != 0) push_key(rt, stick_key(x_axis, was), false);
              if (dir != 0) push_key(rt, stick_key(x_axis, dir), true);
              was = dir;
            }
          }
          break;
        case SDL_WINDOWEVENT:
          have = false;
          // Minimising can bring both events, so focus_lost may be called twice for one switch
          // away and has to bear that.
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
              ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            if (hooks.focus_lost) hooks.focus_lost();
          } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            rt.output_resized();
            // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so either mode
            // counts. The hook hears only of windowed sizes; the size of a fullscreen window is
            // not one to go back to.
            bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            if (!full && hooks.resized) hooks.resized(ev.window.data1, ev.window.data2);
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          // The window's own keys: they never reach the game.
          if (hooks.fullscreen_key == SDL_GetKeyName(ev.key.keysym.sym) ||
              (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT))) {
            have = false;
            // Auto-repeat is ignored so that holding the key switches once. The key's release is
            // swallowed too, or the game would see a release without a press.
            if (ev.type == SDL_KEYDOWN && !ev.key.repeat) {
              // full is the state being switched to: true when the window is not fullscreen now.
              bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
              SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
              if (hooks.fullscreen_changed) hooks.fullscreen_changed(full);
            }
            break;
          }
          if (hooks.screenshot_key == SDL_GetKeyName(ev.key.keysym.sym)) {
            have = false;
            if (ev.type == SDL_KEYDOWN && !ev.key.repeat && hooks.screenshot) hooks.screenshot();
            break;
          }
          // Key repeats reach only an open dialog, where holding Backspace should go on deleting;
          // the game itself gets one press per key.
          if (ev.key.repeat && ev.type == SDL_KEYDOWN && !rt.dialogs().open()) {
            have = false;
            break;
          }
          in.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
          in.text = SDL_GetKeyName(ev.key.keysym.sym);
          break;
        case SDL_TEXTINPUT:
          // Typed text goes straight to the dialog, not through the input queue, and is dropped
          // when none is open.
          if (rt.dialogs().open()) rt.dialogs().type(ev.text.text);
          have = false;
          break;
        default:
          have = false;
      }
      if (have) rt.push_input(in);
    }
    auto now = clock::now();
    lag += now - last;
    last = now;
    // Five frames are about 83 ms, so a stall of a whole second is followed by at most five steps,
    // and the rest of the time is dropped.
    if (lag > frame_time * 5) lag = frame_time * 5;  // after a stall, do not race to catch up
    // Set after the cap so that it overrides the clock: lag is exactly one frame, whatever time
    // has passed.
    if (o.unpaced) lag = frame_time;                 // one frame stepped and drawn per pass
    bool stepped = false;
    // With 40000 microseconds of lag this steps twice and leaves 6666 for the next pass. The end
    // conditions are tested again here because a step can end the game or reach the last frame.
    while (lag >= frame_time && !rt.ended() && (o.frames <= 0 || f < o.frames)) {
      // Scripted events are queued after the live ones of this pass and just before the step of
      // their own frame.
      for (const InputEvent& e : script.take(f)) rt.push_input(e);
      rt.step();
      bool drawn = false;
      take_shots(rt, o, f, drawn);
      ++f;
      lag -= frame_time;
      stepped = true;
    }
    // However many steps were caught up, only the latest state is drawn, and a pass without a step
    // draws nothing.
    if (stepped) {
      rt.draw();
      // 0 stands for "not taken yet". The system clock is used because the probe wants Unix time,
      // which the steady clock used for pacing does not give.
      if (first_frame_ns == 0)
        first_frame_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    }
    host::set_screen_name(rt.screen_name());
    host::wait_for_next_turn(stepped);
  }
  host::set_state_source(nullptr);
  SDL_StopTextInput();
  // Controllers still plugged in are closed here. The map is static and outlives this call, so it
  // is emptied to leave no closed pointers behind.
  for (auto& [id, pad] : pads()) SDL_GameControllerClose(pad);
  pads().clear();
  if (!o.dump_state.empty()) write_dump(rt, o.dump_state, dump_game);
  if (!o.probe.empty()) write_probe(o.probe, first_frame_ns, f);
  return 0;
}

}  // namespace engine
