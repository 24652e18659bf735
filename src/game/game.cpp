#include "game/game.h"

#include "game/frame/achievement_toast.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/audio_sdl.h"
#include "engine/clock.h"
#include "engine/data_paths.h"
#include "engine/desktop_settings.h"
#include "engine/dialogs.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "game/editor/level_file.h"
#include "game/frame/desktop.h"
#include "game/frame/geometry.h"
#include "game/frame/services_view.h"
#include "game/frame/state_dump.h"
#include "game/screens.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/replay.h"
#include "game/sound/sound_files.h"
#include "game/store/achievements.h"
#include "game/store/profile_io.h"
#include "game/text/fonts.h"
#include "game/text/system_language.h"
#include "game/ui/key_focus.h"
#include "platform/local_game_services.h"

namespace game {

Game::Game(engine::Runtime& runtime, GameConfig cfg,
           std::unique_ptr<platform::GameServices> game_services)
    : rt(runtime),
      config(std::move(cfg)),
      save(config.save_dir, config.seed),
      services(std::move(game_services)),
      sound(rt.audio(), profile, state) {
  if (!services)
    services = std::make_unique<platform::LocalGameServices>(
        config.save_dir / platform::LocalGameServices::kFileName);
  adverts = std::make_unique<platform::LocalAdverts>();
  social = std::make_unique<platform::LocalSocialNetwork>(config.save_dir /
                                                          platform::LocalSocialNetwork::kFileName);
  rt.set_context(this);
  rt.back_keys = {"Backspace", "Escape"};
  // Space flies the rocket like a held touch.
  rt.touch_keys = {"Space", kPadA};
  rt.on_frame_start = [this] { frame_start(); };
  replays = std::make_unique<ReplayDirector>(*this);
  rt.on_screen_enter = [this](int id) { replays->screen_entered(id); };
  rt.on_input = [this](const engine::InputEvent& e) { replays->input_applied(e); };
  // The dialogs' button speaks the player's language.
  rt.dialogs().set_ok_label([this] { return text.get("_OK"); });
}

Game::~Game() {
  rt.on_back_key = nullptr;  // the back routes reach this game
  rt.on_frame_start = nullptr;
  rt.on_screen_enter = nullptr;
  rt.on_input = nullptr;
  rt.dialogs().set_ok_label(nullptr);
  rt.set_context(nullptr);
}

void Game::read_profile() {
  game::read_profile(
      save, profile, state, [this](double language) { text.scr_translate(language); },
      config.first_run_language);
}

bool Game::write_profile() {
  return game::write_profile(save, profile);
}

bool Game::post_achievement(std::string_view variable) {
  // A replayed flight, or a test flight of the level editor, earns nothing.
  if (replays && replays->playing()) return false;
  if (in_editor_test_play(*this)) return false;
  std::string id = PostList().achievement(variable);
  if (!PostGo(save, *services, id, 100)) return false;
  posted_.push_back({rt.frame(), id});
  // The name the achievements view lists.
  if (const AchievementInfo* a = PostList().find_achievement_by_id(id))
    show_achievement_toast(*this, achievement_title(text, *a));
  return true;
}

void Game::frame_start() {
  sound.set_frame(static_cast<long>(rt.frame()));
  services->poll();
  adverts->poll();
  if (replays) replays->frame_start();
  if (rt.dialogs().open()) return;
  std::string notice;
  if (auto kept = save.take_damage_notice())
    notice = text.get("_SAVE_DAMAGED") + "#" + kept->string();
  else if (auto file = save.take_save_failure_notice())
    notice = text.get("_SAVE_FAILED") + "#" + file->string() + "#" + text.get("_SAVE_FAILED_CHECK");
  else if (auto kept_services = services->take_damage_notice())
    notice = text.get("_ACHIEVEMENTS_DAMAGED") + "#" + kept_services->string();
  if (!notice.empty()) {
    // The dialogs' own small font has no Chinese; Chinese notices take the Chinese face.
    rt.set_dialog_font(language_index(profile.Get_Pref_Language()) == kChinese ? "fnt_def_chn"
                                                                               : "fnt_def9");
    rt.dialogs().message(notice);
  }
}

std::string Game::load_content() {
  std::string error;
  for (const FontFace& face : font_table()) {
    FontFile file = locate_font(face.name);
    std::string e = file.ok() ? rt.fonts().add(std::string(face.name), file.path, face.pixel_size,
                                               face.style & kFontBold)
                              : file.error;
    if (!e.empty()) error += e + "\n";
  }
  rt.set_dialog_font("fnt_def9");
  if (rt.renderer()) {
    const int scale = engine::SpriteBank::scale_for(rt.renderer()->pixel_scale());
    std::string e = rt.sprites().load(rt.renderer()->sdl(), config.data_dir / "art", scale);
    if (!e.empty()) error += e + "\n";
  }
  SoundFiles sounds = load_sound_files(rt.audio(), config.data_dir);
  for (const std::string& p : sounds.problems) error += p + "\n";
  for (const std::string& p : text.load_translations(config.data_dir)) error += p + "\n";
  return error;
}

void Game::dump(nlohmann::json& out) const {
  out["state"] = state_to_json(state);
  out["profile"] = profile_dump(profile);
  // The logical height is not rounded; the engine's part holds the renderer's whole units.
  out["display"] = {{"en", number(state.en)}, {"boy", number(state.boy)}};
  nlohmann::json list = nlohmann::json::array();
  for (const Posted& p : posted_) list.push_back({{"frame", p.frame}, {"achievement", p.id}});
  out["posted"] = list;
  nlohmann::json sounds = nlohmann::json::array();
  for (const Sound::LogEntry& e : sound.log()) {
    nlohmann::json entry = {{"frame", e.frame}, {"op", e.op}, {"id", e.id}};
    if (e.id < 0) entry["name"] = e.name;
    sounds.push_back(entry);
  }
  out["sounds"] = sounds;
  // A long run keeps only its latest sounds; say how many came before them.
  if (sound.dropped_log() > 0) out["sounds_dropped"] = sound.dropped_log();
}

int run(const engine::Options& o) {
  GameConfig cfg;
  if (!o.data_dir.empty()) {
    // Named on the command line: that folder or nothing.
    if (!engine::holds_game_data(o.data_dir)) {
      std::fprintf(stderr, "starlane: --data-dir %s holds no game data (no art/manifest.json)\n",
                   o.data_dir.c_str());
      return 2;
    }
    cfg.data_dir = o.data_dir;
  } else {
    cfg.data_dir = engine::find_data_dir(engine::executable_dir());
  }
  cfg.save_dir = engine::find_save_dir(o.save_dir);
  cfg.display_w = o.display_w;
  cfg.display_h = o.display_h;
  // One writer at a time: a second copy of the game on the same save folder would write its
  // stale profile over the first one's progress. It says so and exits; an export only reads
  // the save file and may run beside the game.
  engine::FolderLock lock;
  if (!o.export_slot || o.import_slot) {
    long holder = 0;
    std::string error;
    if (!lock.take(cfg.save_dir, holder, error)) {
      std::string message =
          error.empty()
              ? "Starlane is already running with the save folder " + cfg.save_dir.string() +
                    (holder > 0 ? " (process " + std::to_string(holder) + ")" : "") +
                    ". Close it first: two copies would overwrite each other's progress."
              : "cannot use the save folder: " + error;
      std::fprintf(stderr, "starlane: %s\n", message.c_str());
      if (!o.headless && !o.import_slot)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Starlane", message.c_str(), nullptr);
      return error.empty() ? kExitAlreadyRunning : 1;
    }
  }
  if (lock.held()) {
    // What writers killed before their rename left behind (the save file's, the exhaust
    // styles', a replay's), and a reset that died before its new file was in place.
    engine::remove_stale_temporaries_in(cfg.save_dir);
    engine::remove_stale_temporaries_in(cfg.save_dir / "replays");
    std::error_code ec;
    std::filesystem::remove(cfg.save_dir / (std::string(save::kFileName) + ".erase"), ec);
  }
  if (o.export_slot || o.import_slot) {
    const engine::Options::SlotFile& job = o.import_slot ? *o.import_slot : *o.export_slot;
    return run_slot_command(cfg.save_dir, o.import_slot.has_value(), job.slot, job.file);
  }
  if (cfg.data_dir.empty()) {
    std::fprintf(stderr,
                 "starlane: cannot find the game data (looked in STARLANE_DATA_DIR, "
                 "share/starlane beside the program and $XDG_DATA_DIRS); install the game, "
                 "or pass --data-dir\n");
    return 2;
  }
  engine::InputScript script;
  std::string err = engine::load_input_script(o, script);
  if (!err.empty()) {
    std::fprintf(stderr, "starlane: %s\n", err.c_str());
    return 2;
  }

  // Audio starts on its own after the window (SdlMixerBackend::open): a missing sound
  // device or driver leaves the game silent, never stops it.
  // Without a graphics card, OpenGL is Mesa's software rasteriser: 60 MB of LLVM mapped in
  // and a second copy of every texture, to draw no faster than SDL's own software renderer.
  // SDL_RENDER_DRIVER in the environment still picks any renderer.
  if (!o.headless && !engine::has_graphics_device()) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    // Else SDL would draw the window's own surface through OpenGL all the same.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  // The window's class (X11) and app id (Wayland) are the desktop entry's id, so docks and
  // task bars group the window under the game's launcher. A value in the environment wins.
  // SDL reads these two from the environment only.
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
  SDL_SetHintWithPriority(SDL_HINT_APP_NAME, "Starlane", SDL_HINT_DEFAULT);
  Uint32 sdl_flags = o.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
  if (SDL_Init(sdl_flags | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "starlane: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  engine::RuntimeConfig rc;
  rc.headless = o.headless;
  // The renderer starts at the size the screen geometry will give, so that the pictures
  // loaded now are not lost to a resize.
  if (cfg.display_w > 0 && cfg.display_h > 0)
    rc.height = static_cast<int>(std::lround(logical_height(cfg.display_w, cfg.display_h)));
  // Drawn at the display's pixels, a headless frame shows what that phone would.
  if (o.headless && o.display_pixels)
    rc.pixel_scale = static_cast<double>(cfg.display_w) / rc.width;
  // Windowed play is seeded by the clock unless a seed is given; headless runs default to 1
  // so that they repeat.
  if (!o.headless) {
    int desktop_language = system_language();
    if (desktop_language >= 0) cfg.first_run_language = desktop_language;
  }
  cfg.seed =
      o.seed.value_or(o.headless ? 1 : static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
  rc.seed = cfg.seed;
  if (o.headless)
    rc.manual_clock_second = o.calendar_second.value_or(engine::SystemClock().second_of_year());
  SDL_Window* window = nullptr;
  const std::filesystem::path desktop_file = cfg.save_dir / kDesktopSettingsFile;
  engine::DesktopSettings desktop = engine::DesktopSettings::load(desktop_file);
  if (!o.headless)
    for (const std::string& problem : desktop.problems)
      std::fprintf(stderr, "starlane: %s: %s\n", desktop_file.c_str(), problem.c_str());
  // --window and --fullscreen choose for this run; what the player then does in the game
  // (resizing, F11) is remembered as always.
  if (o.window_w > 0) {
    desktop.window_w = o.window_w;
    desktop.window_h = o.window_h;
  }
  if (o.fullscreen) desktop.fullscreen = true;
  if (!o.headless) {
    // A 9:16 window that fits the desktop's usable area (or the size the player left it).
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 540, 960};
    int w = 540, h = 960;
    engine::fit_window(usable.w, usable.h, desktop.window_w, desktop.window_h, w, h);
    std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    engine::host::choose_window(w, h, flags);  // a web page's canvas
    window =
        SDL_CreateWindow("Starlane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
      std::fprintf(stderr, "starlane: cannot open a window: %s\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
    if (SDL_Surface* icon = IMG_Load((cfg.data_dir / "icons" / "starlane-64.png").c_str())) {
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    }
    if (desktop.fullscreen) engine::set_fullscreen(window, true);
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
      bool started = start(g, o.start_screen, o.start_bonus);
      auto dump = [&g](nlohmann::json& out) { g.dump(out); };
      engine::WindowHooks hooks;
      hooks.fullscreen_key = desktop.fullscreen_key;
      hooks.screenshot_key = desktop.screenshot_key;
      if (window) {
        // The player's keys; headless runs keep the defaults so that scripts replay alike.
        rt.touch_keys = {desktop.thrust_keys.begin(), desktop.thrust_keys.end()};
        rt.touch_keys.insert(kPadA);
        rt.back_keys = {desktop.back_keys.begin(), desktop.back_keys.end()};
      }
      hooks.fullscreen_changed = [&](bool on) {
        desktop.fullscreen = on;
        desktop.save(desktop_file);
      };
      hooks.resized = [&](int w, int h) {
        // The game's screen is portrait; the level editor's landscape window is its own
        // and is never remembered as the game's.
        if (rt.screen_width() > rt.screen_height()) return;
        desktop.window_w = w;
        desktop.window_h = h;
      };
      hooks.focus_lost = [&g] { on_focus_lost(g); };
      hooks.screenshot = [&g] { take_screenshot(g); };
      if (!started)
        code = 1;
      else
        code = o.headless ? engine::run_headless(rt, o, script, dump)
                          : engine::run_window(rt, window, o, script, dump, hooks);
      if (window) {
        // The window goes the moment the game ends; closing the sound device and freeing
        // the pictures come after, out of the player's sight.
        SDL_HideWindow(window);
        desktop.save(desktop_file);
        // Closing the window on the settings screens keeps what was changed there, as their
        // back button would.
        int screen = rt.screen_id();
        if (screen == kPref || screen == kInfo || screen == kLanguage || screen == kReset)
          g.write_profile();
      }
    }
  }
  if (window) SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return code;
}

}  // namespace game
