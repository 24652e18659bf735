// level_probe [-j JOBS] [--scripts DIR] [--human DIR] [--search FRAMES] SECTOR|FIRST-LAST ...
// level_probe --make-save DIR SECTOR
//
// Measures what each leg of a sector asks of a person. It follows the leg structure of the
// level bot's script (DIR/sector_NNN.txt, tests/data/sector by default): from the state at
// each catch it tries every press time from 1 to FRAMES (360) frames after the catch, each
// held as the bot held it (through to the catch, or let go after the same number of frames
// where the bot coasted), and calls a try good when it is caught by the station the bot's
// leg ended at (or clears the sector) with at least the stars the bot's leg took. The runs
// of good press times are the leg's windows; a leg is free when every press time is good.
//
// The probe then plays as a careful person would: it presses at the middle of the earliest
// window of at least 12 frames (or of the widest, where none is that wide), and measures the
// next leg from the state that press leaves. Per sector it prints one JSON line: per leg the
// widest and the used window, whether it is free and whether it needs a release (holding
// through fails at every press time); the modelled clean-first-run chance (a press aimed at
// the middle of each leg's widest window with a timing error of sigma 4 frames, the product
// over legs); the human-like run's time on the clock and its medal. With --human the
// human-like run is written as DIR/sector_NNN.txt.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/store/profile.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"
#include "sim.h"

namespace {

namespace fs = std::filesystem;
using bot::Press;
using bot::Sim;
using bot::Status;

constexpr long kMaxLegFrames = 1500;

struct Settings {
  fs::path data = STARLANE_BUILD_DATA_DIR;
  fs::path scripts = STARLANE_SOURCE_DIR "/tests/data/sector";
  fs::path human;
  long search = 360;
  int jobs = 4;
};

struct Outcome {
  int status = 0;
  double stars = 0;
  double x = 0, y = 0;
  long down = 0, up = 0, end = 0;
  int medal = 0;
  double seconds = 0;
};

// One try in a forked copy: wait, press, hold `hold` frames (through the catch when
// negative), fly on until the leg ends.
Outcome run_try(Sim& s, long wait, long hold) {
  int fd[2];
  if (pipe(fd) != 0) return {};
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    Outcome o;
    o.status = static_cast<int>(Status::kDied);
    for (long i = 0; i < wait && s.status() != Status::kDied; ++i) s.step();
    if (s.status() != Status::kDied) {
      o.down = s.frame();
      s.press();
      long up = -1;
      while (s.frame() < o.down + kMaxLegFrames) {
        if (hold >= 0 && up < 0 && s.frame() >= o.down + hold) {
          s.release();
          up = s.frame();
        }
        s.step();
        if (s.status() != Status::kFlying) break;
      }
      if (up < 0) s.release();
      o.status = static_cast<int>(s.status() == Status::kFlying ? Status::kDied : s.status());
      o.up = up >= 0 ? up : s.frame();
      o.end = s.frame();
      o.stars = s.stars();
      o.medal = s.medal();
      o.seconds = s.seconds_used();
      s.hero_position(o.x, o.y);
    }
    ssize_t n = write(fd[1], &o, sizeof o);
    (void)n;
    _exit(0);
  }
  close(fd[1]);
  Outcome o;
  o.status = static_cast<int>(Status::kDied);
  if (pid > 0) {
    Outcome got;
    if (read(fd[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) o = got;
    waitpid(pid, nullptr, 0);
  }
  close(fd[0]);
  return o;
}

void apply(Sim& s, long down, long up) {
  while (s.frame() < down) s.step();
  s.press();
  while (s.frame() < up && s.status() == Status::kFlying) s.step();
  s.release();
  while (s.status() == Status::kFlying && s.frame() < down + kMaxLegFrames) s.step();
}

struct Window {
  long lo = 0, hi = -1;  // press waits, inclusive
  long width() const { return hi - lo + 1; }
  long mid() const { return (lo + hi) / 2; }
};

std::vector<Window> windows_of(const std::vector<bool>& good) {
  std::vector<Window> out;
  for (long w = 1; w < static_cast<long>(good.size()); ++w) {
    if (!good[w]) continue;
    if (!out.empty() && out.back().hi == w - 1) {
      out.back().hi = w;
    } else {
      out.push_back({w, w});
    }
  }
  return out;
}

double phi(double x) {
  return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// Chance that a press aimed at the middle of `w`, off by a normal error of sigma 4 frames
// (rounded to whole frames), lands inside it.
double hit_chance(const Window& w) {
  double half_lo = w.mid() - w.lo + 0.5, half_hi = w.hi - w.mid() + 0.5;
  return phi(half_hi / 4.0) - phi(-half_lo / 4.0);
}

int probe(const Settings& st, int sector) {
  fs::path save = fs::temp_directory_path() /
                  ("starlane_level_probe_" + std::to_string(sector) + "_" +
                   std::to_string(getpid()));
  fs::create_directories(save);
  char name[32];
  std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  std::vector<Press> script = bot::read_script(st.scripts / name);
  nlohmann::json j;
  j["sector"] = sector;
  if (script.empty()) {
    j["error"] = "no script";
    std::printf("%s\n", j.dump().c_str());
    return 1;
  }
  // The bot's legs: where each ends, what it took, whether it coasted.
  struct BotLeg {
    long hold = -1;
    double stars = 0;
    double x = 0, y = 0;
    bool clear = false;
  };
  std::vector<BotLeg> legs;
  {
    Sim s(sector, st.data, save);
    j["objects"] = s.object_count();
    j["limit"] = s.limit();
    for (const Press& p : script) {
      double before = s.stars();
      apply(s, p.down, p.up);
      BotLeg l;
      l.stars = s.stars() - before;
      l.clear = s.status() == Status::kCleared;
      s.hero_position(l.x, l.y);
      l.hold = p.up < s.frame() ? p.up - p.down : -1;
      legs.push_back(l);
    }
  }
  Sim s(sector, st.data, save);
  double clean = 1;
  std::vector<Press> human;
  nlohmann::json out = nlohmann::json::array();
  bool lost = false;
  for (std::size_t i = 0; i < legs.size() && !lost; ++i) {
    const BotLeg& l = legs[i];
    double before = s.stars();
    auto good_try = [&](const Outcome& o) {
      if (o.stars - before < l.stars) return false;
      if (o.status == static_cast<int>(Status::kCleared)) return l.clear && o.medal >= 3;
      if (o.status != static_cast<int>(Status::kCaught) || l.clear) return false;
      return std::hypot(o.x - l.x, o.y - l.y) < 48;
    };
    std::vector<bool> good(static_cast<std::size_t>(st.search) + 1, false);
    std::vector<Outcome> tries(good.size());
    long count = 0;
    for (long w = 1; w <= st.search; ++w) {
      tries[w] = run_try(s, w, l.hold);
      good[w] = good_try(tries[w]);
      count += good[w];
    }
    bool needs_release = false;
    if (l.hold >= 0) {
      // Holding through instead: does any press time work?
      needs_release = true;
      for (long w = 1; w <= st.search && needs_release; w += 2)
        if (good_try(run_try(s, w, -1))) needs_release = false;
    }
    std::vector<Window> ws = windows_of(good);
    nlohmann::json leg;
    leg["leg"] = i + 1;
    if (ws.empty()) {
      leg["widest"] = 0;
      out.push_back(leg);
      clean = 0;
      lost = true;
      break;
    }
    Window widest = *std::max_element(ws.begin(), ws.end(), [](const auto& a, const auto& b) {
      return a.width() < b.width();
    });
    Window used = widest;
    for (const Window& w : ws)
      if (w.width() >= 12) {
        used = w;
        break;
      }
    bool free = count == st.search;
    leg["widest"] = widest.width();
    leg["widest_at"] = widest.lo;
    leg["used"] = used.width();
    leg["used_at"] = used.lo;
    leg["free"] = free;
    leg["windows"] = ws.size();
    leg["coast"] = l.hold >= 0;
    leg["needs_release"] = needs_release;
    leg["stars"] = l.stars;
    double p = free ? 1.0 : hit_chance(widest);
    leg["hit"] = std::round(p * 1000) / 1000;
    clean *= p;
    out.push_back(leg);
    const Outcome& o = tries[used.mid()];
    human.push_back({o.down, o.up});
    apply(s, o.down, o.up);
    if (s.status() == Status::kDied) lost = true;
  }
  j["legs"] = out;
  j["clean"] = std::round(clean * 1000) / 1000;
  j["human_cleared"] = s.status() == Status::kCleared;
  j["human_stars"] = s.stars();
  j["human_medal"] = s.medal();
  j["human_seconds"] = s.seconds_used();
  if (!st.human.empty() && s.status() == Status::kCleared) {
    fs::create_directories(st.human);
    bot::write_script(st.human / name, sector, human);
  }
  std::printf("%s\n", j.dump().c_str());
  fs::remove_all(save);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings st;
  std::vector<int> sectors;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "level_probe: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "-j") {
      st.jobs = std::max(1, std::atoi(next().c_str()));
    } else if (a == "--scripts") {
      st.scripts = next();
    } else if (a == "--human") {
      st.human = next();
    } else if (a == "--make-save") {
      // A save folder at sector N, to play or picture a sector with the game itself:
      // starlane --save-dir DIR --start-screen 9 --input SCRIPT ...
      fs::path dir = next();
      int sector = std::atoi(next().c_str());
      fs::create_directories(dir);
      game::Profile profile;
      profile.daha_once_calistimi = 1;
      profile.Set_Hero_Current_Level(sector);
      game::SaveFile save(dir, 1);
      game::Pref_Yaz(save, profile);
      return 0;
    } else if (a == "--search") {
      st.search = std::max(1L, std::atol(next().c_str()));
    } else if (!bot::add_sector_argument(a, sectors)) {
      std::fprintf(stderr, "level_probe: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  if (sectors.empty()) {
    std::fprintf(stderr, "usage: level_probe [-j JOBS] [--scripts DIR] [--human DIR] "
                         "[--search FRAMES] SECTOR|FIRST-LAST ...\n");
    return 2;
  }
  std::vector<pid_t> running;
  int failures = 0;
  auto reap = [&](pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  };
  for (int sector : sectors) {
    while (static_cast<int>(running.size()) >= st.jobs) {
      reap(running.front());
      running.erase(running.begin());
    }
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      int code = probe(st, sector);
      std::fflush(nullptr);
      _exit(code);
    }
    running.push_back(pid);
  }
  for (pid_t pid : running) reap(pid);
  return failures == 0 ? 0 : 1;
}
