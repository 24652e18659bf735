// A PNG screenshot of the main menu as drawn at 540 × 960 (the file the screenshot key and
// --screenshot write), against the 16.67 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/render.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"

namespace {

// One frame at 60 per second, in nanoseconds: about 16.67 million.
constexpr double kBudgetNs = 1e9 / 60;
namespace fs = std::filesystem;

void BM_ScreenshotPng(benchmark::State& state) {
  auto rt = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
  rt->init_video();
  game::GameConfig cfg;
  cfg.data_dir = STARLANE_BUILD_DATA_DIR;
  cfg.save_dir = fs::temp_directory_path() / "starlane_screenshot_bench";
  fs::create_directories(cfg.save_dir);
  auto g = std::make_unique<game::Game>(*rt, cfg);
  g->load_content();
  game::register_screens(*g);
  rt->enter_screen(game::kInit);
  rt->enter_screen(game::kMenu);
  for (int i = 0; i < 30; ++i) rt->step();
  // Drawn once, before the timing starts: the loop neither steps nor draws, so its iterations save
  // the same picture and the drawing is not counted.
  rt->draw();
  const fs::path file = cfg.save_dir / "shot.png";
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(rt->renderer()->save_png(file));
  double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  // Mean time of one save as a fraction of a frame: 10 saves in 50 ms are 5 ms each, a share of
  // 0.3.
  state.counters["budget_share"] = ns / static_cast<double>(state.iterations()) / kBudgetNs;
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
  // The game was built on a reference to the runtime, so it is destroyed first.
  g.reset();
  rt.reset();
  fs::remove_all(cfg.save_dir);
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace
