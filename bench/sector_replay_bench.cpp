// The largest shipped sector while it is played, not only parked: the level bot's script of
// the sector with the most object records (tests/data/sector/sector_NNN.txt) is replayed
// from the start to the cleared panel, every frame updated and drawn by the software
// renderer at 540 × 960, as the replay tests and the harness play it.
//
//   BM_ReplayLargestSector_Build   entering the sector screen from the level table (the
//                                  loader, every entity and body, the HUD); budget_share is
//                                  its share of one 16.67 ms frame.
//   BM_ReplayLargestSector_Frames  one iteration is one whole replay. mean_ms and worst_ms
//                                  are the frame times (update and draw, thread CPU time)
//                                  and worst_frame where the worst came; warm_worst_ms is
//                                  the worst after the first ten frames (which decode the
//                                  pictures), budget_share its share of 16.67 ms;
//                                  rss_peak_MiB is the most resident memory the process held
//                                  during the replay (sampled every 30 frames), its share of
//                                  the 64 MiB budget memory_share. Run it alone
//                                  (--benchmark_filter=Replay) for a memory figure of its own.
//   BM_ReplayLargestSector_Window  the game itself in a 540 × 960 window (it needs a display:
//                                  scripts/bench.sh gives it one) replaying the script to the
//                                  cleared panel: peak_MiB is its peak resident memory as the
//                                  game's --probe reports it, memory_share its share of
//                                  64 MiB. The game binary is the one beside the build's data.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/desktop_settings.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "game/frame/desktop.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/level_record.h"
#include "game/sector/level_table.h"
#include "game/store/profile.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr double kMemoryBudgetMiB = 64;

fs::path scripts_dir() {
  return fs::path(__FILE__).parent_path().parent_path() / "tests" / "data" / "sector";
}

fs::path script_of(int sector) {
  char name[32];
  std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  return scripts_dir() / name;
}

// The regular or bonus sector with the most object records that has a recorded script.
int largest_scripted_sector() {
  game::LevelTable table(fs::path(STARLANE_BUILD_DATA_DIR) / "levels");
  int best = 0;
  std::size_t most = 0;
  for (int n = 1; n <= 261; ++n) {
    if (!fs::exists(script_of(n))) continue;
    std::size_t objects = game::read_level_record(table.Levellar(n)).size();
    if (objects > most) {
      most = objects;
      best = n;
    }
  }
  return best;
}

struct Touch {
  long frame;
  bool down;
};

std::vector<Touch> read_script(const fs::path& file) {
  std::vector<Touch> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    long f = 0;
    std::string what;
    if (!(s >> f >> what)) continue;
    if (what == "down" || what == "up") out.push_back({f, what == "down"});
  }
  return out;
}

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double resident_mib() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      in >> kib;
      return kib / 1024;
    }
    std::getline(in, key);
  }
  return 0;
}

// A game with its content at `sector`, drawn by the software renderer, in a save folder of
// its own.
struct Play {
  explicit Play(int sector) {
    engine::RuntimeConfig c;
    c.headless = true;
    c.seed = 1;
    rt = std::make_unique<engine::Runtime>(c);
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = fs::temp_directory_path() / "starlane_replay_bench";
    fs::remove_all(cfg.save_dir);
    fs::create_directories(cfg.save_dir);
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    g->profile.Set_Hero_Current_Level(sector);
    g->profile.Set_Hero_Last_Level(sector);
    game::write_profile(g->save, g->profile);
    game::register_screens(*g);
    rt->enter_screen(game::kInit);
  }
  void enter() {
    g->state.bolum_save.clear();
    rt->enter_screen(game::kGame);
  }
  void touch(bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::Down : engine::InputEvent::Type::Up;
    e.x = 270;
    e.y = 700;
    rt->push_input(e);
  }
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

void BM_ReplayLargestSector_Build(benchmark::State& state) {
  int sector = largest_scripted_sector();
  if (sector == 0) {
    state.SkipWithError("no sector has a script");
    return;
  }
  Play p(sector);
  double total = 0;
  for (auto _ : state) {
    double begin = thread_cpu_ms();
    p.enter();
    total += thread_cpu_ms() - begin;
    benchmark::DoNotOptimize(p.rt->entities().size());
  }
  state.counters["sector"] = sector;
  state.counters["entities"] = static_cast<double>(p.rt->entities().size());
  state.counters["build_ms"] = total / static_cast<double>(state.iterations());
  state.counters["budget_share"] = total / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
BENCHMARK(BM_ReplayLargestSector_Build)->Unit(benchmark::kMillisecond);

void BM_ReplayLargestSector_Frames(benchmark::State& state) {
  int sector = largest_scripted_sector();
  if (sector == 0) {
    state.SkipWithError("no sector has a script");
    return;
  }
  std::vector<Touch> script = read_script(script_of(sector));
  long last = script.empty() ? 0 : script.back().frame;
  double sum = 0, worst = 0, warm_worst = 0, peak = 0;
  long frames = 0, worst_frame = 0, warm_worst_frame = 0;
  bool cleared = true;
  for (auto _ : state) {
    Play p(sector);
    p.enter();
    std::size_t next = 0;
    // On to the cleared panel's count-up, two seconds past the script's last touch.
    for (long f = 0; f <= last + 120; ++f) {
      while (next < script.size() && script[next].frame <= f) p.touch(script[next++].down);
      double begin = thread_cpu_ms();
      p.rt->step();
      p.rt->draw();
      double ms = thread_cpu_ms() - begin;
      sum += ms;
      if (ms > worst) {
        worst = ms;
        worst_frame = f;
      }
      // Pictures are decoded on first use: the frames after the first ten show what the
      // sector itself costs.
      if (f >= 10 && ms > warm_worst) {
        warm_worst = ms;
        warm_worst_frame = f;
      }
      ++frames;
      if (f % 30 == 0) peak = std::max(peak, resident_mib());
    }
    peak = std::max(peak, resident_mib());
    cleared = cleared && p.rt->first("o_complete") != nullptr;
  }
  if (!cleared) state.SkipWithError("the script did not clear the sector");
  state.counters["sector"] = sector;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["mean_ms"] = sum / static_cast<double>(frames);
  state.counters["worst_ms"] = worst;
  state.counters["worst_frame"] = static_cast<double>(worst_frame);
  state.counters["warm_worst_ms"] = warm_worst;
  state.counters["warm_worst_frame"] = static_cast<double>(warm_worst_frame);
  state.counters["last_touch"] = static_cast<double>(last);
  state.counters["budget_share"] = warm_worst / kFrameBudgetMs;
  state.counters["rss_peak_MiB"] = peak;
  state.counters["memory_share"] = peak / kMemoryBudgetMiB;
}
BENCHMARK(BM_ReplayLargestSector_Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

// Runs a program to its end; its exit code, or -1.
int run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ReplayLargestSector_Window(benchmark::State& state) {
  int sector = largest_scripted_sector();
  fs::path game = fs::path(STARLANE_BUILD_DATA_DIR).parent_path() / "starlane";
  if (sector == 0 || !fs::exists(game) || !std::getenv("DISPLAY")) {
    state.SkipWithError("needs a scripted sector, the game binary and a display");
    return;
  }
  std::vector<Touch> script = read_script(script_of(sector));
  long frames = (script.empty() ? 0 : script.back().frame) + 120;
  fs::path dir = fs::temp_directory_path() / "starlane_replay_window_bench";
  double peak = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    {
      game::Profile profile;
      profile.daha_once_calistimi = 1;  // no intro
      profile.Set_Hero_Current_Level(sector);
      game::SaveFile save(dir / "save", 1);
      game::write_profile(save, profile);
      engine::DesktopSettings desktop;
      desktop.window_w = 540;
      desktop.window_h = 960;
      desktop.save(dir / "save" / game::kDesktopSettingsFile);
    }
    fs::path probe = dir / "probe.json";
    int rc = run({game.string(), "--save-dir", (dir / "save").string(), "--start-screen",
                  std::to_string(game::kGame), "--input", script_of(sector).string(), "--frames",
                  std::to_string(frames), "--probe", probe.string()});
    std::ifstream in(probe);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (rc != 0 || !j.is_object()) {
      state.SkipWithError("the game did not run");
      return;
    }
    peak = std::max(peak, j["peak_kb"].get<double>() / 1024);
  }
  fs::remove_all(dir);
  state.counters["sector"] = sector;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["peak_MiB"] = peak;
  state.counters["memory_share"] = peak / kMemoryBudgetMiB;
}
BENCHMARK(BM_ReplayLargestSector_Window)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
