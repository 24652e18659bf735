// Atlas memory by screen: the bytes of the atlas pages in memory once a screen has drawn,
// for the menu, the galaxy map, the garage, the shop and the largest sector (its whole
// height drawn, as a flight up it shows it), at one pixel per unit (540 × 960) and with the
// sharp set on a 1080 × 2340 display. The budget is the 64 MiB of a whole process at the
// menu or in the largest sector; `budget_share` is the atlas pages' share of it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/geometry.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/level_table.h"
#include "game/store/profile_io.h"

namespace {

namespace fs = std::filesystem;
constexpr double kBudgetBytes = 64.0 * 1024 * 1024;
constexpr int kSectorCount = 261;

// The sector with the largest level record.
int largest_sector() {
  game::LevelTable table(fs::path(STARLANE_BUILD_DATA_DIR) / "levels");
  int best = 1;
  std::size_t size = 0;
  for (int n = 1; n <= kSectorCount; ++n) {
    std::size_t s = table.Levellar(n).size();
    if (s > size) {
      size = s;
      best = n;
    }
  }
  return best;
}

// A game started as a player would meet it, reaching every screen; `sharp` draws on a
// 1080 × 2340 display at its own pixels.
struct Screens {
  explicit Screens(bool sharp) {
    engine::RuntimeConfig c;
    c.manual_clock_second = 1000;
    if (sharp) {
      c.height = static_cast<int>(std::lround(game::logical_height(1080, 2340)));
      c.pixel_scale = 1080.0 / c.width;
    }
    rt = std::make_unique<engine::Runtime>(c);
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir =
        fs::temp_directory_path() / (sharp ? "starlane_atlas_bench2" : "starlane_atlas_bench");
    if (sharp) {
      cfg.display_w = 1080;
      cfg.display_h = 2340;
    }
    fs::remove_all(cfg.save_dir);
    fs::create_directories(cfg.save_dir);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
    g->profile.Set_Hero_Last_Level(kSectorCount);
    game::write_profile(g->save, g->profile);
  }
  // Enters a screen and draws its first second.
  void show(int id) {
    rt->enter_screen(id);
    for (int i = 0; i < 60; ++i) {
      rt->step();
      if (i % 10 == 0) rt->draw();
    }
  }
  // The largest sector, drawn from its bottom to its top.
  void fly_largest_sector() {
    g->profile.Set_Hero_Current_Level(largest_sector());
    show(game::kGame);
    const double top = rt->world.top, bottom = rt->world.bottom;
    for (double y = bottom - rt->view.h; y > top - rt->view.h; y -= rt->view.h / 2) {
      rt->view.y = y;
      rt->draw();
    }
  }
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

void report(benchmark::State& state, const Screens& s) {
  const double bytes = static_cast<double>(s.rt->sprites().resident_bytes());
  state.counters["atlas_MiB"] = bytes / (1024 * 1024);
  state.counters["pages"] = static_cast<double>(s.rt->sprites().resident_pages().size());
  state.counters["budget_share"] = bytes / kBudgetBytes;
}

void BM_AtlasMemory(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  const bool sharp = state.range(1) == 2;
  Screens s(sharp);
  for (auto _ : state) {
    if (screen == game::kGame) {
      s.fly_largest_sector();
    } else {
      s.show(screen);
    }
  }
  report(state, s);
  state.SetLabel(std::string(s.rt->screen_name()) + (sharp ? " 2x" : " 1x"));
}
BENCHMARK(BM_AtlasMemory)
    ->ArgsProduct({{game::kMenu, game::kMap, game::kGarage, game::kShop, game::kGame}, {1, 2}})
    ->ArgNames({"screen", "scale"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
