// level_bot [-j JOBS] [--scripts DIR] [--summary FILE] [--difficulty] [--figures]
//           [--budget SECONDS]
//           SECTOR|FIRST-LAST ...
// level_bot --measure [-j JOBS] [--try-jobs N] [--scripts DIR] [--human DIR]
//           [--summary FILE] [--search FRAMES] [--step FRAMES] SECTOR|FIRST-LAST ...
//
// Measuring what a sector asks of a person (--measure). The route is the recorded script
// DIR/sector_NNN.txt (default tests/data/sector; write it first with --scripts DIR): it
// fixes the stations each leg goes to and the stars (in bonus sectors: the coins) taken on
// the way. For every leg the measure tries every press time from 1 to 360 frames (6 s,
// --search) after the catch, held through to the next catch, each in a forked copy of the
// sector, and prints one line per leg:
//
//   sector 12 leg  2 at frame    84 (  896, 4352): widest  60, press  23 in 3-62, ...
//
//   widest   the widest run of press times (frames after the catch) that still reach the
//            next station with the leg's stars;
//   press .. in A-B   the human-like press and the window it lies in: the middle of the
//            earliest window at least 12 frames wide (the widest where none is), but at
//            most 20 frames after the window opens (a player sees an open road and goes);
//   free     every press time of the search works;
//   release H in A-B  for a leg no held press finishes: the rocket is let go H frames
//            after the press, and A-B are the hold lengths that work at that press;
//   chance   the chance a press aimed there with a timing error of sigma = 4 frames lands
//            in the window (times the release's, for release legs);
//   windows  every window of the search.
//
// The human-like run flies each leg with its own press and measures the next leg from the
// state that leaves, so the figures are those of a person playing it. Per sector:
//
//   sector 12: clean first run 0.999; human-like run clears, 3 stars, medal 3, 8.57 s
//   against the gold line 16.88 s (51 %); coins 12 collectable of 12 placed (the run takes 4)
//
//   clean first run   the product of the legs' chances;
//   gold line         the latest clock time of a clear that keeps gold, watched on a copy of
//                     the sector whose clock runs (the clock starts at the first move and
//                     the medal is read when the score display comes, after the exit);
//   collectable       coins some flight of the search takes and lives (bonus sectors must
//                     reach every coin, or mark it a decoy).
//
// With --human DIR the human-like run's script goes to DIR/human_NNN.txt; --summary FILE
// puts the figures under "measure" in that sector's entry (see below). --try-jobs flies that
// many tries at once; -j measures that many sectors at once. --step N tries every Nth press
// time first and then every frame between two tries that disagree (faster; a gap of less
// than N frames inside a window can be missed). --combinations measures every leg that meets
// two hazard groups or more (rocks, ice, rings, fields, lasers, metal, slime, mines) again
// with each group that came near the rocket taken away ("without" in the figures); the
// rules ask that of Saturn and Uranus.
//
// The summary file holds one JSON object per sector. A run replaces only the figures it made
// of the sectors it played and keeps everything else, so several designers can each refresh
// their own sectors in one file.
//
// Searching scripts (the default). Plays sectors of the level table on the real simulation
// without a window and searches an input script that finishes each one: with all three stars
// and the gold medal in a regular sector, with as many coins as it can in a bonus sector. It
// works one leg at a time: from a standstill it waits some frames, presses, and holds (or
// lets go after a few frames and coasts) until a station catches the rocket, the sector is
// cleared or the rocket is lost. Every try of a leg runs in a forked copy of the simulation,
// so a leg costs only its own frames; when no try of a leg works, the search goes back and
// takes the next best try of the leg before. Of the presses that end a leg best (the most
// stars, the soonest), the bot takes the one a person would: the middle of the earliest
// window of such presses at least 12 frames wide (else the widest), at most 20 frames after
// it opens; the earliest such press is its next choice, for when waiting costs the medal
// further on. Sectors run in parallel, one process each.
//
// The scripts go to DIR/sector_NNN.txt (harness input scripts). With --difficulty each
// script is also replayed with every event shifted by random small amounts (±2, ±4 and ±8
// frames) to report the share of runs that still finish. --figures measures the scripts
// already in DIR instead of searching. With LEVEL_BOT_VERBOSE set in the environment the bot
// says, leg by leg, what it tried and where the rocket was lost, which is how a sector it
// cannot finish is mended.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/sector/level_record.h"
#include "game/sector/level_table.h"
#include "measure.h"
#include "rules.h"
#include "sim.h"

namespace {

namespace fs = std::filesystem;
using bot::Press;
using bot::Sim;
using bot::Status;

struct Settings {
  fs::path data = STARLANE_BUILD_DATA_DIR;
  fs::path scripts;
  bool difficulty = false;
  bool figures_only = false;  // measure the scripts in --scripts instead of searching
  double budget = 240;        // seconds of search per sector
  int jobs = 4;
  bool measure = false;  // measure what each leg asks of a person instead of searching
  bot::MeasureOptions mo;
  fs::path human;        // where --measure writes the human-like scripts
  nlohmann::json rules;  // --rules: check the figures against these
  fs::path figures_dir;  // where the rules check leaves each sector's figures
  std::string expect;    // --expect RULE: succeed only when the sector breaks RULE
  fs::path route;        // a script to take the route from instead of DIR/sector_NNN.txt
};

// The result of one try of a leg.
struct Try {
  int status = 0;  // Status
  long down = 0, up = 0, end = 0;
  double stars = 0, coins = 0;
  int medal = 0;
  double x = 0, y = 0;  // where the rocket was last seen
};

constexpr long kMaxLegFrames = 1500;

std::chrono::steady_clock::time_point g_start;
double g_budget = 240;

bool out_of_time() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count() >
         g_budget;
}

// Runs one try in a forked copy of `s`: wait, press, hold for `hold` frames (all the way
// when negative), then fly on until the leg ends.
Try run_try(Sim& s, long wait, long hold) {
  int fd[2];
  if (pipe(fd) != 0) return {};
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    Try t;
    t.status = static_cast<int>(Status::kDied);
    for (long i = 0; i < wait && s.status() != Status::kDied; ++i) s.step();
    if (s.status() != Status::kDied) {
      t.down = s.frame();
      s.press();
      long up = -1;
      while (s.frame() < t.down + kMaxLegFrames) {
        if (hold >= 0 && up < 0 && s.frame() >= t.down + hold) {
          s.release();
          up = s.frame();
        }
        s.step();
        if (s.status() != Status::kFlying) break;
      }
      t.status = static_cast<int>(s.status() == Status::kFlying ? Status::kDied : s.status());
      t.end = s.frame();
      t.up = up >= 0 ? up : s.frame();
      t.stars = s.stars();
      t.coins = s.coins();
      t.medal = s.medal();
      s.hero_position(t.x, t.y);
    }
    ssize_t n = write(fd[1], &t, sizeof t);
    (void)n;
    _exit(0);
  }
  close(fd[1]);
  Try t;
  t.status = static_cast<int>(Status::kDied);
  if (pid > 0) {
    Try got;
    if (read(fd[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) t = got;
    waitpid(pid, nullptr, 0);
  }
  close(fd[0]);
  return t;
}

// Applies a chosen try to `s` itself.
void apply(Sim& s, const Try& t) {
  while (s.frame() < t.down) s.step();
  s.press();
  while (s.frame() < t.up) s.step();
  s.release();
  while (s.status() == Status::kFlying && s.frame() < t.end) s.step();
}

bool accepted(const Sim& s, const Try& t) {
  if (t.status != static_cast<int>(Status::kCleared)) return false;
  if (s.bonus()) return true;
  return t.stars >= 3 && t.medal >= 3;
}

// The tries of a leg that end alive, best first.
std::vector<Try> leg_tries(Sim& s) {
  std::vector<Try> good;
  double stars_before = s.stars();
  int left = s.stars_left();
  long best_end = -1;
  bool best_has_all = false;
  auto consider = [&](const Try& t) {
    if (t.status == static_cast<int>(Status::kDied)) {
      if (std::getenv("LEVEL_BOT_VERBOSE") && good.empty())
        std::fprintf(stderr, "  lost at frame %ld near %.0f, %.0f\n", t.end, t.x, t.y);
      return;
    }
    if (t.status == static_cast<int>(Status::kCleared) && !accepted(s, t) && !s.bonus()) {
      // A clear that misses a star or the medal ends the search down this road.
      return;
    }
    good.push_back(t);
    bool all = t.stars - stars_before >= left;
    if (all && (!best_has_all || t.end < best_end)) {
      best_has_all = true;
      best_end = t.end;
    }
  };
  const long holds[] = {-1, 6, 12, 20, 30, 45, 60, 90};
  // Every wait tried with the hold that worked, and whether it ended alive with how many
  // stars: a press whose neighbours work as well leaves a player room to be late or early.
  std::vector<std::pair<long, double>> tried;  // wait, stars gained (-1: lost)
  std::vector<long> waits;                     // the wait of each entry of `good`
  for (long hold : holds) {
    tried.clear();
    long best_wait = -1;
    for (long wait = 1; wait <= 300; wait += wait < 60 ? 1 : 3) {
      // Once a try has taken every star left, a press much later cannot end sooner.
      if (best_has_all && !s.bonus() && wait > best_wait + 24 && s.frame() + wait >= best_end)
        break;
      std::size_t before = good.size();
      bool had_all = best_has_all;
      Try t = run_try(s, wait, hold);
      consider(t);
      bool ok = good.size() > before;
      if (ok) waits.push_back(wait);
      if (!had_all && best_has_all) best_wait = wait;
      tried.push_back({wait, ok ? t.stars - stars_before : -1});
      if (out_of_time()) break;
    }
    if (!good.empty()) break;
  }
  // The frames by which a press may come early or late and still do as well.
  auto margin = [&](long wait, double gained) {
    long early = 1000, late = 1000;
    for (const auto& [w, g] : tried) {
      if (g == gained) continue;
      if (w < wait) early = std::min(early, wait - w - 1);
      if (w > wait) late = std::min(late, w - wait - 1);
    }
    return std::min(early, late);
  };
  std::vector<double> cost(good.size());
  for (std::size_t i = 0; i < good.size(); ++i) {
    long m = margin(waits[i], good[i].stars - stars_before);
    cost[i] = static_cast<double>(good[i].end) + (m >= 4 ? 0 : 30) + (m >= 8 ? 0 : 10);
  }
  std::vector<std::size_t> order(good.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](std::size_t i) {
    const Try& t = good[i];
    bool clear = t.status == static_cast<int>(Status::kCleared);
    return std::make_tuple(-(t.stars - stars_before), s.bonus() ? -t.coins : 0.0, clear ? 0 : 1,
                           cost[i]);
  };
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<Try> sorted;
  if (!order.empty()) {
    // The press a person would make for the best outcome: the middle of the earliest window
    // of presses with that outcome at least 12 frames wide (else the widest), no later than
    // 20 frames after it opens, taken among the presses tried. It goes first; the earliest
    // press stays next in line, for when waiting costs the medal further on.
    const Try& best = good[order.front()];
    auto same = [&](const Try& t) {
      return t.status == best.status && t.stars == best.stars &&
             (!s.bonus() || t.coins == best.coins) && std::abs(t.x - best.x) < 48 &&
             std::abs(t.y - best.y) < 48;
    };
    std::vector<long> in_class;  // waits whose try ends as the best does, ascending
    for (std::size_t i = 0; i < good.size(); ++i)
      if (same(good[i])) in_class.push_back(waits[i]);
    std::sort(in_class.begin(), in_class.end());
    // Windows: runs of tried waits that all end as the best does.
    std::vector<std::pair<long, long>> windows;
    bool open = false;
    for (const auto& [w, gained] : tried) {
      bool in = std::binary_search(in_class.begin(), in_class.end(), w);
      if (in && open) windows.back().second = w;
      if (in && !open) windows.push_back({w, w});
      open = in;
    }
    std::pair<long, long> pick{0, -1};
    for (const auto& win : windows)
      if (win.second - win.first + 1 >= 12) {
        pick = win;
        break;
      }
    if (pick.second < pick.first)
      for (const auto& win : windows)
        if (win.second - win.first > pick.second - pick.first) pick = win;
    if (pick.second >= pick.first) {
      long aim = std::min(pick.first + (pick.second - pick.first) / 2, pick.first + 20);
      std::size_t chosen = order.front();
      long closest = 1L << 40;
      for (std::size_t i = 0; i < good.size(); ++i)
        if (same(good[i]) && waits[i] >= pick.first && waits[i] <= pick.second &&
            std::abs(waits[i] - aim) < closest) {
          closest = std::abs(waits[i] - aim);
          chosen = i;
        }
      sorted.push_back(good[chosen]);
      for (std::size_t i : order)
        if (i != chosen) sorted.push_back(good[i]);
      return sorted;
    }
  }
  for (std::size_t i : order) sorted.push_back(good[i]);
  return sorted;
}

struct Solution {
  bool found = false;
  std::vector<Press> presses;
};

// Depth-first over legs; `s` stands still at the start of a leg.
bool search(Sim& s, std::vector<Press>& presses, Solution& out, int depth) {
  if (depth > 60 || out_of_time()) return false;
  std::vector<Try> tries = leg_tries(s);
  if (std::getenv("LEVEL_BOT_VERBOSE"))
    std::fprintf(stderr, "sector %d leg %d at frame %ld: %zu tries end alive, stars %g\n",
                 s.sector(), depth, s.frame(), tries.size(), s.stars());
  int alternatives = 0;
  for (const Try& t : tries) {
    if (alternatives++ >= 3 || out_of_time()) break;
    if (t.status == static_cast<int>(Status::kCleared)) {
      if (!accepted(s, t)) continue;
      out.found = true;
      out.presses = presses;
      out.presses.push_back({t.down, t.up});
      return true;
    }
    if (std::getenv("LEVEL_BOT_VERBOSE"))
      std::fprintf(stderr, "  leg %d tries %ld down %ld up\n", depth, t.down, t.up);
    // Going down this road changes `s`: do it in a child and hear back by pipe.
    int fd[2];
    if (pipe(fd) != 0) return false;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      close(fd[0]);
      apply(s, t);
      if (!s.bonus() && s.medal() < 3) _exit(1);
      presses.push_back({t.down, t.up});
      Solution sub;
      bool ok = search(s, presses, sub, depth + 1);
      if (ok) {
        std::string text;
        for (const Press& p : sub.presses)
          text += std::to_string(p.down) + " " + std::to_string(p.up) + "\n";
        ssize_t n = write(fd[1], text.data(), text.size());
        (void)n;
      }
      close(fd[1]);
      _exit(ok ? 0 : 1);
    }
    close(fd[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      out.found = true;
      out.presses.clear();
      std::istringstream in(text);
      Press p;
      while (in >> p.down >> p.up) out.presses.push_back(p);
      return true;
    }
  }
  return false;
}

struct Figures {
  bool finished = false;
  double stars = 0, coins = 0, coins_total = 0, seconds = 0, limit = 0;
  int medal = 0, objects = 0;
  long frames = 0;
};

Figures replay(const Settings& st, int sector, const std::vector<Press>& presses,
               const fs::path& save) {
  Sim s(sector, st.data, save);
  Figures f;
  f.coins_total = s.coins_left();
  f.objects = s.object_count();
  f.limit = s.limit();
  s.play(presses, 240);
  f.finished = s.status() == Status::kCleared;
  f.stars = s.stars();
  f.coins = s.coins();
  f.seconds = s.seconds_used();
  f.medal = s.medal();
  f.frames = s.frame();
  return f;
}

// Shares of runs that still finish when every press comes a few frames early or late, as
// a player's would: each press comes at the script's frame moved by up to ±k frames (but
// never before the station has caught the rocket: a player sees the catch), a press the
// script lets go of early (to coast) is held for its length moved by up to ±k, and a press
// held into a catch is let go at the catch.
nlohmann::json difficulty(const Settings& st, int sector, const std::vector<Press>& presses,
                          const fs::path& save) {
  // The frames at which each leg of the script ends.
  std::vector<long> ends;
  {
    Sim s(sector, st.data, save);
    for (const Press& p : presses) {
      while (s.frame() < p.down) s.step();
      s.press();
      while (s.frame() < p.up) s.step();
      s.release();
      while (s.status() == Status::kFlying && s.frame() < p.down + kMaxLegFrames) s.step();
      ends.push_back(s.frame());
    }
  }
  nlohmann::json out;
  std::mt19937 rng(static_cast<unsigned>(sector) * 7919u);
  constexpr int kRuns = 24;
  double total = 0;
  int n = 0;
  for (int k : {2, 4, 8}) {
    int finished = 0;
    std::uniform_int_distribution<int> d(-k, k);
    for (int run = 0; run < kRuns; ++run) {
      Sim s(sector, st.data, save);
      long caught = 0;
      for (std::size_t i = 0;
           i < presses.size() && s.status() != Status::kDied && s.status() != Status::kCleared;
           ++i) {
        const Press& p = presses[i];
        long start = std::max(caught + 1, p.down + d(rng));
        bool coast = p.up < ends[i];
        long hold = std::max(1L, p.up - p.down + d(rng));
        while (s.frame() < start && s.status() != Status::kDied) s.step();
        s.press();
        long down = s.frame();
        while (s.status() == Status::kFlying && s.frame() < down + kMaxLegFrames) {
          if (coast && s.frame() == down + hold) s.release();
          s.step();
        }
        s.release();
        caught = s.frame();
      }
      if (s.status() == Status::kCleared) {
        ++finished;
      } else if (std::getenv("LEVEL_BOT_VERBOSE")) {
        double x = 0, y = 0;
        s.hero_position(x, y);
        std::fprintf(stderr, "sector %d ±%d: lost at frame %ld near %.0f, %.0f\n", sector, k,
                     s.frame(), x, y);
      }
    }
    double share = static_cast<double>(finished) / kRuns;
    out["pm" + std::to_string(k)] = share;
    total += finished;
    n += kRuns;
  }
  out["all"] = total / n;
  return out;
}

// Checks a measured sector against the rules: prints each breach, leaves the figures in
// --figures-dir, and fails on a breach unless the sector still awaits rework (a sector on
// that list that meets every rule fails too, so the list only shrinks). With --expect RULE
// it succeeds exactly when RULE is among the breaches.
int check_rules(const Settings& st, int sector, nlohmann::json& j) {
  game::LevelTable table(st.data / "levels");
  std::vector<game::ObjectRecord> records = game::read_level_record(table.Levellar(sector));
  std::vector<bot::Breach> breaches = bot::check_sector(st.rules, sector, j["measure"], records,
                                                        bot::introductions(st.data / "levels"));
  std::string text = j["text"];
  nlohmann::json list = nlohmann::json::array();
  for (const bot::Breach& b : breaches) {
    text += "sector " + std::to_string(sector) + " breaks " + b.rule + ": " + b.text + "\n";
    list.push_back({{"rule", b.rule}, {"text", b.text}});
  }
  j["breaches"] = list;
  std::string why = bot::awaiting(st.rules, sector);
  int code = breaches.empty() ? 0 : 1;
  if (!st.expect.empty()) {
    code = std::any_of(breaches.begin(), breaches.end(),
                       [&](const bot::Breach& b) { return b.rule == st.expect; })
               ? 0
               : 1;
    text += code == 0 ? "the rule " + st.expect + " is broken, as expected\n"
                      : "the rule " + st.expect + " holds, and it should be broken\n";
  } else if (!why.empty()) {
    if (breaches.empty()) {
      text += "sector " + std::to_string(sector) +
              " meets every rule: take it off the list of sectors awaiting rework\n";
      code = 1;
    } else {
      text += "sector " + std::to_string(sector) + " awaits rework (" + why +
              "): its breaches do not fail the test\n";
      code = 0;
    }
  } else if (breaches.empty()) {
    text += "sector " + std::to_string(sector) + " meets every rule\n";
  }
  j["text"] = text;
  if (!st.figures_dir.empty()) {
    fs::create_directories(st.figures_dir);
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", sector);
    std::ofstream out(st.figures_dir / name);
    nlohmann::json saved = j["measure"];
    saved["breaches"] = list;
    out << saved.dump(1) << "\n";
  }
  std::printf("%s\n", j.dump().c_str());
  return code;
}

// The table rules over the figures the sector checks left in `dir`; 77 (skipped) while
// some shipped sector has none there.
int check_table(const Settings& st, const fs::path& dir) {
  std::map<int, nlohmann::json> figures;
  std::vector<int> missing;
  for (int n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.lvl", n);
    if (!fs::exists(st.data / "levels" / name)) continue;
    std::snprintf(name, sizeof name, "%03d.json", n);
    std::ifstream in(dir / name);
    nlohmann::json f = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (f.is_object())
      figures[n] = f;
    else
      missing.push_back(n);
  }
  if (!missing.empty()) {
    std::printf(
        "level rules: the table rules need every sector's figures; %zu sectors have "
        "none in %s (the first: %d), skipped\n",
        missing.size(), dir.c_str(), missing.front());
    return 77;
  }
  std::vector<bot::Breach> breaches = bot::check_table(st.rules, figures);
  for (const bot::Breach& b : breaches)
    std::printf("the table breaks %s: %s\n", b.rule.c_str(), b.text.c_str());
  if (breaches.empty()) std::printf("the table meets every rule\n");
  return breaches.empty() ? 0 : 1;
}

// The rules over figures kept in files (DIR/NNN.json, as --figures-dir leaves them): each
// sector's rules without its level records, then the table's, as if no sector awaited
// rework. With --expect RULE it succeeds exactly when RULE is broken.
int check_figures_table(const Settings& st, const fs::path& dir) {
  nlohmann::json rules = st.rules;
  rules["awaiting_rework"] = nlohmann::json::object();
  std::map<int, nlohmann::json> figures;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    nlohmann::json f = nlohmann::json::parse(in, nullptr, false);
    int n = std::atoi(e.path().stem().c_str());
    if (n <= 0 || !f.is_object()) {
      std::fprintf(stderr, "level_bot: %s holds no sector's figures\n", e.path().c_str());
      return 2;
    }
    figures[n] = f;
  }
  std::vector<bot::Breach> all;
  for (const auto& [n, f] : figures)
    for (const bot::Breach& b : bot::check_sector(rules, n, f, {}, {})) {
      std::printf("sector %d breaks %s: %s\n", n, b.rule.c_str(), b.text.c_str());
      all.push_back(b);
    }
  for (const bot::Breach& b : bot::check_table(rules, figures)) {
    std::printf("the table breaks %s: %s\n", b.rule.c_str(), b.text.c_str());
    all.push_back(b);
  }
  if (st.expect.empty()) return all.empty() ? 0 : 1;
  bool broken = std::any_of(all.begin(), all.end(),
                            [&](const bot::Breach& b) { return b.rule == st.expect; });
  std::printf("the rule %s %s\n", st.expect.c_str(),
              broken ? "is broken, as expected" : "holds, and it should be broken");
  return broken ? 0 : 1;
}

int solve(const Settings& st, int sector) {
  g_start = std::chrono::steady_clock::now();
  g_budget = st.budget;
  fs::path save = fs::temp_directory_path() /
                  ("starlane_level_bot_" + std::to_string(sector) + "_" + std::to_string(getpid()));
  fs::create_directories(save);
  Solution sol;
  char script_name[32];
  std::snprintf(script_name, sizeof script_name, "sector_%03d.txt", sector);
  if (st.measure) {
    fs::path route_file = st.route.empty() ? st.scripts / script_name : st.route;
    std::vector<Press> route = bot::read_script(route_file);
    bot::SectorMeasure m;
    if (route.empty()) {
      m.sector = sector;
      m.error = "no recorded script " + route_file.string() + " (run level_bot --scripts first)";
    } else {
      bot::MeasureOptions mo = st.mo;
      // The first pass's step never exceeds the narrowest window a rule allows, so that no
      // window a rule counts on can fall between two tries.
      if (st.rules.is_object()) {
        long allowed = st.rules.value("min_window", 8L);
        if (const nlohmann::json* planet = bot::planet_of(st.rules, sector)) {
          mo.combinations = mo.combinations || planet->value("combination", false);
          if (planet->contains("narrow"))
            allowed = std::min(allowed, (*planet)["narrow"].value("down_to", allowed));
        }
        mo.step = std::max(1L, std::min(mo.step, allowed));
      }
      m = bot::measure(sector, route, st.data, save, mo);
    }
    nlohmann::json j;
    j["sector"] = sector;
    j["measure"] = bot::to_json(m);
    j["text"] = bot::describe(m);
    if (!st.rules.is_null()) {
      fs::remove_all(save);
      return check_rules(st, sector, j);
    }
    if (!st.human.empty()) {
      // A script that no longer finishes would only fail its replay test with less to say
      // than the measure has said.
      char human_name[32];
      std::snprintf(human_name, sizeof human_name, "human_%03d.txt", sector);
      if (m.cleared)
        bot::write_script(st.human / human_name, sector, m.presses);
      else if (fs::remove(st.human / human_name))
        j["text"] = j["text"].get<std::string>() + "sector " + std::to_string(sector) +
                    ": the human-like run is lost, so " + (st.human / human_name).string() +
                    " is removed\n";
    }
    std::printf("%s\n", j.dump().c_str());
    fs::remove_all(save);
    return m.error.empty() && m.cleared ? 0 : 1;
  }
  if (st.figures_only) {
    sol.presses = bot::read_script(st.scripts / script_name);
    sol.found = !sol.presses.empty();
  } else {
    Sim s(sector, st.data, save);
    std::vector<Press> presses;
    search(s, presses, sol, 0);
  }
  nlohmann::json j;
  j["sector"] = sector;
  if (!sol.found) {
    j["found"] = false;
    std::printf("%s\n", j.dump().c_str());
    std::fprintf(stderr, "sector %d: no script found\n", sector);
    fs::remove_all(save);
    return 1;
  }
  Figures f = replay(st, sector, sol.presses, save);
  j["found"] = f.finished;
  j["objects"] = f.objects;
  j["stars"] = f.stars;
  j["coins"] = f.coins;
  j["coins_total"] = f.coins_total;
  j["medal"] = f.medal;
  j["seconds"] = f.seconds;
  j["limit"] = f.limit;
  j["frames"] = f.frames;
  j["presses"] = sol.presses.size();
  if (!st.scripts.empty() && !st.figures_only)
    bot::write_script(st.scripts / script_name, sector, sol.presses);
  if (st.difficulty) j["difficulty"] = difficulty(st, sector, sol.presses, save);
  std::printf("%s\n", j.dump().c_str());
  fs::remove_all(save);
  return f.finished ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Settings st;
  std::vector<int> sectors;
  fs::path summary, table_dir, level_file, figures_table;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "level_bot: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "-j") {
      st.jobs = std::max(1, std::atoi(next().c_str()));
    } else if (a == "--scripts") {
      st.scripts = next();
    } else if (a == "--summary") {
      summary = next();
    } else if (a == "--data") {
      st.data = next();
    } else if (a == "--budget") {
      st.budget = std::atof(next().c_str());
    } else if (a == "--figures") {
      st.figures_only = true;
    } else if (a == "--difficulty") {
      st.difficulty = true;
    } else if (a == "--measure") {
      st.measure = true;
    } else if (a == "--rules") {
      std::ifstream in(next());
      st.rules = nlohmann::json::parse(in, nullptr, false);
      if (!st.rules.is_object()) {
        std::fprintf(stderr, "level_bot: %s is not a rules file\n", argv[i]);
        return 2;
      }
      st.measure = true;
    } else if (a == "--figures-dir") {
      st.figures_dir = next();
    } else if (a == "--table") {
      table_dir = next();
    } else if (a == "--figures-table") {
      figures_table = next();
    } else if (a == "--expect") {
      st.expect = next();
    } else if (a == "--level") {
      level_file = next();
    } else if (a == "--route") {
      st.route = next();
    } else if (a == "--human") {
      st.human = next();
    } else if (a == "--search") {
      st.mo.search = std::max(12L, std::atol(next().c_str()));
    } else if (a == "--step") {
      st.mo.step = std::max(1L, std::atol(next().c_str()));
    } else if (a == "--combinations") {
      st.mo.combinations = true;
    } else if (a == "--try-jobs") {
      st.mo.jobs = std::max(1, std::atoi(next().c_str()));
    } else {
      if (!bot::add_sector_argument(a, sectors)) {
        std::fprintf(stderr, "level_bot: unknown argument %s\n", a.c_str());
        return 2;
      }
    }
  }
  if (!figures_table.empty()) {
    if (st.rules.is_null()) {
      std::fprintf(stderr, "level_bot: --figures-table needs --rules\n");
      return 2;
    }
    return check_figures_table(st, figures_table);
  }
  if (!table_dir.empty()) {
    if (st.rules.is_null()) {
      std::fprintf(stderr, "level_bot: --table needs --rules\n");
      return 2;
    }
    return check_table(st, table_dir);
  }
  // A level file played as one sector of the table: a copy of the data folder whose level
  // folder holds that file under the sector's name.
  fs::path own_data;
  if (!level_file.empty()) {
    if (sectors.size() != 1 || !fs::is_regular_file(level_file)) {
      std::fprintf(stderr, "level_bot: --level needs a level file and one sector\n");
      return 2;
    }
    own_data = fs::temp_directory_path() / ("starlane_level_bot_data_" + std::to_string(getpid()));
    fs::remove_all(own_data);
    fs::create_directories(own_data / "levels");
    for (const auto& e : fs::directory_iterator(st.data))
      if (e.path().filename() != "levels")
        fs::create_directory_symlink(fs::absolute(e.path()), own_data / e.path().filename());
    char name[16];
    std::snprintf(name, sizeof name, "%03d.lvl", sectors.front());
    for (const auto& e : fs::directory_iterator(st.data / "levels"))
      if (e.path().filename() != name)
        fs::create_symlink(fs::absolute(e.path()), own_data / "levels" / e.path().filename());
    fs::copy_file(level_file, own_data / "levels" / name);
    st.data = own_data;
  }
  if (sectors.empty()) {
    std::fprintf(stderr,
                 "usage: level_bot [-j JOBS] [--scripts DIR] [--summary FILE] [--difficulty] "
                 "[--budget SECONDS] SECTOR|FIRST-LAST ...\n");
    return 2;
  }
  if (st.measure && st.scripts.empty())
    st.scripts = fs::path(STARLANE_SOURCE_DIR) / "tests/data/sector";
  if (!st.scripts.empty() && !st.measure) fs::create_directories(st.scripts);
  if (!st.human.empty()) fs::create_directories(st.human);

  // One process per sector, at most `jobs` at once; each prints one JSON line.
  struct Job {
    pid_t pid;
    int fd;
    int sector;
  };
  std::vector<Job> running;
  std::vector<nlohmann::json> results;
  int failures = 0;
  auto reap = [&](Job job) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(job.fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(job.fd);
    int status = 0;
    waitpid(job.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) j = {{"sector", job.sector}, {"found", false}};
    if (j.contains("text")) {
      std::fputs(j["text"].get<std::string>().c_str(), stdout);
      j.erase("text");
    } else {
      std::printf("%s\n", j.dump().c_str());
    }
    std::fflush(stdout);
    results.push_back(j);
  };
  for (int sector : sectors) {
    while (static_cast<int>(running.size()) >= st.jobs) {
      reap(running.front());
      running.erase(running.begin());
    }
    int fd[2];
    if (pipe(fd) != 0) return 1;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      close(fd[0]);
      dup2(fd[1], STDOUT_FILENO);
      close(fd[1]);
      int code = solve(st, sector);
      std::fflush(nullptr);
      _exit(code);
    }
    close(fd[1]);
    running.push_back({pid, fd[0], sector});
  }
  for (const Job& j : running) reap(j);
  if (!summary.empty()) {
    std::sort(results.begin(), results.end(),
              [](const auto& a, const auto& b) { return a["sector"] < b["sector"]; });
    // One entry per sector: this run's figures replace those it measured again and keep
    // every other figure of the sector and every other sector, so several people can
    // refresh their own sectors in one file.
    std::map<int, nlohmann::json> by_sector;
    {
      std::ifstream in(summary);
      if (in) {
        nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
        if (old.is_array())
          for (const auto& o : old)
            if (o.is_object() && o.contains("sector") && o["sector"].is_number_integer())
              by_sector[o["sector"].get<int>()] = o;
      }
    }
    for (const auto& r : results) {
      nlohmann::json& entry = by_sector[r["sector"].get<int>()];
      if (!entry.is_object()) entry = nlohmann::json::object();
      for (auto it = r.begin(); it != r.end(); ++it) entry[it.key()] = it.value();
    }
    nlohmann::json all = nlohmann::json::array();
    for (auto& [n, entry] : by_sector) all.push_back(entry);
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a["sector"] < b["sector"]; });
    std::ofstream out(summary);
    out << all.dump(1) << "\n";
  }
  if (!own_data.empty()) fs::remove_all(own_data);
  return failures == 0 ? 0 : 1;
}
