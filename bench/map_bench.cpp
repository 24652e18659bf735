// The galaxy map: building it (every entity of the layout, the results read from the save
// file, and the two frames in which the nodes take their results and states), and one frame
// of it, update only and update plus a software draw at 540 × 960, with the 50 flying
// decorations on. Each result reports its share of the 16.67 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/store/profile_io.h"

namespace {

constexpr double kBudgetNs = 1e9 / 60;
namespace fs = std::filesystem;

// A player half way up the map: sectors 1 to 39 cleared with three stars, gold on most.
struct MapBench {
  MapBench() {
    engine::RuntimeConfig c;
    c.manual_clock_second = 1000;
    rt = std::make_unique<engine::Runtime>(c);
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = fs::temp_directory_path() / "starlane_map_bench";
    fs::remove_all(cfg.save_dir);
    fs::create_directories(cfg.save_dir);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
    g->profile.Set_Hero_Last_Level(40);
    g->profile.Set_Hero_Current_Level(40);
    game::write_profile(g->save, g->profile);
    g->save.access([](game::SaveAccess& a) {
      for (int s = 1; s < 40; ++s) {
        a.write_number(game::save::kLevelYildiz, std::to_string(s), 3);
        a.write_number(game::save::kLevelPlaket, std::to_string(s), s % 4 == 0 ? 2 : 3);
      }
    });
  }
  void enter() {
    rt->enter_screen(game::kMap);
    for (int i = 0; i < 3; ++i) rt->step();
  }
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

template <class F>
void run(benchmark::State& state, F&& body) {
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  state.counters["budget_share"] = ns / static_cast<double>(state.iterations()) / kBudgetNs;
}

void BM_MapBuild(benchmark::State& state) {
  MapBench b;
  b.enter();  // the first visit writes the bonus countdowns; later entries only read
  run(state, [&] {
    b.enter();
    benchmark::DoNotOptimize(b.rt->entities().size());
  });
  state.counters["entities"] = static_cast<double>(b.rt->entities().size());
}
BENCHMARK(BM_MapBuild)->Unit(benchmark::kMillisecond);

void BM_MapFrameUpdate(benchmark::State& state) {
  MapBench b;
  b.enter();
  run(state, [&] { b.rt->step(); });
}
BENCHMARK(BM_MapFrameUpdate)->Unit(benchmark::kMillisecond);

void BM_MapFrameUpdateAndDraw(benchmark::State& state) {
  MapBench b;
  b.enter();
  b.rt->draw();  // pictures are decoded on first use, once per process
  run(state, [&] {
    b.rt->step();
    b.rt->draw();
  });
}
BENCHMARK(BM_MapFrameUpdateAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
