// starlane_bench_report [--runs N] [--quick] [--keep]
//
// Prints every performance figure of the game as a ratio to its budget, in one table:
//   - peak resident memory (VmHWM) of the windowed game with sound, at the main menu and in
//     the largest sector, in a 540 × 960 window against 64 MiB, and beside it the same in a
//     1080 × 1920 window, which draws the sharp pictures;
//   - the time from launch to the first windowed frame, against 250 ms (the median of N runs);
//   - the Google Benchmark cases of starlane_bench: building a 400-object sector against
//     1 ms, every frame figure against the 16.67 ms frame;
//   - without --quick, and when valgrind is installed, the instructions per frame of the
//     software draw cases, counted by callgrind: figures that do not move with the load.
// It needs a display (scripts/bench.sh starts Xvfb) and a sound driver; with no sound card,
// SDL_AUDIODRIVER=dummy mixes into nothing but loads and plays everything as a card would.
// The game runs as a child process with --probe, so what is measured is the game itself.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop_settings.h"
#include "game/frame/desktop.h"
#include "game/screens.h"
#include "game/sector/level_table.h"
#include "game/store/profile.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kMemoryBudgetMiB = 64;
constexpr double kStartupBudgetMs = 250;
constexpr double kBuildBudgetMs = 1;
constexpr double kFrameBudgetMs = 1000.0 / 60;

struct Row {
  std::string figure;
  double value = 0;
  double budget = 0;
  std::string unit;
  std::string note;
  bool budgeted = true;  // false: shown beside a budget that is not its own
};

std::int64_t now_unix_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Runs a program to its end; its exit code, or -1 when it could not start or was killed.
int run(const std::vector<std::string>& args, const fs::path& out_file = {}) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!out_file.empty())
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  // The game's own notices (a missing sound device, say) would break up the table.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<nlohmann::json> read_json(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// The sector whose level record is the largest, as the sector benchmarks choose it.
int largest_sector(const fs::path& data_dir) {
  game::LevelTable table(data_dir / "levels");
  int best = 1;
  std::size_t size = 0;
  for (int n = 1; n < 254; ++n) {
    std::string r = table.Levellar(n);
    if (r.size() > size) {
      size = r.size();
      best = n;
    }
  }
  return best;
}

// A save folder of a player who has run the game before (no intro), at `sector`, whose
// window was left at `window_w` × `window_h` pixels.
void make_save(const fs::path& dir, int sector, int window_w = 540, int window_h = 960) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  game::Profile profile;
  profile.daha_once_calistimi = 1;
  profile.Set_Hero_Current_Level(sector);
  game::SaveFile save(dir, 1);
  game::write_profile(save, profile);
  engine::DesktopSettings desktop;
  desktop.window_w = window_w;
  desktop.window_h = window_h;
  desktop.save(dir / game::kDesktopSettingsFile);
}

struct GameRun {
  bool ok = false;
  double startup_ms = 0;
  double peak_mib = 0;
  std::string screen;
};

GameRun run_game(const fs::path& game, const fs::path& save, const fs::path& work,
                 std::int64_t frames, std::optional<int> start_screen) {
  fs::path probe = work / "probe.json", dump = work / "dump.json";
  fs::remove(probe);
  fs::remove(dump);
  std::vector<std::string> args = {game.string(),  "--save-dir",           save.string(),
                                   "--frames",     std::to_string(frames), "--probe",
                                   probe.string(), "--dump-state",         dump.string()};
  if (start_screen) {
    args.push_back("--start-screen");
    args.push_back(std::to_string(*start_screen));
  }
  GameRun result;
  std::int64_t launched = now_unix_ns();
  if (run(args) != 0) return result;
  auto p = read_json(probe);
  auto d = read_json(dump);
  if (!p || !d) return result;
  result.ok = true;
  result.startup_ms = ((*p)["first_frame_unix_ns"].get<std::int64_t>() - launched) / 1e6;
  result.peak_mib = (*p)["peak_kb"].get<double>() / 1024;
  result.screen = (*d)["screen"]["name"].get<std::string>();
  return result;
}

void print(const std::vector<Row>& rows) {
  std::printf("%-44s %12s %12s %8s\n", "figure", "value", "budget", "ratio");
  for (const Row& r : rows) {
    double ratio = r.budget > 0 ? r.value / r.budget : 0;
    char value[32], budget[32];
    std::snprintf(value, sizeof value, "%.3f %s", r.value, r.unit.c_str());
    std::snprintf(budget, sizeof budget, "%.3f %s", r.budget, r.unit.c_str());
    std::printf("%-44s %12s %12s %7.2f%s%s\n", r.figure.c_str(), value, budget, ratio,
                ratio > 1 && r.budgeted ? " !" : "  ",
                r.note.empty() ? "" : ("  " + r.note).c_str());
  }
}

// A program found on PATH, or empty.
fs::path on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// Instructions per frame of the software draw cases, counted by callgrind: the draw
// benchmark counts ten frames of each case and dumps them under the case's name. Unlike
// times, the counts do not move with the machine's load. Empty when valgrind is missing.
std::vector<std::pair<std::string, double>> instructions_per_frame(const fs::path& bench,
                                                                   const fs::path& work) {
  std::vector<std::pair<std::string, double>> out;
  fs::path valgrind = on_path("valgrind");
  if (valgrind.empty()) return out;
  fs::path dir = work / "callgrind";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  constexpr double kCountedFrames = 10;
  int rc = run({valgrind.string(), "--tool=callgrind", "--instr-atstart=no",
                "--callgrind-out-file=" + (dir / "out").string(), bench.string(),
                "--benchmark_filter=BM_Draw_", "--benchmark_min_time=0.01"},
               "/dev/null");
  if (rc != 0) return out;
  // One file per dump, out.1, out.2, ... in the order the cases ran.
  for (int n = 1;; ++n) {
    std::ifstream in(dir / ("out." + std::to_string(n)));
    if (!in) break;
    std::string line, name;
    double total = -1;
    const std::string trigger = "desc: Trigger: Client Request: ";
    while (std::getline(in, line)) {
      if (line.rfind(trigger, 0) == 0) name = line.substr(trigger.size());
      if (line.rfind("summary: ", 0) == 0) total = std::atof(line.c_str() + 9);
    }
    if (!name.empty() && total >= 0) out.push_back({name, total / kCountedFrames});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  bool quick = false;
  bool keep = false;  // leaves the save folders (menu_save, play_save) for a closer look
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::clamp(std::atoi(argv[++i]), 1, 50);
    } else if (a == "--quick") {
      quick = true;
    } else if (a == "--keep") {
      keep = true;
    } else {
      std::fprintf(stderr, "usage: starlane_bench_report [--runs N] [--quick] [--keep]\n");
      return 2;
    }
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "starlane_bench_report: no display; run scripts/bench.sh, which "
                 "starts Xvfb\n");
    return 2;
  }
  const fs::path game = STARLANE_GAME_BINARY;
  const fs::path bench = STARLANE_BENCH_BINARY;
  const fs::path data = STARLANE_BUILD_DATA_DIR;
  const fs::path work = fs::temp_directory_path() /
                        ("starlane_bench_report." + std::to_string(static_cast<long>(getpid())));
  fs::create_directories(work);
  std::vector<Row> rows;
  bool failed = false;

  // Start-up: the save exists already, as on every run but the first.
  fs::path menu_save = work / "menu_save";
  make_save(menu_save, 1);
  run_game(game, menu_save, work, 1, std::nullopt);
  std::vector<double> startups;
  for (int i = 0; i < runs; ++i) {
    GameRun r = run_game(game, menu_save, work, 1, std::nullopt);
    if (r.ok) startups.push_back(r.startup_ms);
  }
  if (startups.empty()) {
    std::fprintf(stderr, "starlane_bench_report: the game did not start\n");
    failed = true;
  } else {
    std::sort(startups.begin(), startups.end());
    rows.push_back(
        {"launch to first windowed frame (median of " + std::to_string(startups.size()) + ")",
         startups[startups.size() / 2], kStartupBudgetMs, "ms",
         "min " + std::to_string(static_cast<int>(startups.front())) + " max " +
             std::to_string(static_cast<int>(startups.back()))});
  }

  // Memory: the menu after the splash, and the largest sector a few seconds in.
  GameRun menu = run_game(game, menu_save, work, 420, std::nullopt);
  if (menu.ok && menu.screen == "Menu") {
    rows.push_back({"peak memory, main menu", menu.peak_mib, kMemoryBudgetMiB, "MiB", ""});
  } else {
    std::fprintf(stderr, "starlane_bench_report: the menu run failed (ended on '%s')\n",
                 menu.screen.c_str());
    failed = true;
  }
  int sector = largest_sector(data);
  fs::path play_save = work / "play_save";
  make_save(play_save, sector);
  GameRun play = run_game(game, play_save, work, 300, game::kGame);
  if (play.ok && play.screen == "game") {
    rows.push_back({"peak memory, largest sector (" + std::to_string(sector) + ")", play.peak_mib,
                    kMemoryBudgetMiB, "MiB", ""});
  } else {
    std::fprintf(stderr, "starlane_bench_report: the sector run failed (ended on '%s')\n",
                 play.screen.c_str());
    failed = true;
  }

  // The same at two pixels per unit, where the sharp pictures are drawn: beside the figure
  // above, against the same budget.
  fs::path sharp_menu = work / "sharp_menu_save", sharp_play = work / "sharp_play_save";
  make_save(sharp_menu, 1, 1080, 1920);
  make_save(sharp_play, sector, 1080, 1920);
  GameRun menu2 = run_game(game, sharp_menu, work, 420, std::nullopt);
  GameRun play2 = run_game(game, sharp_play, work, 300, game::kGame);
  if (menu2.ok && menu2.screen == "Menu" && play2.ok && play2.screen == "game") {
    rows.push_back({"peak memory, main menu, 1080 x 1920 window", menu2.peak_mib, kMemoryBudgetMiB,
                    "MiB", "sharp pictures, beside the budget", false});
    rows.push_back({"peak memory, largest sector, 1080 x 1920", play2.peak_mib, kMemoryBudgetMiB,
                    "MiB", "sharp pictures, beside the budget", false});
  } else {
    std::fprintf(stderr,
                 "starlane_bench_report: the 1080 x 1920 runs failed (needs a display "
                 "of 1080 x 2100 pixels or more)\n");
    failed = true;
  }

  // The benchmarks: building sectors, and every frame figure against the frame.
  fs::path out = work / "bench.json";
  std::string filter = quick ? "BM_Build|BM_Draw_"
                             : "BM_Build|BM_Draw_|BM_Frame|BM_Objects|"
                               "BM_EmptySector|BM_Map";
  int rc = run({bench.string(), "--benchmark_filter=" + filter, "--benchmark_format=json",
                "--benchmark_min_time=0.2"},
               out);
  auto results = read_json(out);
  if (rc != 0 || !results) {
    std::fprintf(stderr, "starlane_bench_report: starlane_bench failed\n");
    failed = true;
  } else {
    for (const auto& b : (*results)["benchmarks"]) {
      std::string name = b["name"].get<std::string>();
      std::string unit = b.value("time_unit", "ns");
      double scale = unit == "ms" ? 1 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1e-6;
      double ms = b["real_time"].get<double>() * scale;
      bool build = name.rfind("BM_Build", 0) == 0;
      double budget = name == "BM_BuildGenerated400" ? kBuildBudgetMs : kFrameBudgetMs;
      std::string note = build && name != "BM_BuildGenerated400" ? "share of a frame" : "";
      rows.push_back({name, ms, budget, "ms", note});
    }
  }
  print(rows);
  if (!quick) {
    auto counts = instructions_per_frame(bench, work);
    if (counts.empty()) {
      std::printf("instructions per frame: not counted (needs valgrind)\n");
    } else {
      std::printf("\n%-44s %12s\n", "instructions per frame (callgrind, 10 frames)", "millions");
      for (const auto& [name, per_frame] : counts)
        std::printf("%-44s %12.2f\n", ("software draw, " + name).c_str(), per_frame / 1e6);
    }
  }
  std::error_code ec;
  if (keep)
    std::printf("save folders kept in %s\n", work.c_str());
  else
    fs::remove_all(work, ec);
  return failed ? 1 : 0;
}
