// Building a sector: the loader takes the level record and creates every entity with its
// body, in the frame the screen is entered. Measured on the largest sector we ship and on a
// generated record of 400 objects; each result reports its share of the 16.67 ms budget.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_records.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/level_record.h"
#include "game/sector/level_table.h"

namespace {

constexpr double kBudgetNs = 1e9 / 60;
namespace fs = std::filesystem;

// The largest level record of the level table.
std::string largest_record() {
  game::LevelTable table(fs::path(STARLANE_BUILD_DATA_DIR) / "levels");
  std::string best;
  for (int n = 1; n <= 261; ++n) {
    std::string r = table.Levellar(n);
    if (r.size() > best.size()) best = r;
  }
  return best;
}

// 400 objects of every family: moving rocks, ice, ring pieces, metal, hazards, slime,
// mines, stations, arrows, boosters, stars and coins, on the 64-unit grid.
std::string generated_record() {
  static const char* kKinds[] = {"o_3",   "o_4",   "o_5",   "o_6",   "o_7",   "o_8",   "o_041",
                                 "o_042", "o_104", "o_123", "o_100", "o_101", "o_119", "o_121",
                                 "o_15",  "o_11",  "o_22",  "o_26",  "o_30",  "o_200"};
  std::vector<game::ObjectRecord> recs;
  auto add = [&](const std::string& kind, double x, double y, const std::string& path) {
    recs.push_back(bench::object(kind, x, y, path));
  };

  add("o_20", 256, 7000, "");
  add("o_21", 256, 64, "");
  for (int i = 0; i < 400; ++i) {
    double x = 64.0 * (i % 20) * 4, y = 64.0 * (i / 20) * 5 + 128;
    add(kKinds[i % 20], x, y, std::to_string(i % 30));
  }
  return game::write_level_record(recs);
}

struct Bench {
  Bench() {
    engine::RuntimeConfig c;
    rt = std::make_unique<engine::Runtime>(c);
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = fs::temp_directory_path() / "starlane_sector_bench";
    fs::create_directories(cfg.save_dir);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
  }
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

void build(benchmark::State& state, const std::string& record) {
  Bench b;
  std::size_t objects = game::read_level_record(record).size();
  // Each iteration leaves the sector built by the one before, as a retry does.
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    b.g->state.bolum_save = record;  // the loader builds from the snapshot and consumes it
    b.rt->enter_screen(game::kGame);
    benchmark::DoNotOptimize(b.rt->entities().size());
  }
  double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["entities"] = static_cast<double>(b.rt->entities().size());
  state.counters["budget_share"] = ns / static_cast<double>(state.iterations()) / kBudgetNs;
}

void BM_BuildLargestSector(benchmark::State& state) {
  build(state, largest_record());
}
BENCHMARK(BM_BuildLargestSector)->Unit(benchmark::kMillisecond);

void BM_BuildGenerated400(benchmark::State& state) {
  build(state, generated_record());
}
BENCHMARK(BM_BuildGenerated400)->Unit(benchmark::kMillisecond);

}  // namespace
