// The sector loader: the input is taken as a station snapshot, the sector is built from it
// and a few frames are played with the rocket thrusting. Nothing may crash or abort, and
// the hero and the camera stay finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/dialogs.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/hero.h"

namespace {

struct World {
  World() {
    save = std::filesystem::temp_directory_path() /
           ("starlane_fuzz_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(save);
    engine::RuntimeConfig c;
    c.headless = true;
    c.manual_clock_second = 1000;
    rt = std::make_unique<engine::Runtime>(c);
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = save;
    g = std::make_unique<game::Game>(*rt, cfg);
    game::register_screens(*g);
    game::start(*g, game::kMenu);
  }
  ~World() {
    g.reset();
    rt.reset();
    std::error_code ec;
    std::filesystem::remove_all(save, ec);
  }
  std::filesystem::path save;
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World w;
  std::string record(reinterpret_cast<const char*>(data), size);
  if (record.empty()) record = "o_20|100|100";
  w.g->state.bolum_save = record;
  w.rt->enter_screen(game::kGame);
  engine::InputEvent down;
  down.type = engine::InputEvent::Type::Down;
  down.x = 270;
  down.y = 700;
  w.rt->push_input(down);
  for (int f = 0; f < 4; ++f) w.rt->step();
  if (game::Hero* h = game::find_hero(*w.rt)) {
    engine::Vec2 p = h->position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
  }
  if (!std::isfinite(w.rt->view.x) || !std::isfinite(w.rt->view.y)) std::abort();
  engine::InputEvent up;
  up.type = engine::InputEvent::Type::Up;
  w.rt->push_input(up);
  w.rt->step();
  w.rt->dialogs().cancel();
  w.g->state.son_ss_x = w.g->state.son_ss_y = 0;
  return 0;
}
