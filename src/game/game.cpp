#include "game/game.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/audio_sdl.h"
#include "engine/data_paths.h"
#include "game/frame/screens.h"
#include "game/frame/state_dump.h"

namespace game {

Game::Game(engine::Runtime& runtime, GameConfig cfg) : rt(runtime), config(std::move(cfg)) {
  rt.set_context(this);
  rt.back_keys = {"Backspace", "Escape"};
}

Game::~Game() {
  rt.set_context(nullptr);
}

std::string Game::load_content() {
  std::string error;
  if (rt.renderer()) {
    std::string e = rt.sprites().load(rt.renderer()->sdl(), config.data_dir / "art");
    if (!e.empty()) error += e + "\n";
  }
  return error;
}

void Game::dump(nlohmann::json& out) const {
  out["state"] = state_to_json(state);
  out["profile"] = profile_to_json(profile);
}

int run(const engine::Options& o) {
  GameConfig cfg;
  cfg.data_dir = engine::find_data_dir(o.data_dir, o.executable);
  cfg.save_dir = engine::find_save_dir(o.save_dir);
  cfg.display_w = o.display_w;
  cfg.display_h = o.display_h;
  if (cfg.data_dir.empty()) {
    std::fprintf(stderr,
                 "starlane: cannot find the game data; build the project or pass --data-dir\n");
    return 2;
  }
  engine::InputScript script;
  std::string err = engine::load_input_script(o, script);
  if (!err.empty()) {
    std::fprintf(stderr, "starlane: %s\n", err.c_str());
    return 2;
  }

  Uint32 sdl_flags = o.headless ? 0 : (SDL_INIT_VIDEO | SDL_INIT_AUDIO);
  if (SDL_Init(sdl_flags | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "starlane: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  engine::RuntimeConfig rc;
  rc.headless = o.headless;
  // Windowed play is seeded by the clock unless a seed is given; headless runs default to 1
  // so that they repeat.
  cfg.seed =
      o.seed.value_or(o.headless ? 1 : static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
  rc.seed = cfg.seed;
  if (o.headless)
    rc.manual_clock_second = o.calendar_second.value_or(engine::SystemClock().second_of_year());
  SDL_Window* window = nullptr;
  if (!o.headless) {
    window = SDL_CreateWindow("Starlane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      std::fprintf(stderr, "starlane: cannot open a window: %s\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
  }
  int code = 0;
  {
    // A window plays through the sound card; headless runs record what would play.
    std::unique_ptr<engine::AudioBackend> audio;
    if (!o.headless) {
      std::string audio_error;
      audio = engine::SdlMixerBackend::open(32, &audio_error);
      if (!audio)
        std::fprintf(stderr, "starlane: playing without sound: %s\n", audio_error.c_str());
    }
    engine::Runtime rt(rc, std::move(audio));
    rt.set_window(window);
    if (!rt.init_video(window)) {
      std::fprintf(stderr, "starlane: cannot start drawing: %s\n", SDL_GetError());
      code = 1;
    } else {
      Game g(rt, cfg);
      std::string missing = g.load_content();
      if (!missing.empty()) std::fprintf(stderr, "starlane: %s", missing.c_str());
      register_screens(g);
      start(g, o.start_screen);
      auto dump = [&g](nlohmann::json& out) { g.dump(out); };
      code = o.headless ? engine::run_headless(rt, o, script, dump)
                        : engine::run_window(rt, window, o, script, dump);
    }
  }
  if (window) SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return code;
}

}  // namespace game
