// One frame of a sector full of hazards, slime, rocks and ice, compound rocks, mines, stars
// and coins: 400 objects on the 64-unit grid, most following paths, the hazards cycling and
// humming, a row of mines going off. Update only, and update plus a software draw at
// 540 × 960. Each result reports its share of the 16.67 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_records.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/hero.h"
#include "game/sector/level_record.h"
#include "game/sector/objects/mine.h"

namespace {

constexpr double kBudgetNs = 1e9 / 60;
namespace fs = std::filesystem;

std::string objects_record(int count = 380) {
  static const char* kKinds[] = {"o_3",   "o_4",   "o_5",   "o_6",   "o_7",   "o_8",   "o_3",
                                 "o_5",   "o_100", "o_101", "o_102", "o_122", "o_119", "o_120",
                                 "o_121", "o_121", "o_19",  "o_30",  "o_30",  "o_104"};
  std::vector<game::ObjectRecord> recs;
  auto add = [&](const std::string& kind, double x, double y, const std::string& path,
                 double frame) { recs.push_back(bench::object(kind, x, y, path, frame)); };

  add("o_20", 256, 7000, "", 0);
  add("o_21", 256, 64, "", 0);
  for (int i = 0; i < count; ++i) {
    double x = 64.0 * (i % 20) * 4, y = 64.0 * (i / 20) * 5 + 128;
    // Every other rock is ice.
    add(kKinds[i % 20], x, y, std::to_string(i % 30), (i % 20 == 6 || i % 20 == 7) ? 1 : 0);
  }
  for (const char* c : {"o_1", "o_2", "o_9", "o_10"}) add(c, 2400, 3000, "24", 0);
  for (int k = 0; k < 16; ++k) add("o_121", 2800, 1000 + 64.0 * k, "24", 0);
  return game::write_level_record(recs);
}

struct Sector {
  explicit Sector(bool full = true, int count = 380) {
    rt = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = fs::temp_directory_path() / "starlane_objects_bench";
    fs::create_directories(cfg.save_dir);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
    g->state.bolum_save = full ? objects_record(count)
                               : "o_20|256|7000|0|0||0|2|4|0|256|7000|0|0|0|0|240|0#"
                                 "o_21|256|64|0|0||0|2|4|0|256|64|0|0|0|0|240|0";
    rt->enter_screen(game::kGame);
    // The hero parked among the hazards, so that they hum; a row of mines set off.
    if (game::Hero* h = game::find_hero(*rt)) h->move_to(1280, 2500);
    for (engine::Entity* e : rt->all("o_121"))
      if (e->x == 2800 && e->y == 1000) dynamic_cast<game::Mine*>(e)->set_off(1);
    for (int i = 0; i < 10; ++i) rt->step();
  }
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

template <class F>
void run_frames(benchmark::State& state, Sector& s, F&& frame) {
  s.rt->draw();  // atlases are decoded the first time they are drawn: keep that out of the figure
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  state.counters["entities"] = static_cast<double>(s.rt->entities().size());
  state.counters["budget_share"] = ns / static_cast<double>(state.iterations()) / kBudgetNs;
}

void BM_ObjectsFrameUpdate(benchmark::State& state) {
  Sector s;
  run_frames(state, s, [&] { s.rt->step(); });
}
BENCHMARK(BM_ObjectsFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_ObjectsFrameUpdateAndDraw(benchmark::State& state) {
  Sector s;
  run_frames(state, s, [&] {
    s.rt->step();
    s.rt->draw();
  });
}
BENCHMARK(BM_ObjectsFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// 1600 objects and no hero (gone in the frame it died, or never placed): every object that
// looks for the hero must not search the whole sector for it.
void BM_ObjectsFrameUpdateWithoutHero1600(benchmark::State& state) {
  Sector s(true, 1580);
  if (game::Hero* h = game::find_hero(*s.rt)) h->destroy();
  s.rt->step();
  run_frames(state, s, [&] { s.rt->step(); });
  state.counters["hero"] = game::find_hero(*s.rt) ? 1 : 0;
}
BENCHMARK(BM_ObjectsFrameUpdateWithoutHero1600)->Unit(benchmark::kMicrosecond);

// The same frame of an empty sector (the hero, the backdrop, the camera): what the objects
// add is the difference.
void BM_EmptySectorFrameUpdateAndDraw(benchmark::State& state) {
  Sector s(false);
  run_frames(state, s, [&] {
    s.rt->step();
    s.rt->draw();
  });
}
BENCHMARK(BM_EmptySectorFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
