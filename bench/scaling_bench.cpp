// How a frame's cost grows with the objects of a sector, from 100 to the loader's 5000, laid
// out tall (a column eight objects wide) or wide (a row eight objects deep), the rocket
// parked at one end: what is on the screen stays the same, so drawing should cost the same
// at every size and the update grow no faster than the objects. BM_Scaling* report the
// update and the draw apart (update_us, draw_us); starlane_bench_report fits the growth
// exponent over the sizes. BM_ScalingBuild5000 is the first build of the largest sector
// the loader takes, which must fit in a frame.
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

namespace {

namespace fs = std::filesystem;
constexpr double kBudgetNs = 1e9 / 60;

// `count` objects of every common kind, most following paths, on a 128-unit grid eight
// wide (tall) or eight deep (wide), the hero and the exit beyond the first row.
std::string scaling_record(int count, bool tall) {
  static const char* kKinds[] = {"o_3",  "o_4",   "o_5",   "o_6",   "o_7",   "o_8",  "o_3",
                                 "o_5",  "o_100", "o_101", "o_102", "o_122", "o_19", "o_30",
                                 "o_30", "o_104", "o_15",  "o_17",  "o_18",  "o_1"};
  std::vector<game::ObjectRecord> recs;
  recs.push_back(bench::object("o_20", 256, 400, ""));
  recs.push_back(bench::object("o_21", 256, 200, ""));
  for (int i = 0; i < count; ++i) {
    const int across = i % 8, along = i / 8;
    const double x = tall ? 64 + 128.0 * across : 64 + 128.0 * along;
    const double y = tall ? 1400 + 128.0 * along : 1400 + 128.0 * across;
    recs.push_back(bench::object(kKinds[i % 20], x, y, std::to_string(i % 30),
                                 (i % 20 == 6 || i % 20 == 7) ? 1 : 0));
  }
  return game::write_level_record(recs);
}

struct Sector {
  Sector(int count, bool tall) {
    rt = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = fs::temp_directory_path() / "starlane_scaling_bench";
    fs::create_directories(cfg.save_dir);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
    record = scaling_record(count, tall);
  }
  void build() {
    g->state.bolum_save = record;
    rt->enter_screen(game::kGame);
  }
  std::string record;
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

void scaling(benchmark::State& state, bool tall) {
  const int count = static_cast<int>(state.range(0));
  Sector s(count, tall);
  s.build();
  // Past the loader's frame, the pictures decoded and kept: a frame of play.
  for (int i = 0; i < 10; ++i) {
    s.rt->step();
    s.rt->draw();
  }
  using clock = std::chrono::steady_clock;
  clock::duration update{}, draw{};
  for (auto _ : state) {
    auto t0 = clock::now();
    s.rt->step();
    auto t1 = clock::now();
    s.rt->draw();
    auto t2 = clock::now();
    update += t1 - t0;
    draw += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  auto us = [n](clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / n;
  };
  state.counters["objects"] = count;
  state.counters["entities"] = static_cast<double>(s.rt->entities().size());
  state.counters["update_us"] = us(update);
  state.counters["draw_us"] = us(draw);
  state.counters["budget_share"] = (us(update) + us(draw)) * 1e3 / kBudgetNs;
}

void BM_ScalingTall(benchmark::State& state) {
  scaling(state, true);
}
void BM_ScalingWide(benchmark::State& state) {
  scaling(state, false);
}
BENCHMARK(BM_ScalingTall)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Arg(3200)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScalingWide)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Arg(3200)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

// The loader's frame of 5000 objects: building them and their first step, each time in a
// game of its own (the first build, not a rebuild).
void BM_ScalingBuild5000(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Sector>(5000, true);
    state.ResumeTiming();
    s->build();
    s->rt->step();
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScalingBuild5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
