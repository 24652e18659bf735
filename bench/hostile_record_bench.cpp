// One frame of a sector built from a hostile record: a thousand copies of one rock on one
// spot (a 53 KB record), and a hundred rocks with every number at 1e308. Checked records
// keep one of the copies and hold the extremes to their ranges, so both cost about what an
// empty sector costs. Each result reports its share of the 16.67 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"

namespace {

constexpr double kBudgetNs = 1e9 / 60;
namespace fs = std::filesystem;

const std::string kHero = "o_20|256|900|0|0||0|2|2|0|256|900|0|0|0|0|240|0";
const std::string kExit = "o_21|256|64|0|0||0|2|2|0|256|64|0|0|0|0|240|0";

std::string copies_record() {
  std::string r = kHero + "#" + kExit;
  for (int i = 0; i < 1000; ++i) r += "#o_4|300|500|0|0||0|2|2|0|300|500|0|0|0|0|240|0";
  return r;
}

std::string extremes_record() {
  std::string r = kHero + "#" + kExit;
  for (int i = 0; i < 100; ++i)
    r += "#o_4|" + std::to_string(100 + 3 * i) +
         "|500|1e308|-1e308||1e308|1e308|1e308|1e308|0|0|0|0|0|0|240|0";
  return r;
}

void run(benchmark::State& state, const std::string& record) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  game::GameConfig cfg;
  cfg.data_dir = STARLANE_BUILD_DATA_DIR;
  cfg.save_dir = fs::temp_directory_path() / "starlane_hostile_bench";
  fs::create_directories(cfg.save_dir);
  game::Game g(rt, cfg);
  game::register_screens(g);
  g.state.bolum_save = record;
  rt.enter_screen(game::kGame);
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) rt.step();
  double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  state.counters["entities"] = static_cast<double>(rt.entities().size());
  state.counters["budget_share"] = ns / static_cast<double>(state.iterations()) / kBudgetNs;
}

void BM_FrameOfAThousandCopiesOnOneSpot(benchmark::State& state) {
  run(state, copies_record());
}
BENCHMARK(BM_FrameOfAThousandCopiesOnOneSpot)->Unit(benchmark::kMicrosecond);

void BM_FrameOfAHundredExtremeRocks(benchmark::State& state) {
  run(state, extremes_record());
}
BENCHMARK(BM_FrameOfAHundredExtremeRocks)->Unit(benchmark::kMicrosecond);

}  // namespace
