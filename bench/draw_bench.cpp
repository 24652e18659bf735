// The software draw: one frame (update plus a software draw at 540 × 960) of the screens
// that draw the most: the largest shipped sector in flight, the cleared screen during its
// warp, the failed screen, the death shake and the galaxy map. CPU time on one thread; each
// result also reports its share of the 16.67 ms frame.
//
// BM_DrawExact_* run the same frames with the renderer's caches off (its exact path): the
// figures without the caches, for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define STARLANE_CALLGRIND 1
#endif

#include "engine/pixel_ops.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/camera.h"
#include "game/sector/hero.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/level_record.h"
#include "game/sector/sector_kinds.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"

namespace {

constexpr double kBudgetSeconds = 1.0 / 60;
[[maybe_unused]] constexpr int kCountedFrames = 10;
namespace fs = std::filesystem;

// The shipped sector with the most object records.
int largest_sector(const fs::path& levels) {
  int best = 1;
  std::size_t most = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(levels, ec)) {
    if (entry.path().extension() != ".lvl") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::size_t n = game::read_level_record(text.str()).size();
    if (n > most) {
      most = n;
      best = std::stoi(entry.path().stem().string());
    }
  }
  return best;
}

// A game with its content, drawn by the software renderer, in a save directory of its own.
struct Play {
  explicit Play(bool exact) {
    engine::RuntimeConfig c;
    c.seed = 7;
    c.manual_clock_second = 1000;
    rt = std::make_unique<engine::Runtime>(c);
    rt->init_video();
    rt->renderer()->set_exact(exact);
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = fs::temp_directory_path() / "starlane_draw_bench";
    fs::remove_all(cfg.save_dir);
    fs::create_directories(cfg.save_dir);
    if (const char* d = std::getenv("STARLANE_DRAW_DISPLAY"))
      std::sscanf(d, "%dx%d", &cfg.display_w, &cfg.display_h);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
  }
  void sector(int n) {
    g->profile.Set_Hero_Current_Level(n);
    g->profile.Set_Hero_Last_Level(std::max(n, 1));
    game::write_profile(g->save, g->profile);
    g->state.bolum_save.clear();
    rt->enter_screen(game::kGame);
    step(10);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) rt->step();
  }
  void touch(bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::Down : engine::InputEvent::Type::Up;
    e.x = 270;
    e.y = 700;
    rt->push_input(e);
  }
  bool step_until(const char* kind, int limit) {
    for (int i = 0; i < limit && !rt->first(kind); ++i) rt->step();
    return rt->first(kind) != nullptr;
  }
  // The hero burns where it stands: the death shake begins.
  bool die() {
    game::Hero* h = game::find_hero(*rt);
    if (!h) return false;
    h->burn();
    rt->step();
    return rt->first(game::kind::o_Shake) != nullptr;
  }
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class F>
void run_frames(benchmark::State& state, Play& p, const char* shot, F&& before_frame) {
  // Pictures are decoded on first use and kept at their drawn size once drawn so twice:
  // keep both out of the figure, which is what a frame costs once a screen is up.
  for (int i = 0; i < 3; ++i) {
    before_frame();
    p.rt->step();
    p.rt->draw();
  }
  // STARLANE_DRAW_SHOTS=DIR saves the first frame of each case, to compare by eye or by
  // pixels with another build's (STARLANE_DRAW_DISPLAY=WxH runs as on that display).
  if (const char* dir = std::getenv("STARLANE_DRAW_SHOTS"))
    p.rt->renderer()->save_png(fs::path(dir) / (std::string(shot) + ".png"));
#ifdef STARLANE_CALLGRIND
  // Under callgrind (started with --instr-atstart=no), the instructions of kCountedFrames
  // frames of each case are counted and dumped under the case's name: a figure that does
  // not depend on what else the machine is doing.
  if (RUNNING_ON_VALGRIND) {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < kCountedFrames; ++i) {
      before_frame();
      p.rt->step();
      p.rt->draw();
    }
    CALLGRIND_DUMP_STATS_AT(shot);
    CALLGRIND_STOP_INSTRUMENTATION;
  }
#endif
  double begin = thread_cpu_seconds();
  for (auto _ : state) {
    before_frame();
    p.rt->step();
    p.rt->draw();
  }
  double cpu = thread_cpu_seconds() - begin;
  state.counters["budget_share"] = cpu / static_cast<double>(state.iterations()) / kBudgetSeconds;
  // What the software renderer keeps of pictures: at most so far, and once the screen is up.
  state.counters["cache_peak_MiB"] =
      static_cast<double>(p.rt->renderer()->cache_peak_bytes()) / (1 << 20);
  state.counters["cache_MiB"] = static_cast<double>(p.rt->renderer()->cache_bytes()) / (1 << 20);
}

void nothing() {}

void draw_largest_sector(benchmark::State& state, bool exact) {
  Play p(exact);
  int n = largest_sector(p.g->config.data_dir / "levels");
  p.sector(n);
  // In flight: the touch held from here on, the rocket thrusting with its exhaust behind it.
  p.touch(true);
  p.step(60);
  state.counters["sector"] = n;
  state.counters["entities"] = static_cast<double>(p.rt->entities().size());
  run_frames(state, p, "largest_sector", nothing);
}

void draw_cleared(benchmark::State& state, bool exact) {
  Play p(exact);
  p.sector(1);
  p.touch(true);
  if (!p.step_until(game::kind::o_level_kac_saniye, 900)) {
    state.SkipWithError("sector 1 was not cleared");
    return;
  }
  p.touch(false);
  p.step(180);  // the panel is up and the warp has stretched the stars nineteen-fold
  run_frames(state, p, "cleared", nothing);
}

void draw_failed(benchmark::State& state, bool exact) {
  Play p(exact);
  p.sector(largest_sector(p.g->config.data_dir / "levels"));
  if (!p.die() || !p.step_until(game::kind::o_level_failed, 300)) {
    state.SkipWithError("the failed screen did not open");
    return;
  }
  p.step(30);
  run_frames(state, p, "failed", nothing);
}

void draw_death_shake(benchmark::State& state, bool exact) {
  Play p(exact);
  p.sector(largest_sector(p.g->config.data_dir / "levels"));
  if (!p.die()) {
    state.SkipWithError("the death shake did not start");
    return;
  }
  // Every measured frame is a shake frame: the shake is held on, and the view it wanders
  // from is put back now and then so that it stays over the sector.
  run_frames(state, p, "death_shake", [&] {
    auto* shake = dynamic_cast<game::Shake*>(p.rt->first(game::kind::o_Shake));
    if (shake && shake->alarm[0] < 3) {
      shake->alarm[0] = 20;
      p.rt->view.x = shake->view_x;
      p.rt->view.y = shake->view_y;
    }
  });
}

// A player half way up the map: sectors 1 to 39 cleared with three stars.
void draw_map(benchmark::State& state, bool exact) {
  Play p(exact);
  p.g->profile.Set_Hero_Last_Level(40);
  p.g->profile.Set_Hero_Current_Level(40);
  game::write_profile(p.g->save, p.g->profile);
  p.g->save.access([](game::SaveAccess& a) {
    for (int s = 1; s < 40; ++s) {
      a.write_number(game::save::kLevelYildiz, std::to_string(s), 3);
      a.write_number(game::save::kLevelPlaket, std::to_string(s), s % 4 == 0 ? 2 : 3);
    }
  });
  p.rt->enter_screen(game::kMap);
  p.step(3);
  run_frames(state, p, "map", nothing);
}

// The draw alone of the largest sector in flight (no update), beside the machine's limit
// below: starlane_bench_report gives their ratio, both measured in the same run.
void BM_DrawOnlyLargestSector(benchmark::State& state) {
  Play p(false);
  p.sector(largest_sector(p.g->config.data_dir / "levels"));
  p.touch(true);
  p.step(60);
  for (int i = 0; i < 3; ++i) p.rt->draw();
  double begin = thread_cpu_seconds();
  for (auto _ : state) p.rt->draw();
  double cpu = thread_cpu_seconds() - begin;
  state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawOnlyLargestSector)->Unit(benchmark::kMillisecond);

// The machine's limit for a frame of the software renderer: one alpha blend of a whole
// 540 × 960 frame over another, then one copy of it (what showing a frame costs).
void BM_DrawLimit(benchmark::State& state) {
  constexpr std::size_t kPixels = 540 * 960;
  std::vector<Uint32> over(kPixels), screen(kPixels), shown(kPixels);
  for (std::size_t i = 0; i < kPixels; ++i) {
    // A half-covering picture of every alpha, over an opaque screen.
    over[i] = (static_cast<Uint32>(i * 7 % 256) << 24) | static_cast<Uint32>(i * 2654435761u >> 8);
    screen[i] = 0xFF000000u | static_cast<Uint32>(i * 40503u);
  }
  double begin = thread_cpu_seconds();
  for (auto _ : state) {
    for (std::size_t y = 0; y < 960; ++y)
      engine::pixels::blend_row(screen.data() + y * 540, over.data() + y * 540, 540);
    std::copy(screen.begin(), screen.end(), shown.begin());
    benchmark::DoNotOptimize(shown.data());
    benchmark::ClobberMemory();
  }
  double cpu = thread_cpu_seconds() - begin;
  state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawLimit)->Unit(benchmark::kMillisecond);

// Each case twice: BM_Draw_* with the renderer's caches, BM_DrawExact_* without.
const bool registered = [] {
  struct Case {
    const char* name;
    void (*run)(benchmark::State&, bool);
  };
  const Case cases[] = {{"LargestSector", draw_largest_sector},
                        {"Cleared", draw_cleared},
                        {"Failed", draw_failed},
                        {"DeathShake", draw_death_shake},
                        {"Map", draw_map}};
  for (bool exact : {false, true})
    for (const Case& c : cases)
      benchmark::RegisterBenchmark(
          ((exact ? "BM_DrawExact_" : "BM_Draw_") + std::string(c.name)).c_str(),
          [run = c.run, exact](benchmark::State& s) { run(s, exact); })
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
