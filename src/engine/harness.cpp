#include "engine/harness.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"

namespace engine {

int parse_options(int argc, char** argv, Options& out) {
  CLI::App app{"Starlane: a one-touch space arcade game"};
  app.set_version_flag("--version", std::string("starlane ") + STARLANE_VERSION);
  std::string display, seed_text;
  std::vector<std::string> shots;
  int start = 0;
  app.add_option("--save-dir", out.save_dir, "Directory of the save file");
  app.add_option("--data-dir", out.data_dir, "Directory of the game data");
  app.add_option("--display", display, "Run as on a display of W x H pixels (e.g. 1080x2340)");
  app.add_option("--seed", seed_text, "Seed of the random source");
  app.add_flag("--headless", out.headless, "Run without a window or audio device");
  app.add_option("--frames", out.frames, "Frames to run headless")->check(CLI::NonNegativeNumber);
  app.add_option("--input", out.input, "Input script");
  app.add_option("--screenshot", shots, "FRAME:FILE.png, the frame drawn at FRAME as a PNG");
  app.add_option("--dump-state", out.dump_state, "Write the state as JSON after the last frame");
  auto* start_opt = app.add_option("--start-screen", start, "Enter this screen id after start-up");
  std::int64_t calendar = 0;
  auto* calendar_opt =
      app.add_option("--calendar-second", calendar,
                     "Headless: the second of the year the clock starts at (default: now)")
          ->check(CLI::Range(static_cast<std::int64_t>(0), static_cast<std::int64_t>(366 * 86400)));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  out.executable = argc > 0 ? argv[0] : "";
  auto fail = [](const std::string& why) {
    std::fprintf(stderr, "starlane: %s\n", why.c_str());
    return 2;
  };
  if (!display.empty()) {
    auto x = display.find_first_of("xX");
    auto digits = [](const std::string& t) {
      return !t.empty() && t.size() <= 5 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (x == std::string::npos || !digits(display.substr(0, x)) || !digits(display.substr(x + 1)))
      return fail("--display wants WxH, e.g. 1080x2340");
    out.display_w = std::stoi(display.substr(0, x));
    out.display_h = std::stoi(display.substr(x + 1));
    if (out.display_w < 16 || out.display_h < 16) return fail("--display is too small");
  }
  if (!seed_text.empty()) {
    try {
      std::size_t used = 0;
      out.seed = std::stoull(seed_text, &used);
      if (used != seed_text.size()) throw std::invalid_argument("seed");
    } catch (...) {
      return fail("--seed wants a whole number");
    }
  }
  for (const std::string& s : shots) {
    auto colon = s.find(':');
    std::int64_t frame = -1;
    try {
      if (colon == std::string::npos) throw std::invalid_argument("shot");
      std::size_t used = 0;
      frame = std::stoll(s.substr(0, colon), &used);
      if (used != colon || frame < 0) throw std::invalid_argument("shot");
    } catch (...) {
      return fail("--screenshot wants FRAME:FILE.png, got '" + s + "'");
    }
    if (colon + 1 >= s.size()) return fail("--screenshot needs a file name");
    out.screenshots.emplace_back(frame, s.substr(colon + 1));
  }
  if (start_opt->count()) out.start_screen = start;
  if (calendar_opt->count()) out.calendar_second = calendar;
  if (out.headless && out.frames <= 0) return fail("--headless needs --frames N");
  return -1;
}

std::string load_input_script(const Options& o, InputScript& out) {
  if (o.input.empty()) return "";
  std::ifstream in(o.input);
  if (!in) return "cannot read input script " + o.input;
  ScriptParse parsed = parse_input_script(in);
  if (!parsed.error.empty()) return o.input + ": " + parsed.error;
  out = InputScript(std::move(parsed.events));
  return "";
}

bool write_dump(Runtime& rt, const std::filesystem::path& file,
                const std::function<void(nlohmann::json&)>& dump_game) {
  nlohmann::json doc = nlohmann::json::object();
  rt.dump(doc);
  if (dump_game) dump_game(doc);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file);
  out << doc.dump(1) << '\n';
  if (!out) {
    std::fprintf(stderr, "starlane: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

namespace {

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

int run_headless(Runtime& rt, const Options& o, InputScript& script,
                 const std::function<void(nlohmann::json&)>& dump_game) {
  int code = 0;
  for (std::int64_t f = 0; f < o.frames && !rt.ended(); ++f) {
    for (const InputEvent& ev : script.take(f)) rt.push_input(ev);
    rt.step();
    bool drawn = false;
    if (!take_shots(rt, o, f, drawn)) code = 1;
  }
  if (!o.dump_state.empty() && !write_dump(rt, o.dump_state, dump_game)) code = 1;
  return code;
}

int run_window(Runtime& rt, SDL_Window* window, const Options& o, InputScript& script,
               const std::function<void(nlohmann::json&)>& dump_game, const WindowHooks& hooks) {
  using clock = std::chrono::steady_clock;
  const auto frame_time = std::chrono::microseconds(16667);
  auto last = clock::now();
  clock::duration lag{};
  std::int64_t f = 0;
  SDL_StartTextInput();
  auto to_logical = [&](float nx, float ny, double& lx, double& ly) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(rt.renderer()->sdl(), static_cast<int>(nx * ww),
                              static_cast<int>(ny * wh), &x, &y);
    lx = x;
    ly = y;
  };
  while (!rt.ended()) {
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
          in.type = ev.type == SDL_FINGERDOWN ? InputEvent::Type::Down
                    : ev.type == SDL_FINGERUP ? InputEvent::Type::Up
                                              : InputEvent::Type::Move;
          to_logical(ev.tfinger.x, ev.tfinger.y, in.x, in.y);
          break;
        case SDL_MOUSEWHEEL:
          in.type = InputEvent::Type::Wheel;
          in.steps = ev.wheel.y;
          break;
        case SDL_WINDOWEVENT:
          have = false;
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
              ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            if (hooks.focus_lost) hooks.focus_lost();
          } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            if (!full && hooks.resized) hooks.resized(ev.window.data1, ev.window.data2);
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          // The window's own keys: they never reach the game.
          if (ev.key.keysym.sym == SDLK_F11 ||
              (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT))) {
            have = false;
            if (ev.type == SDL_KEYDOWN && !ev.key.repeat) {
              bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
              SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
              if (hooks.fullscreen_changed) hooks.fullscreen_changed(full);
            }
            break;
          }
          if (ev.key.keysym.sym == SDLK_F12) {
            have = false;
            if (ev.type == SDL_KEYDOWN && !ev.key.repeat && hooks.screenshot) hooks.screenshot();
            break;
          }
          if (ev.key.repeat && ev.type == SDL_KEYDOWN && !rt.dialogs().open()) {
            have = false;
            break;
          }
          in.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
          in.text = SDL_GetKeyName(ev.key.keysym.sym);
          break;
        case SDL_TEXTINPUT:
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
    if (lag > frame_time * 5) lag = frame_time * 5;  // after a stall, do not race to catch up
    bool stepped = false;
    while (lag >= frame_time && !rt.ended()) {
      for (const InputEvent& e : script.take(f)) rt.push_input(e);
      rt.step();
      bool drawn = false;
      take_shots(rt, o, f, drawn);
      ++f;
      lag -= frame_time;
      stepped = true;
    }
    if (stepped)
      rt.draw();
    else
      SDL_Delay(1);
  }
  SDL_StopTextInput();
  if (!o.dump_state.empty()) write_dump(rt, o.dump_state, dump_game);
  return 0;
}

}  // namespace engine
