// One frame of a sector in which the rocket thrusts all the time, so that its exhaust (the
// smoke trail and the nozzle's flame) is at its fullest, for each of a few fuels: update plus
// a software draw at 540 × 960. Each result reports its share of the 16.67 ms budget and the
// particles in flight; BM_EmptySectorFrameUpdateAndDraw is the same frame without thrust.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/input.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/hero.h"

namespace {

constexpr double kBudgetNs = 1e9 / 60;
namespace fs = std::filesystem;

struct ThrustingSector {
  explicit ThrustingSector(int fuel) {
    rt = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = fs::temp_directory_path() / "starlane_exhaust_bench";
    fs::create_directories(cfg.save_dir);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    g->profile.Set_Hero_Fuel_Type(fuel);
    game::register_screens(*g);
    g->state.bolum_save =
        "o_20|256|90000|0|0||0|2|4|0|256|90000|0|0|0|0|240|0#"
        "o_21|256|64|0|0||0|2|4|0|256|64|0|0|0|0|240|0";
    rt->enter_screen(game::kGame);
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::Down;
    down.x = 270;
    down.y = 700;
    rt->push_input(down);
    // Long enough for the trail to fill: the oldest puffs live 80 frames.
    for (int i = 0; i < 120; ++i) frame();
  }
  void frame() {
    // Back to the start now and then, so that the rocket never reaches the exit.
    if (game::Hero* h = game::find_hero(*rt); h && h->position().y < 20000) h->move_to(256, 90000);
    rt->step();
  }
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

void BM_ThrustingRocketFrameUpdateAndDraw(benchmark::State& state) {
  ThrustingSector s(static_cast<int>(state.range(0)));
  s.rt->draw();  // atlases are decoded the first time they are drawn
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    s.frame();
    s.rt->draw();
  }
  double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  state.counters["particles"] = static_cast<double>(s.rt->particles().particle_count());
  state.counters["budget_share"] = ns / static_cast<double>(state.iterations()) / kBudgetNs;
}
// The default smoke, a large sphere fuel, a fuel of rings and a fuel of streaks.
BENCHMARK(BM_ThrustingRocketFrameUpdateAndDraw)
    ->Arg(0)
    ->Arg(26)
    ->Arg(29)
    ->Arg(57)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
