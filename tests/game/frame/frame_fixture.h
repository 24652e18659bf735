#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/geometry.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/store/temp_dir.h"

namespace test {

// A whole game on a temporary save directory, stepped frame by frame with touches and keys.
// Its pictures are plain rectangles of known sizes, so touch areas do not depend on the art.
class FrameGame {
 public:
  explicit FrameGame(const std::filesystem::path& save_dir, int display_w = 0, int display_h = 0,
                     std::optional<int> start_screen = std::nullopt) {
    engine::RuntimeConfig rc;
    rc.headless = true;
    if (display_w > 0)
      rc.height = static_cast<int>(std::lround(game::logical_height(display_w, display_h)));
    rt = std::make_unique<engine::Runtime>(rc);
    rt->init_video();
    add_pictures();
    game::GameConfig cfg;
    cfg.save_dir = save_dir;
    cfg.display_w = display_w;
    cfg.display_h = display_h;
    g = std::make_unique<game::Game>(*rt, cfg);
    game::register_screens(*g);
    game::start(*g, start_screen);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->step();
  }
  // Steps until the screen is `id` (at most `limit` frames); returns the frames it took.
  int until_screen(int id, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (rt->screen_id() == id) return i;
      rt->step();
    }
    return rt->screen_id() == id ? limit : -1;
  }
  void down(double x, double y) { push(engine::InputEvent::Type::Down, x, y); }
  void move(double x, double y) { push(engine::InputEvent::Type::Move, x, y); }
  void up() { push(engine::InputEvent::Type::Up, 0, 0); }
  void key(const std::string& name, bool is_down) {
    engine::InputEvent e;
    e.type = is_down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.text = name;
    rt->push_input(e);
  }
  // A back key press and release in one frame.
  void back(const std::string& name = "Escape") {
    key(name, true);
    key(name, false);
    step();
  }
  // A tap: pressed one frame, released the next.
  void tap(double x, double y) {
    down(x, y);
    step();
    up();
    step();
  }
  engine::Entity* first(const std::string& kind) const { return rt->first(kind); }
  int screen() const { return rt->screen_id(); }

  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;

 private:
  void push(engine::InputEvent::Type type, double x, double y) {
    engine::InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    rt->push_input(e);
  }
  void picture(const std::string& name, int w, int h, int frames = 1) {
    SDL_Texture* tex = SDL_CreateTexture(rt->renderer()->sdl(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, w * frames, h);
    rt->sprites().add(name, tex, w, h, frames, w / 2.0, h / 2.0);
  }
  void add_pictures() {
    picture("o_brindlewick", 300, 200, 30);
    picture("o_loading_anim", 64, 64);
    picture("s_geri", 64, 64);
    picture("o_play_idle", 220, 90, 4);
    picture("o_play_basildi", 220, 90, 4);
    picture("o_play_play", 220, 90, 4);
    picture("o_Buyuk_Ship", 120, 170, 16);
    for (const char* b : {"o_pref", "o_shoppingcart", "o_MapM", "o_score", "o_leaderboard"})
      picture(b, 80, 80);
    picture("o_menu_goktasi", 80, 80, 3);
    picture("o_menu_spacestation", 120, 90, 8);
    picture("o_menu_dunya", 150, 150, 32);
    picture("o_donen_goktaslari", 400, 400);
  }
};

}  // namespace test
