// starlane_bench_report [--runs N] [--quick] [--keep] [--all-sectors]
//
// Prints every performance figure of the game as a ratio to its budget, in one table:
//   - peak resident memory (VmHWM) of the windowed game with sound, against 64 MiB, in a
//     540 × 960 window: at the main menu, in the largest sector parked, and played (its
//     committed script flown to its cleared screen; the script bent into a death; the menu
//     then sector 1 under SDL's software renderer; with --all-sectors every sector with a
//     script), and the worst played; beside it the same parked in a 1080 × 1920 window,
//     which draws the sharp pictures;
//   - the time from launch to the first windowed frame, against 250 ms (the median of N runs);
//   - the Google Benchmark cases of starlane_bench: building a 400-object sector against
//     1 ms, every frame figure against the 16.67 ms frame; from the scaling cases, the
//     update's growth exponent from 1600 to 5000 objects against 1.05 and the 5000-object
//     frame; the largest sector's draw alone against the machine's limit (a full frame
//     blended and copied) measured in the same run, against 1.3;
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
constexpr double kScalingExponentBudget = 1.05;
constexpr double kDrawToLimitBudget = 1.3;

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
int run(const std::vector<std::string>& args, const fs::path& out_file = {},
        const std::vector<std::string>& extra_env = {}) {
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
  // The environment, with NAME=VALUE entries on top of it.
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const std::string& x : extra_env)
      replaced = replaced || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    if (!replaced) envp.push_back(*e);
  }
  for (const std::string& x : extra_env) envp.push_back(const_cast<char*>(x.c_str()));
  envp.push_back(nullptr);
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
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
  std::vector<std::string> kinds;  // of the entities at the end
  bool has(const std::string& kind) const {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }
};

// How a run is played: paced at 60 frames a second, or each frame as soon as the last is
// shown (what it costs, in a fraction of the time), with an input script and a seed (the
// one the scripts were recorded with).
struct Play {
  bool paced = true;
  fs::path input;
  std::optional<std::uint64_t> seed;
  std::vector<std::string> env;  // NAME=VALUE for the game's environment
};

GameRun run_game(const fs::path& game, const fs::path& save, const fs::path& work,
                 std::int64_t frames, std::optional<int> start_screen, const Play& play = {}) {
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
  if (!play.paced) args.push_back("--unpaced");
  if (!play.input.empty()) {
    args.push_back("--input");
    args.push_back(play.input.string());
  }
  if (play.seed) {
    args.push_back("--seed");
    args.push_back(std::to_string(*play.seed));
  }
  GameRun result;
  std::int64_t launched = now_unix_ns();
  if (run(args, {}, play.env) != 0) return result;
  auto p = read_json(probe);
  auto d = read_json(dump);
  if (!p || !d) return result;
  result.ok = true;
  result.startup_ms = ((*p)["first_frame_unix_ns"].get<std::int64_t>() - launched) / 1e6;
  result.peak_mib = (*p)["peak_kb"].get<double>() / 1024;
  result.screen = (*d)["screen"]["name"].get<std::string>();
  for (const auto& e : (*d)["entities"]) result.kinds.push_back(e["kind"].get<std::string>());
  return result;
}

// The last frame of an input script (0 for none).
std::int64_t last_frame(const fs::path& script) {
  std::ifstream in(script);
  std::int64_t last = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    last = std::max<std::int64_t>(last, std::atoll(line.c_str()));
  }
  return last;
}

// A sector flown by its committed script (recorded with seed 1) in a 540 × 960 window, on
// to its cleared screen: the peak memory of the whole flight.
struct Flight {
  int sector = 0;
  GameRun run;
  bool cleared = false;
};

Flight fly(const fs::path& game, const fs::path& work, int sector) {
  Flight f;
  f.sector = sector;
  char name[32];
  std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  const fs::path script = fs::path(STARLANE_SECTOR_SCRIPTS_DIR) / name;
  if (!fs::exists(script)) return f;
  fs::path save = work / "flight_save";
  make_save(save, sector);
  // The cleared screen's stars, score and warp come in its first five seconds.
  f.run =
      run_game(game, save, work, last_frame(script) + 300, game::kGame, Play{false, script, 1, {}});
  f.cleared = f.run.ok && f.run.screen == "game" && f.run.has("o_level_cleared");
  return f;
}

// Writes sector `sector`'s script up to leg `leg` (a press and its release), that release
// 40 frames late, then a press a second after it. Returns the frame of that press, or 0 when
// the script has no such leg.
std::int64_t death_script(int sector, int leg, const fs::path& out_file) {
  char name[32];
  std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  std::ifstream in(fs::path(STARLANE_SECTOR_SCRIPTS_DIR) / name);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') events.push_back(line);
  const std::size_t release = static_cast<std::size_t>(2 * leg - 1);
  if (release >= events.size() || events[release].find(" up") == std::string::npos) return 0;
  std::ofstream out(out_file);
  for (std::size_t i = 0; i < release; ++i) out << events[i] << "\n";
  const std::int64_t late = std::atoll(events[release].c_str()) + 40, press = late + 60;
  out << late << " up\n" << press << " down 270 700\n";
  return press;
}

// Whether the script ends the rocket: a headless run to its failed screen.
bool dies(const fs::path& game, const fs::path& save, const fs::path& work, const fs::path& script,
          std::int64_t frames) {
  fs::path dump = work / "death_dump.json";
  fs::remove(dump);
  if (run({game.string(), "--headless", "--seed", "1", "--save-dir", save.string(),
           "--start-screen", std::to_string(game::kGame), "--input", script.string(), "--frames",
           std::to_string(frames), "--dump-state", dump.string()}) != 0)
    return false;
  auto d = read_json(dump);
  if (!d) return false;
  for (const auto& e : (*d)["entities"])
    if (e["kind"] == "o_level_failed") return true;
  return false;
}

// Sectors with a committed script.
std::vector<int> scripted_sectors() {
  std::vector<int> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(STARLANE_SECTOR_SCRIPTS_DIR, ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".txt" && stem.rfind("sector_", 0) == 0)
      out.push_back(std::atoi(stem.c_str() + 7));
  }
  std::sort(out.begin(), out.end());
  return out;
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
  bool all_sectors = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::clamp(std::atoi(argv[++i]), 1, 50);
    } else if (a == "--quick") {
      quick = true;
    } else if (a == "--keep") {
      keep = true;
    } else if (a == "--all-sectors") {
      all_sectors = true;
    } else {
      std::fprintf(stderr,
                   "usage: starlane_bench_report [--runs N] [--quick] [--keep] "
                   "[--all-sectors]\n");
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
  const Play unpaced{false, {}, {}, {}};
  GameRun menu = run_game(game, menu_save, work, 420, std::nullopt, unpaced);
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
  GameRun play = run_game(game, play_save, work, 300, game::kGame, unpaced);
  if (play.ok && play.screen == "game") {
    rows.push_back({"peak memory, largest sector (" + std::to_string(sector) + ") parked",
                    play.peak_mib, kMemoryBudgetMiB, "MiB", ""});
  } else {
    std::fprintf(stderr, "starlane_bench_report: the sector run failed (ended on '%s')\n",
                 play.screen.c_str());
    failed = true;
  }

  // Played, each frame stepped and drawn as soon as the last was shown: the largest sector
  // flown by its script to its cleared screen; the same sector flown straight into the
  // first thing in its way (a death, and the failed screen); under SDL's software renderer
  // named outright, the main menu, its Play button and sector 1 flown by its script. With
  // --all-sectors, every sector with a script too. The worst of them against the budget.
  double worst_played = 0;
  std::string worst_name;
  auto played = [&](const std::string& what, const GameRun& r) {
    rows.push_back({"peak memory, " + what, r.peak_mib, kMemoryBudgetMiB, "MiB", "played"});
    if (r.peak_mib > worst_played) {
      worst_played = r.peak_mib;
      worst_name = what;
    }
  };
  // One at a time: a second window would take the first one's focus, which pauses a sector.
  Flight largest = fly(game, work, sector);
  std::vector<std::pair<std::string, GameRun>> later;
  {
    // The largest sector's script with one leg's release held 40 frames too long, and a
    // press a second later: the first such leg that ends the rocket (found headless), then
    // played in the window to its failed screen.
    fs::path save = work / "death_save", script = work / "death.txt";
    GameRun death;
    for (int leg = 2; leg <= 16 && !death.ok; ++leg) {
      std::int64_t end = death_script(sector, leg, script);
      if (end <= 0) break;
      make_save(save, sector);
      if (!dies(game, save, work, script, end + 600)) continue;
      make_save(save, sector);
      death = run_game(game, save, work, end + 600, game::kGame, Play{false, script, 1, {}});
      if (death.ok && death.has("o_level_failed")) {
        later.push_back({"sector " + std::to_string(sector) + " flown into a rock, failed", death});
      } else {
        death.ok = false;
        break;
      }
    }
    if (!death.ok) {
      std::fprintf(stderr, "starlane_bench_report: no death found in sector %d's script\n", sector);
      failed = true;
    }
  }
  {
    // The menu is up by frame 420 (the parked run above); Play is pressed there, and the
    // sector's first frame is kMenuToSector frames later.
    constexpr std::int64_t kPress = 420, kMenuToSector = 3;
    fs::path save = work / "software_save", script = work / "menu_then_1.txt";
    make_save(save, 1);
    const fs::path own = fs::path(STARLANE_SECTOR_SCRIPTS_DIR) / "sector_001.txt";
    {
      std::ofstream out(script);
      out << kPress << " down 270 480\n" << kPress + 1 << " up\n";
      std::ifstream in(own);
      for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t space = line.find(' ');
        out << std::atoll(line.c_str()) + kPress + kMenuToSector << line.substr(space) << "\n";
      }
    }
    GameRun soft = run_game(game, save, work, kPress + kMenuToSector + last_frame(own) + 300,
                            std::nullopt, Play{false, script, 1, {"SDL_RENDER_DRIVER=software"}});
    if (soft.ok && soft.has("o_level_cleared")) {
      later.push_back({"software renderer: menu, then sector 1 played", soft});
    } else {
      std::fprintf(stderr,
                   "starlane_bench_report: the menu then sector 1 under the software "
                   "renderer did not clear it (ended on '%s')\n",
                   soft.screen.c_str());
      failed = true;
    }
  }
  if (largest.cleared) {
    played("sector " + std::to_string(sector) + " played to its cleared screen", largest.run);
  } else {
    std::fprintf(stderr, "starlane_bench_report: sector %d's script did not clear it\n", sector);
    failed = true;
  }
  for (const auto& [what, r] : later) played(what, r);
  std::vector<std::pair<int, double>> by_sector;  // --all-sectors: each sector's peak
  if (all_sectors) {
    int count = 0;
    for (int n : scripted_sectors()) {
      Flight f = fly(game, work, n);
      if (!f.cleared) {
        std::fprintf(stderr, "starlane_bench_report: sector %d's script did not clear it\n", n);
        failed = true;
        continue;
      }
      ++count;
      by_sector.push_back({n, f.run.peak_mib});
      if (f.run.peak_mib > worst_played) {
        worst_played = f.run.peak_mib;
        worst_name = "sector " + std::to_string(n) + " played";
      }
    }
    worst_name += ", of " + std::to_string(count) + " sectors";
  }
  if (worst_played > 0)
    rows.push_back(
        {"peak memory, worst played", worst_played, kMemoryBudgetMiB, "MiB", worst_name});

  // The same at two pixels per unit, where the sharp pictures are drawn: beside the figure
  // above, against the same budget.
  fs::path sharp_menu = work / "sharp_menu_save", sharp_play = work / "sharp_play_save";
  make_save(sharp_menu, 1, 1080, 1920);
  make_save(sharp_play, sector, 1080, 1920);
  GameRun menu2 = run_game(game, sharp_menu, work, 420, std::nullopt, unpaced);
  GameRun play2 = run_game(game, sharp_play, work, 300, game::kGame, unpaced);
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
  std::string filter = quick ? "BM_Build|BM_Draw_|BM_DrawOnly|BM_DrawLimit|BM_ScalingBuild"
                             : "BM_Build|BM_Draw_|BM_DrawOnly|BM_DrawLimit|BM_ScalingBuild|"
                               "BM_Frame|BM_Objects|BM_EmptySector|BM_Map";
  int rc = run({bench.string(), "--benchmark_filter=" + filter, "--benchmark_format=json",
                "--benchmark_min_time=0.15"},
               out);
  auto results = read_json(out);
  // The scaling cases twice each, the quicker kept: a fit over sizes is thrown far
  // by one slow run on a busy machine.
  fs::path scaling_out = work / "scaling.json";
  int scaling_rc =
      run({bench.string(), "--benchmark_filter=BM_Scaling(Tall|Wide)/", "--benchmark_format=json",
           "--benchmark_min_time=0.05", "--benchmark_repetitions=2"},
          scaling_out);
  auto scaling = read_json(scaling_out);
  if (scaling_rc != 0 || !scaling) {
    std::fprintf(stderr, "starlane_bench_report: the scaling benchmarks failed\n");
    failed = true;
  } else if (results) {
    for (const auto& b : (*scaling)["benchmarks"])
      if (b.value("run_type", "") == "iteration") (*results)["benchmarks"].push_back(b);
  }
  if (rc != 0 || !results) {
    std::fprintf(stderr, "starlane_bench_report: starlane_bench failed\n");
    failed = true;
  } else {
    // The scaling cases (BM_ScalingTall/N, BM_ScalingWide/N): the update's time by the
    // number of objects, and the draw's.
    std::map<std::string, std::vector<std::pair<double, double>>> update_by_n, draw_by_n;
    double draw_only_ms = 0, limit_ms = 0;
    for (const auto& b : (*results)["benchmarks"]) {
      std::string name = b["name"].get<std::string>();
      if (name.rfind("BM_ScalingTall/", 0) == 0 || name.rfind("BM_ScalingWide/", 0) == 0) {
        const std::string layout = name.substr(10, 4) == "Tall" ? "tall" : "wide";
        const double n = b.value("objects", 0.0);
        // The quickest of the repetitions.
        auto quickest = [n](std::vector<std::pair<double, double>>& points, double us) {
          for (auto& [pn, pus] : points)
            if (pn == n) {
              pus = std::min(pus, us);
              return;
            }
          points.push_back({n, us});
        };
        quickest(update_by_n[layout], b.value("update_us", 0.0));
        quickest(draw_by_n[layout], b.value("draw_us", 0.0));
        continue;
      }
      if (name == "BM_DrawOnlyLargestSector") {
        draw_only_ms = b.value("cpu_ms", 0.0);
        continue;
      }
      if (name == "BM_DrawLimit") {
        limit_ms = b.value("cpu_ms", 0.0);
        continue;
      }
      std::string unit = b.value("time_unit", "ns");
      double scale = unit == "ms" ? 1 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1e-6;
      double ms = b["real_time"].get<double>() * scale;
      bool build = name.rfind("BM_Build", 0) == 0;
      double budget = name == "BM_BuildGenerated400" ? kBuildBudgetMs : kFrameBudgetMs;
      std::string note = build && name != "BM_BuildGenerated400" ? "share of a frame" : "";
      rows.push_back({name, ms, budget, "ms", note});
    }
    for (auto& [layout, points] : update_by_n) {
      std::sort(points.begin(), points.end());
      std::vector<std::pair<double, double>>& draws = draw_by_n[layout];
      std::sort(draws.begin(), draws.end());
      // The growth exponent: the slope of log time over log objects, from 1600 objects up.
      std::vector<std::pair<double, double>> fit;
      for (const auto& [n, us] : points)
        if (n >= 1600 && us > 0) fit.push_back({std::log(n), std::log(us)});
      if (fit.size() >= 2) {
        double mx = 0, my = 0;
        for (const auto& [x, y] : fit) {
          mx += x;
          my += y;
        }
        mx /= static_cast<double>(fit.size());
        my /= static_cast<double>(fit.size());
        double sxy = 0, sxx = 0;
        for (const auto& [x, y] : fit) {
          sxy += (x - mx) * (y - my);
          sxx += (x - mx) * (x - mx);
        }
        rows.push_back({"update growth exponent, 1600-5000 objects, " + layout, sxy / sxx,
                        kScalingExponentBudget, "", "log time over log objects"});
      }
      if (!points.empty() && !draws.empty() && points.back().first == draws.back().first) {
        const double n = points.back().first;
        rows.push_back({"frame of " + std::to_string(static_cast<int>(n)) + " objects, " + layout,
                        (points.back().second + draws.back().second) / 1e3, kFrameBudgetMs, "ms",
                        "update + draw"});
        // What each object beyond the first 400 adds to the draw: none of them is seen.
        for (const auto& [dn, us] : draws)
          if (dn == 400 && n > dn)
            rows.push_back({"draw per object off the screen, " + layout,
                            (draws.back().second - us) / (n - dn) * 1e3, 0, "ns",
                            "400 to " + std::to_string(static_cast<int>(n)) + " objects", false});
      }
    }
    if (draw_only_ms > 0 && limit_ms > 0) {
      rows.push_back({"machine limit: a frame blended and copied", limit_ms, 0, "ms",
                      "measured in this run", false});
      rows.push_back({"draw of the largest sector, to the limit", draw_only_ms / limit_ms,
                      kDrawToLimitBudget, "x",
                      "draw alone " + std::to_string(draw_only_ms).substr(0, 5) + " ms"});
    }
  }
  print(rows);
  if (!by_sector.empty()) {
    std::printf("\n%-44s %12s\n", "peak memory of every sector played", "MiB");
    for (const auto& [n, mib] : by_sector)
      std::printf("%-44s %12.3f%s\n", ("sector " + std::to_string(n)).c_str(), mib,
                  mib > kMemoryBudgetMiB ? " !" : "");
  }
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
