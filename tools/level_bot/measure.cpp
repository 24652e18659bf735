/*
 * Measures how hard a sector is by replaying a recorded route and searching, leg by leg, for the
 * press times that reach the route's next station or the exit. One live Sim moves forward through
 * measure(); trial flights run in forked copies that send their results back through pipes, so a
 * search leaves the live Sim at the frame where it stood. For each leg the route gives a target,
 * the scans give windows of working presses, a press is aimed inside one window, and the live Sim
 * then flies it. That last flight sets where the next leg starts, so legs must be handled in
 * order. The figures end up in a SectorMeasure, which to_json() and describe() turn into output.
 */
#include "measure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "game/sector/hero.h"
#include "game/sector/level_record.h"
#include "game/sector/level_table.h"
#include "game/sector/objects/kind_table.h"

namespace bot {

namespace {

namespace fs = std::filesystem;

// Counted from the press, not from the start of the leg; at 60 frames a second it is 25 seconds.
constexpr long kMaxLegFrames = 1500;
// A rocket that has crept along slower than this for a second is not getting anywhere.
constexpr double kStillSpeed = 0.05;
// A station that catches the rocket within this many units of the route's is the route's.
constexpr double kSameStation = 48;
// Objects this near the rocket's flight belong to its leg.
constexpr double kNear = 128;

// One flight of a leg, as a forked copy reports it.
struct TryResult {
  // The defaults describe a failed flight, so a slot whose result never arrives (no pipe, no fork,
  // a scan that stopped early) counts as a try that did not work.
  int status = static_cast<int>(Status::kDied);
  int ok = 0;
  long end = 0;
  double stars = 0, coins = 0, x = 0, y = 0;
  std::vector<int> coins_taken;  // ids of the coins it took (flights that end alive)
};

// A pipe may take a part of the data at a time, hence the loop. On failure it gives up quietly;
// the reader then sees a short record, which decode() refuses.
void write_all(int fd, const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Returns when every copy of the pipe's write end is closed, so the caller must close its own
// first or this never ends.
std::string read_all(int fd) {
  std::string text;
  char buf[8192];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
  return text;
}

// Sent as raw bytes. That works because writer and reader are the same program on both sides of a
// fork, with one layout and byte order. `taken` tells how many ints follow the header.
struct TryHeader {
  int status, ok;
  long end;
  double stars, coins, x, y;
  int taken;
};

std::string encode(const TryResult& r) {
  TryHeader h{r.status, r.ok, r.end, r.stars,
              r.coins,  r.x,  r.y,   static_cast<int>(r.coins_taken.size())};
  std::string out(reinterpret_cast<const char*>(&h), sizeof h);
  out.append(reinterpret_cast<const char*>(r.coins_taken.data()),
             r.coins_taken.size() * sizeof(int));
  return out;
}

// Reads one result at `at`, moving it past; false at the end or on a short record.
bool decode(const std::string& s, std::size_t& at, TryResult& r) {
  if (at + sizeof(TryHeader) > s.size()) return false;
  TryHeader h;
  std::memcpy(&h, s.data() + at, sizeof h);
  at += sizeof h;
  // Checks the length before anything is stored, so `r` keeps its defaults when the coin list is
  // cut short.
  if (h.taken < 0 || at + static_cast<std::size_t>(h.taken) * sizeof(int) > s.size()) return false;
  r.status = h.status;
  r.ok = h.ok;
  r.end = h.end;
  r.stars = h.stars;
  r.coins = h.coins;
  r.x = h.x;
  r.y = h.y;
  r.coins_taken.resize(static_cast<std::size_t>(h.taken));
  std::memcpy(r.coins_taken.data(), s.data() + at, r.coins_taken.size() * sizeof(int));
  at += r.coins_taken.size() * sizeof(int);
  return true;
}

// Runs `work` in a forked copy of this process and returns what it wrote.
template <class F>
std::string in_child(F&& work) {
  // What `work` does to the simulation stays in the child; the parent gets just the returned text.
  // An empty string can also mean that the pipe or the fork failed, so callers must cope with it.
  int fd[2];
  if (pipe(fd) != 0) return {};
  // Empties the stdio buffers first, so the child does not start with a copy of output still
  // waiting to be written.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    write_all(fd[1], work());
    close(fd[1]);
    // _exit skips the exit handlers and static destructors, which belong to the parent.
    _exit(0);
  }
  // While the parent holds this end open, read_all() would never see the end of the data.
  close(fd[1]);
  std::string out = pid > 0 ? read_all(fd[0]) : std::string();
  close(fd[0]);
  // Waiting comes after reading: a child with more output than the pipe holds blocks until someone
  // reads, so the other order could hang both.
  if (pid > 0) waitpid(pid, nullptr, 0);
  return out;
}

// Flights in forked copies, at most `jobs` at once; each result lands at its index.
class Pool {
 public:
  // At least one job is needed: with 0, submit() would try to reap from an empty list.
  Pool(int jobs, std::size_t n) : jobs_(std::max(1, jobs)), results_(n) {}

  // `work` runs in a child that starts from the state at this call, so the caller may step its own
  // Sim on as soon as this returns. It blocks while `jobs_` flights are running. When the pipe or
  // fork fails, the slot at `index` keeps its default, a failed flight.
  template <class F>
  void submit(std::size_t index, F&& work) {
    while (static_cast<int>(running_.size()) >= jobs_) reap();
    int fd[2];
    if (pipe(fd) != 0) return;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      close(fd[0]);
      write_all(fd[1], encode(work()));
      close(fd[1]);
      _exit(0);
    }
    close(fd[1]);
    if (pid < 0) {
      close(fd[0]);
      return;
    }
    running_.push_back({pid, fd[0], index});
  }

  // The reference points into the pool, so it must be used before the pool goes away.
  std::vector<TryResult>& finish() {
    while (!running_.empty()) reap();
    return results_;
  }

 private:
  struct Running {
    pid_t pid;
    int fd;
    std::size_t index;
  };
  // Takes the oldest flight, even if a younger one has ended sooner; the younger one's output
  // waits in its own pipe. Results go by index, so the order of finishing does not matter.
  void reap() {
    Running r = running_.front();
    running_.erase(running_.begin());
    std::string text = read_all(r.fd);
    close(r.fd);
    waitpid(r.pid, nullptr, 0);
    std::size_t at = 0;
    decode(text, at, results_[r.index]);
  }

  int jobs_;
  std::vector<TryResult> results_;
  std::vector<Running> running_;
};

std::string encode_all(const std::vector<TryResult>& all) {
  std::string out;
  for (const TryResult& r : all) out += encode(r);
  return out;
}

// Gives back `n` results whatever arrives: after the first short or missing record the rest stay
// at their defaults.
std::vector<TryResult> decode_all(const std::string& s, std::size_t n) {
  std::vector<TryResult> out(n);
  std::size_t at = 0;
  for (std::size_t i = 0; i < n && decode(s, at, out[i]); ++i) {
  }
  return out;
}

// Sorted because the callers compare two such lists with std::set_difference, which needs sorted
// input. A coin that is in the earlier list and not in the later one was taken.
std::vector<int> coin_ids(Sim& s) {
  std::vector<int> ids;
  for (engine::Entity* e : s.runtime().all("o_30")) ids.push_back(e->id());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A missing hero reads as speed 0, so fly_on() counts it as standing still.
double hero_speed(Sim& s) {
  game::Hero* h = game::find_hero(s.runtime());
  if (!h) return 0;
  engine::Vec2 v = h->velocity();
  return std::hypot(v.x, v.y);
}

// Having more stars than the route is fine, fewer is not; coins matter in bonus sectors alone. The
// 1e-9 absorbs rounding in the doubles. A leg that ends at the exit is judged by status, any other
// by the place of the catch: 47 units from the route's station passes, 48 does not.
bool reaches(const Sim& s, const TryResult& r, const LegTarget& t) {
  if (r.stars + 1e-9 < t.stars) return false;
  if (s.bonus() && r.coins + 1e-9 < t.coins) return false;
  if (t.clear) return r.status == static_cast<int>(Status::kCleared);
  return r.status == static_cast<int>(Status::kCaught) &&
         std::hypot(r.x - t.x, r.y - t.y) < kSameStation;
}

// Flies on from a press (already made) until the leg ends; lets go `hold` frames after
// `down` unless `hold` is negative.
TryResult fly_on(Sim& s, long down, long hold, bool released, const LegTarget& t) {
  std::vector<int> before = coin_ids(s);
  long still = 0;
  while (s.frame() < down + kMaxLegFrames) {
    // Tested before the step, so with `hold` 6 the release comes as soon as the frame counter
    // stands at `down` + 6. Callers that have already let go pass `released` as true, and then it
    // is not done twice.
    if (hold >= 0 && !released && s.frame() >= down + hold) {
      s.release();
      released = true;
    }
    s.step();
    if (s.status() != Status::kFlying) break;
    // One frame at speed resets the count, so a rocket that merely pauses flies on; it takes 61
    // slow frames in a row to end the flight.
    still = hero_speed(s) < kStillSpeed ? still + 1 : 0;
    if (still > 60) break;
  }
  TryResult r;
  // A flight that stalled or ran out of frames is still kFlying here. It is booked as died, so its
  // coins are not credited and it does not count as an outcome.
  r.status = static_cast<int>(s.status() == Status::kFlying ? Status::kDied : s.status());
  r.end = s.frame();
  r.stars = s.stars();
  r.coins = s.coins();
  s.hero_position(r.x, r.y);
  r.ok = reaches(s, r, t) ? 1 : 0;
  if (r.status != static_cast<int>(Status::kDied)) {
    std::vector<int> after = coin_ids(s);
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(r.coins_taken));
  }
  return r;
}

// The hazard group of an object kind, or "" for what is no hazard (stations, arrows,
// markers, coins, stars).
std::string hazard_group(const std::string& kind) {
  const game::KindInfo* k = game::find_kind(kind);
  if (!k) return {};
  switch (k->role) {
    case game::Role::kCompoundRock:
    case game::Role::kRockPart:
    case game::Role::kRock:
      return "rock";
    case game::Role::kIce:
      return "ice";
    case game::Role::kRingPiece:
      return "ring";
    case game::Role::kTimedHazard:
      return "field";
    case game::Role::kLaser:
      return "laser";
    case game::Role::kMetal:
      return "metal";
    case game::Role::kSlime:
      return "slime";
    case game::Role::kMine:
      return "mine";
    case game::Role::kObstacle:
      return "obstacle";
    default:
      return {};
  }
}

// The hazards that come near the rocket on a press `wait` frames from now held `hold`
// frames (a copy of the sector flies it): their entity ids by hazard group.
std::map<std::string, std::vector<int>> hazards_near(Sim& s, long wait, long hold) {
  std::string blob = in_child([&] {
    for (long i = 0; i < wait && s.status() != Status::kDied; ++i) s.step();
    long down = s.frame();
    s.press();
    // A set, because the same entity is near for many frames in a row but should be listed once.
    std::set<std::pair<std::string, int>> seen;
    while (s.status() == Status::kFlying && s.frame() < down + kMaxLegFrames) {
      if (hold >= 0 && s.frame() == down + hold) s.release();
      s.step();
      double hx = 0, hy = 0;
      if (!s.hero_position(hx, hy)) break;
      for (engine::Entity* e : s.runtime().entities()) {
        if (e->ui || std::hypot(e->x - hx, e->y - hy) >= kNear) continue;
        std::string g = hazard_group(e->kind_name());
        if (!g.empty()) seen.insert({g, e->id()});
      }
    }
    // The set lives in the child, so it travels as "group id" lines. Group names must stay free of
    // spaces for the parent's reading loop to split them.
    std::ostringstream out;
    for (const auto& [g, id] : seen) out << g << ' ' << id << '\n';
    return out.str();
  });
  std::map<std::string, std::vector<int>> out;
  std::istringstream in(blob);
  std::string g;
  int id = 0;
  while (in >> g >> id) out[g].push_back(id);
  return out;
}

// Flights pressed `waits[i]` frames from now (ascending), each held `hold` frames; the
// entities `removed` are taken away first.
std::vector<TryResult> scan_presses(Sim& s, const std::vector<long>& waits, long hold,
                                    const LegTarget& t, const MeasureOptions& o,
                                    const std::vector<int>& removed = {}) {
  if (waits.empty()) return {};
  // The outer copy does the waiting once for the whole scan and forks a flight at each wait. For
  // waits 1, 11 and 21 that is 21 steps of waiting instead of 33. It works because `waits`
  // ascends: the copy cannot step back.
  std::string blob = in_child([&] {
    // Done in the outer copy before any flight is forked, so each flight inherits the emptied
    // sector and the caller's Sim keeps its entities.
    if (!removed.empty())
      for (engine::Entity* e : s.runtime().entities())
        if (std::find(removed.begin(), removed.end(), e->id()) != removed.end()) e->destroy();
    Pool pool(o.jobs, waits.size());
    long w = 0;
    for (std::size_t i = 0; i < waits.size(); ++i) {
      while (w < waits[i] && s.status() != Status::kDied) {
        s.step();
        ++w;
      }
      // A rocket that dies while waiting cannot be pressed later either; the remaining slots stay
      // failed.
      if (s.status() == Status::kDied) break;
      // The press happens inside the flight's own child, so the waiting copy stays unpressed and
      // can step on to the next wait.
      pool.submit(i, [&] {
        long down = s.frame();
        s.press();
        return fly_on(s, down, hold, false, t);
      });
    }
    return encode_all(pool.finish());
  });
  return decode_all(blob, waits.size());
}

// Flights pressed `wait` frames from now and let go 1, 2, ... `most` frames later.
std::vector<TryResult> scan_releases(Sim& s, long wait, long most, const LegTarget& t,
                                     const MeasureOptions& o) {
  std::string blob = in_child([&] {
    Pool pool(o.jobs, static_cast<std::size_t>(most));
    for (long i = 0; i < wait && s.status() != Status::kDied; ++i) s.step();
    // No press is possible any more, yet the reply still holds `most` failed results.
    if (s.status() == Status::kDied) return encode_all(pool.finish());
    long down = s.frame();
    // Here the outer copy itself presses and flies on with the button held; the children differ
    // just in when they let go.
    s.press();
    for (long r = 1; r <= most; ++r) {
      while (s.frame() < down + r && s.status() == Status::kFlying) s.step();
      // Once the held flight has ended there is nothing left to release, so longer holds stay
      // failed.
      if (s.status() != Status::kFlying) break;
      pool.submit(static_cast<std::size_t>(r - 1), [&] {
        s.release();
        // The release has been made, so fly_on() gets a hold of -1 and `released` true. `down`
        // still goes along, since the frame limit counts from the press.
        return fly_on(s, down, -1, true, t);
      });
    }
    return encode_all(pool.finish());
  });
  return decode_all(blob, static_cast<std::size_t>(most));
}

// Joins neighbouring working tries into windows. With `first_index` 1, the flags 0 1 1 0 1 give
// 2-3 and 5-5.
std::vector<Window> runs(const std::vector<char>& ok, long first_index) {
  std::vector<Window> out;
  for (std::size_t i = 0; i < ok.size(); ++i) {
    if (!ok[i]) continue;
    std::size_t j = i;
    while (j + 1 < ok.size() && ok[j + 1]) ++j;
    out.push_back({static_cast<long>(i) + first_index, static_cast<long>(j) + first_index});
    i = j;
  }
  return out;
}

// The comparison is strict, so of equally wide windows the earliest wins. An empty list gives a
// default Window.
Window widest(const std::vector<Window>& ws) {
  Window best;
  for (const Window& w : ws)
    if (w.width() > best.width()) best = w;
  return best;
}

// The press times 1 .. search that work with `hold`. A first pass tries every `step` frames;
// then the edges of the windows that matter (those that may be the widest, and those up to
// the first surely `wide` enough, which the human-like press may take) are found by halving
// the gap between the two tries that disagree, all edges of a round in one scan. Other
// windows keep the edges of their first-pass tries. Fills `all` with every flight flown.
std::vector<Window> press_windows(Sim& s, long hold, const LegTarget& t, const MeasureOptions& o,
                                  std::vector<TryResult>& all,
                                  const std::vector<int>& removed = {}) {
  const long n = o.search;
  const long step = std::max(1L, o.step);
  std::vector<long> at;
  for (long w = 1; w <= n; w += step) at.push_back(w);
  // Tries the last frame even when the step misses it: a search of 100 with step 10 tries 1, 11,
  // ... 91 and then 100. Without it a window could not be seen to run to the end of the search,
  // which `free` depends on.
  if (at.back() != n) at.push_back(n);
  std::vector<TryResult> got = scan_presses(s, at, hold, t, o, removed);
  all.insert(all.end(), got.begin(), got.end());
  // Runs of working tries, by index into `at`.
  struct Run {
    // Example with step 10: if 21 and 31 work while 11 and 41 fail, `first` is 21, `last` 31,
    // `lo_gap` 11 and `hi_gap` 41. `first` and `last` are known to work.
    std::size_t i, j;
    long first, last;     // edges found so far
    long lo_gap, hi_gap;  // the edges lie in (lo_gap, first] and [last, hi_gap)
  };
  std::vector<Run> rs;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (!got[i].ok) continue;
    std::size_t j = i;
    while (j + 1 < at.size() && got[j + 1].ok) ++j;
    // At either end of the search there is no failing neighbour, so the gap bound is set one frame
    // outside, which marks that edge as exact.
    rs.push_back({i, j, at[i], at[j], i > 0 ? at[i - 1] : at[i] - 1,
                  j + 1 < at.size() ? at[j + 1] : at[j] + 1});
    i = j;
  }
  // With a step of 1 the first pass has already tried every frame, so there are no gaps to halve.
  if (step > 1 && !rs.empty()) {
    // The width already proven, and below it the width if both gaps turned out to work. For 21-31
    // between failures at 11 and 41 these are 11 and 29.
    auto least = [](const Run& r) { return r.last - r.first + 1; };
    auto most = [](const Run& r) { return r.hi_gap - r.lo_gap - 1; };
    long best = 0;
    for (const Run& r : rs) best = std::max(best, least(r));
    std::vector<char> refine(rs.size(), 0);
    bool sure = false;
    for (std::size_t k = 0; k < rs.size(); ++k) {
      // A run whose greatest possible width is below another's proven width cannot be the widest,
      // so its flights are saved.
      if (most(rs[k]) >= best) refine[k] = 1;
      // pick() takes the earliest window that is wide enough, so any run that might be one needs
      // exact edges until a run is certain to qualify. `sure` is set after this test so that the
      // certain run is refined too.
      if (!sure && most(rs[k]) >= o.wide) refine[k] = 1;
      if (least(rs[k]) >= o.wide) sure = true;
    }
    // Halve the gaps: each refined run's left edge in (lo_gap, first], right in [last, hi_gap).
    for (;;) {
      std::vector<std::pair<long, std::pair<std::size_t, int>>> asks;  // wait, (run, side)
      for (std::size_t k = 0; k < rs.size(); ++k) {
        if (!refine[k]) continue;
        // An edge is exact when the working and the failing try are neighbours. With 21 working
        // and 11 failing the next try is 16; a gap of 10 closes in at most four rounds.
        if (rs[k].first - rs[k].lo_gap > 1)
          asks.push_back({(rs[k].first + rs[k].lo_gap) / 2, {k, 0}});
        // The added 1 rounds the midpoint up; it still lies strictly between `last` and `hi_gap`,
        // so each round narrows the gap.
        if (rs[k].hi_gap - rs[k].last > 1)
          asks.push_back({(rs[k].last + rs[k].hi_gap + 1) / 2, {k, 1}});
      }
      if (asks.empty()) break;
      // scan_presses() needs its waits in ascending order.
      std::sort(asks.begin(), asks.end());
      std::vector<long> waits;
      for (const auto& a : asks)
        if (waits.empty() || waits.back() != a.first) waits.push_back(a.first);
      std::vector<TryResult> more = scan_presses(s, waits, hold, t, o, removed);
      all.insert(all.end(), more.begin(), more.end());
      for (const auto& [w, who] : asks) {
        std::size_t idx = static_cast<std::size_t>(std::lower_bound(waits.begin(), waits.end(), w) -
                                                   waits.begin());
        bool ok = more[idx].ok != 0;
        Run& r = rs[who.first];
        // A working try moves the known edge outwards, a failing one pulls the gap bound in.
        // Either way the edge stays between them.
        if (who.second == 0) {
          (ok ? r.first : r.lo_gap) = w;
        } else {
          (ok ? r.last : r.hi_gap) = w;
        }
      }
    }
  }
  std::vector<Window> out;
  for (const Run& r : rs) out.push_back({r.first, r.last});
  return out;
}

// The human-like press: the middle of the earliest window at least `wide` frames wide, or of
// the widest; no later than `settle` frames after it opens.
Window pick(const std::vector<Window>& ws, long wide) {
  for (const Window& w : ws)
    if (w.width() >= wide) return w;
  return widest(ws);
}

// For a window of 10-30 the middle is 20; with a `settle` of 5 the aim is 15, because a person
// does not wait long once the way is open.
long aim(const Window& w, long settle) {
  return std::min(w.first + (w.width() - 1) / 2, w.first + settle);
}

// The cumulative distribution of the standard normal, written with erfc; phi(0) is 0.5.
double phi(double z) {
  return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// The chance that a press aimed at `at` with a timing error of `sigma` frames lands in `w`;
// a window that opens at the catch cannot be pressed early.
double chance_in(const Window& w, long at, double sigma, bool open_start) {
  if (w.width() <= 0) return 0;
  // Each frame stands for half a frame to either side, so a one-frame window still has a chance.
  // For 10-14 aimed at 12 with sigma 2 this is phi(1.25) - phi(-1.25), about 0.79; with an open
  // start it is phi(1.25), about 0.89.
  double hi = phi((static_cast<double>(w.last) + 0.5 - static_cast<double>(at)) / sigma);
  double lo =
      open_start ? 0 : phi((static_cast<double>(w.first) - 0.5 - static_cast<double>(at)) / sigma);
  return std::max(0.0, hi - lo);
}

struct RouteLeg {
  LegTarget target;
  long press_frame = 0;
};

// The stations and stars of a recorded script, leg by leg.
std::vector<LegTarget> route_targets(Sim& s, const std::vector<Press>& route, std::string& error) {
  std::string blob = in_child([&] {
    std::ostringstream out;
    for (const Press& p : route) {
      while (s.frame() < p.down && s.status() != Status::kDied) s.step();
      if (s.status() == Status::kDied || s.status() == Status::kCleared) break;
      s.press();
      while (s.frame() < p.up && s.status() == Status::kFlying) s.step();
      s.release();
      while (s.status() == Status::kFlying && s.frame() < p.down + kMaxLegFrames) s.step();
      double x = 0, y = 0;
      s.hero_position(x, y);
      out << static_cast<int>(s.status()) << ' ' << x << ' ' << y << ' ' << s.stars() << ' '
          << s.coins() << '\n';
      // Nothing after an end other than a catch can belong to the route. This last line is still
      // sent, since the parent needs its status to tell a clear from a loss.
      if (s.status() != Status::kCaught) break;
    }
    return out.str();
  });
  std::vector<LegTarget> out;
  std::istringstream in(blob);
  int status = 0;
  LegTarget t;
  while (in >> status >> t.x >> t.y >> t.stars >> t.coins) {
    if (status == static_cast<int>(Status::kDied)) {
      error = "the recorded script loses the rocket on leg " + std::to_string(out.size() + 1);
      return {};
    }
    t.clear = status == static_cast<int>(Status::kCleared);
    out.push_back(t);
  }
  // Also catches a replay that ended still flying at the frame limit, and a child that sent
  // nothing.
  if (out.empty() || !out.back().clear) {
    if (error.empty()) error = "the recorded script does not reach the exit";
    return {};
  }
  return out;
}

// Rounds halves away from zero before printing, so 2.5 becomes "3"; "%.0f" alone would print "2".
std::string fixed(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", std::round(v));
  return b;
}

// The objects of `records` near a flight, relative to its first point.
std::string layout_of(const std::vector<game::ObjectRecord>& records,
                      const std::vector<std::pair<double, double>>& flight) {
  if (flight.empty()) return {};
  std::vector<std::string> parts;
  for (const game::ObjectRecord& r : records) {
    if (r.kind == "o_20") continue;
    bool near = false;
    for (const auto& [x, y] : flight)
      if (std::hypot(r.x - x, r.y - y) < kNear) {
        near = true;
        break;
      }
    if (!near) continue;
    char b[256];
    std::snprintf(b, sizeof b, "%s %s %s %s %.2f %.2f %.2f %.0f %.0f", r.kind.c_str(),
                  fixed(r.x - flight.front().first).c_str(),
                  fixed(r.y - flight.front().second).c_str(), r.entity_path().c_str(), r.pos,
                  r.path_hiz, r.rotasyon_hiz, r.rotation, r.frame.value_or(0));
    parts.push_back(b);
  }
  // Sorted so that the order of the records does not affect the text.
  std::sort(parts.begin(), parts.end());
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "; ") + p;
  return out;
}

// Frames from the clock's start (the rocket's first move) until the clock has left gold: a
// copy of the sector is started and its rocket held where it stood. -1 when it cannot be
// held there.
long gold_drop(Sim& s) {
  std::string blob = in_child([&] {
    s.press();
    // The clock starts with the first movement, which may come some steps after the press; at most
    // ten are allowed for it.
    for (int i = 0; i < 10 && hero_speed(s) == 0 && s.status() != Status::kDied; ++i) s.step();
    long start = s.frame();
    s.release();
    game::Hero* h = game::find_hero(s.runtime());
    if (!h) return std::string("-1");
    engine::Vec2 at = h->position();
    // The whole time limit and 600 frames more, so that the loop ends even if the medal never
    // drops.
    long most = static_cast<long>(s.limit() * 60) + 600;
    for (long i = 0; i < most; ++i) {
      // Looked up again each frame, since the hero may be gone after a step.
      h = game::find_hero(s.runtime());
      if (!h || s.status() == Status::kDied || s.status() == Status::kCleared)
        return std::string("-1");
      // Place and speed are both reset before each step, otherwise the rocket would drift off and
      // could be caught or lost before the clock has run.
      h->move_to(at.x, at.y);
      h->set_velocity(0, 0);
      s.step();
      if (s.medal() < 3) return std::to_string(s.frame() - start);
    }
    return std::string("-1");
  });
  return blob.empty() ? -1 : std::atol(blob.c_str());
}

}  // namespace

// With a limit of 64 seconds this gives 18 seconds.
double gold_line(double limit) {
  // Gold lasts while the clock shows its frames 0 to 4 of 16: until 4.5 sixteenths have run.
  return limit * 4.5 / 16;
}

SectorMeasure measure(int sector, const std::vector<Press>& route, const fs::path& data,
                      const fs::path& save, const MeasureOptions& o) {
  SectorMeasure m;
  m.sector = sector;
  Sim s(sector, data, save);
  m.limit = s.limit();
  m.gold_line = gold_line(m.limit);
  // Noted before the live Sim moves, while every placed coin is still there; the id is what links
  // a coin to the flights that took it.
  std::map<int, std::pair<double, double>> coins_at;
  for (engine::Entity* e : s.runtime().all("o_30")) coins_at[e->id()] = {e->x, e->y};
  m.coins_placed = static_cast<int>(coins_at.size());
  std::vector<LegTarget> targets = route_targets(s, route, m.error);
  if (targets.empty()) return m;
  // Must come before the first leg moves the live Sim. Bonus sectors skip it and keep the line
  // computed from the limit.
  const long drop = s.bonus() ? -1 : gold_drop(s);
  long clock_start = -1;
  game::LevelTable table(data / "levels");
  std::vector<game::ObjectRecord> records = game::read_level_record(table.Levellar(sector));

  std::set<int> reachable;
  const long holds[] = {6, 12, 20, 30, 45, 60, 90, 120};
  for (const LegTarget& t : targets) {
    LegFigures leg;
    leg.start = s.frame();
    s.hero_position(leg.from_x, leg.from_y);
    std::vector<TryResult> flown;
    // A hold of -1 means the button stays down until the flight ends.
    leg.windows = press_windows(s, -1, t, o, flown);
    if (leg.windows.empty()) {
      // No held press gets there: let go on the way and coast.
      for (long h : holds) {
        std::vector<Window> ws = press_windows(s, h, t, o, flown);
        // A strict comparison over ascending holds: on a tie the shortest hold is kept.
        if (widest(ws).width() > widest(leg.windows).width()) {
          leg.windows = ws;
          leg.hold = h;
        }
      }
      leg.needs_release = !leg.windows.empty();
    }
    leg.widest = widest(leg.windows);
    // Every press time within the search works, so this leg asks for no timing.
    leg.free = leg.widest.first == 1 && leg.widest.last == o.search;
    leg.used = pick(leg.windows, o.wide);
    leg.press = aim(leg.used, o.settle);
    // A window that opens at frame 1 has no "too early" side, so just a late press can miss it.
    leg.chance = chance_in(leg.used, leg.press, o.sigma, leg.used.first == 1);
    if (leg.needs_release) {
      // Fixes the chosen press and varies the release. The range is three times the hold but at
      // least 180 frames: a hold of 30 scans 180, a hold of 90 scans 270.
      std::vector<TryResult> rel = scan_releases(s, leg.press, std::max(leg.hold * 3, 180L), t, o);
      std::vector<char> ok;
      for (const TryResult& r : rel) ok.push_back(static_cast<char>(r.ok));
      std::vector<Window> rw = runs(ok, 1);
      // Prefers the release window around the hold that the press windows were found with; the
      // widest is the fallback.
      for (const Window& w : rw)
        if (w.first <= leg.hold && leg.hold <= w.last) leg.release = w;
      if (leg.release.width() == 0) leg.release = widest(rw);
      if (leg.release.width() > 0) {
        // The hold moves to the middle of the release window. Press and release are treated as
        // independent errors, so their chances multiply.
        leg.hold = leg.release.first + (leg.release.width() - 1) / 2;
        leg.chance *= chance_in(leg.release, leg.hold, o.sigma, false);
      }
      flown.insert(flown.end(), rel.begin(), rel.end());
    }
    std::set<std::tuple<int, long, long, double, double>> outcomes;
    for (const TryResult& r : flown) {
      if (r.status == static_cast<int>(Status::kDied)) continue;
      // Places are rounded to a grid of 32 units so that nearly equal catches count as one choice:
      // x of 100 and 110 both give 3, while 120 gives 4. Flights that survive without reaching the
      // target count too.
      outcomes.insert({r.status, std::lround(r.x / 32), std::lround(r.y / 32), r.stars, r.coins});
      reachable.insert(r.coins_taken.begin(), r.coins_taken.end());
    }
    leg.choices = static_cast<int>(outcomes.size());
    if (o.combinations && !leg.windows.empty()) {
      std::map<std::string, std::vector<int>> groups = hazards_near(s, leg.press, leg.hold);
      // With a single hazard group there is no combination to take apart.
      if (groups.size() >= 2) {
        for (const auto& [g, ids] : groups) {
          // These flights are thrown away on purpose: they cross a sector with hazards removed, so
          // their coins and catches must not count as reachable or as choices.
          std::vector<TryResult> ignored;
          leg.without.push_back(
              {g, widest(press_windows(s, leg.hold, t, o, ignored, ids)).width()});
        }
      }
    }
    // Without a working press the run cannot go on. The leg is still stored, so the report shows
    // where it stopped.
    if (leg.windows.empty()) {
      leg.end = s.frame();
      m.legs.push_back(leg);
      break;
    }
    // Fly the leg as the person would, and note what passes by.
    std::vector<int> coins_before = coin_ids(s);
    // The points start at the leg's origin, which layout_of() uses as its zero.
    std::vector<std::pair<double, double>> flight{{leg.from_x, leg.from_y}};
    std::set<std::string> kinds;
    auto look = [&] {
      double hx = 0, hy = 0;
      if (!s.hero_position(hx, hy)) return;
      flight.push_back({hx, hy});
      for (engine::Entity* e : s.runtime().entities()) {
        const std::string& k = e->kind_name();
        if (e->ui || k.rfind("o_", 0) != 0 || k == "o_Hero_v2" || k == "o_Camera_Main") continue;
        if (std::hypot(e->x - hx, e->y - hy) < kNear) kinds.insert(k);
      }
    };
    Press p;
    // `leg.press` counts from the start of the leg, while a Press holds absolute frames.
    p.down = leg.start + leg.press;
    while (s.frame() < p.down && s.status() != Status::kDied) s.step();
    s.press();
    bool released = false;
    while (s.status() == Status::kFlying && s.frame() < p.down + kMaxLegFrames) {
      if (leg.hold >= 0 && !released && s.frame() >= p.down + leg.hold) {
        s.release();
        released = true;
        p.up = s.frame();
      }
      s.step();
      // Set once, at the first step of the run that shows movement; the 1 goes back to the frame
      // before that step. It measures from the same event as gold_drop().
      if (clock_start < 0 && hero_speed(s) > 0) clock_start = s.frame() - 1;
      look();
    }
    if (!released) p.up = s.frame();
    // Lets go even after a full hold, so that the button is not still down when the next leg
    // begins.
    s.release();
    m.presses.push_back(p);
    leg.end = s.frame();
    s.hero_position(leg.to_x, leg.to_y);
    TryResult here;
    here.status = static_cast<int>(s.status());
    here.stars = s.stars();
    here.coins = s.coins();
    here.x = leg.to_x;
    here.y = leg.to_y;
    // Judged on the flight the live Sim really made, not on the scan that predicted it.
    leg.reached = reaches(s, here, t);
    std::vector<int> coins_after = coin_ids(s);
    std::set_difference(coins_before.begin(), coins_before.end(), coins_after.begin(),
                        coins_after.end(), std::inserter(reachable, reachable.end()));
    leg.kinds.assign(kinds.begin(), kinds.end());
    leg.layout = layout_of(records, flight);
    m.legs.push_back(leg);
    // The following targets assume a start from this leg's station, so measuring them from
    // elsewhere would mean nothing.
    if (!leg.reached) break;
  }
  m.cleared = s.status() == Status::kCleared;
  m.stars = s.stars();
  m.medal = s.medal();
  // Waiting before the first movement is not counted; if the rocket never moved, the count starts
  // at frame 0.
  m.frames = s.frame() - std::max(0L, clock_start);
  // Replaces the computed line with the measured one when there is one. The score delay is taken
  // off first, or 60 frames if the run did not clear: a drop of 1140 with a delay of 60 gives 18
  // seconds.
  if (drop > 0) m.gold_line = static_cast<double>(drop - (m.cleared ? s.score_delay() : 60)) / 60;
  m.coins_route = static_cast<int>(s.coins());
  m.chance = 1;
  // The chance of flying every listed leg at the first attempt: legs of 0.9 and 0.8 give 0.72.
  for (const LegFigures& l : m.legs) m.chance *= l.chance;
  // A coin counts as collectable if some surviving trial flight or the live run took it; the
  // others are listed by their place.
  for (const auto& [id, at] : coins_at) {
    if (reachable.count(id))
      ++m.coins_collectable;
    else
      m.coins_unreached.push_back(at);
  }
  return m;
}

nlohmann::json to_json(const SectorMeasure& m) {
  using nlohmann::json;
  // A window becomes a pair [first, last], and an empty one null, so that a reader cannot mistake
  // it for a real range.
  auto win = [](const Window& w) { return w.width() > 0 ? json{w.first, w.last} : json(); };
  json legs = json::array();
  for (const LegFigures& l : m.legs) {
    // Made an array explicitly, because a default json value would be written as null when there
    // are no windows.
    json ws = json::array();
    for (const Window& w : l.windows) ws.push_back(win(w));
    legs.push_back({{"start", l.start},
                    {"from", {std::lround(l.from_x), std::lround(l.from_y)}},
                    {"to", {std::lround(l.to_x), std::lround(l.to_y)}},
                    {"windows", ws},
                    {"widest", l.widest.width()},
                    {"used", win(l.used)},
                    {"press", l.press},
                    {"hold", l.hold},
                    {"free", l.free},
                    {"needs_release", l.needs_release},
                    {"release", win(l.release)},
                    {"choices", l.choices},
                    {"chance", std::round(l.chance * 1000) / 1000},
                    {"reached", l.reached},
                    {"end", l.end},
                    {"kinds", l.kinds},
                    {"without",
                     [&] {
                       json w = json::object();
                       for (const auto& [g, n] : l.without) w[g] = n;
                       return w;
                     }()},
                    {"layout", l.layout}});
  }
  json unreached = json::array();
  for (const auto& [x, y] : m.coins_unreached)
    unreached.push_back({std::lround(x), std::lround(y)});
  json j = {{"sector", m.sector}, {"legs", legs}};
  // The key is present just when the route could not be replayed; the figures below then keep
  // their initial values.
  if (!m.error.empty()) j["error"] = m.error;
  // `gold_share` is the run's time over the gold line, so below 1 is faster than the line: 900
  // frames are 15 seconds, and against a line of 18 that gives 0.833. Without a gold line it is 0.
  j["human"] = {{"cleared", m.cleared},
                {"stars", m.stars},
                {"medal", m.medal},
                {"frames", m.frames},
                {"seconds", std::round(m.frames / 60.0 * 100) / 100},
                {"limit", m.limit},
                {"gold_line", m.gold_line},
                {"gold_share",
                 m.gold_line > 0 ? std::round(m.frames / 60.0 / m.gold_line * 1000) / 1000 : 0}};
  j["chance"] = std::round(m.chance * 1000) / 1000;
  j["coins"] = {{"placed", m.coins_placed},
                {"route", m.coins_route},
                {"collectable", m.coins_collectable},
                {"unreached", unreached}};
  return j;
}

std::string describe(const SectorMeasure& m) {
  std::ostringstream out;
  char b[512];
  // A failed replay leaves no legs to print, so the reason stands alone.
  if (!m.error.empty()) {
    out << "sector " << m.sector << ": " << m.error << "\n";
    return out.str();
  }
  int i = 0;
  for (const LegFigures& l : m.legs) {
    ++i;
    std::string ws;
    for (const Window& w : l.windows)
      ws += (ws.empty() ? "" : " ") + std::to_string(w.first) + "-" + std::to_string(w.last);
    // The release text is a temporary string; it lives until the whole call has ended, so passing
    // its c_str() is valid here.
    std::snprintf(b, sizeof b,
                  "sector %d leg %2d at frame %5ld (%5.0f,%5.0f): widest %3ld, press %3ld in "
                  "%ld-%ld%s%s, chance %.3f; windows %s%s\n",
                  m.sector, i, l.start, l.from_x, l.from_y, l.widest.width(), l.press, l.used.first,
                  l.used.last, l.free ? ", free" : "",
                  l.needs_release
                      ? (", release " + std::to_string(l.hold) + " in " +
                         std::to_string(l.release.first) + "-" + std::to_string(l.release.last))
                            .c_str()
                      : "",
                  l.chance, ws.empty() ? "none" : ws.c_str(), l.reached ? "" : "  NOT REACHED");
    out << b;
  }
  std::snprintf(b, sizeof b,
                "sector %d: clean first run %.3f; human-like run %s, %g stars, medal %d, %.2f s "
                "against the gold line %.2f s (%.0f %%); coins %d collectable of %d placed "
                "(the run takes %d)\n",
                m.sector, m.chance, m.cleared ? "clears" : "FAILS", m.stars, m.medal,
                m.frames / 60.0, m.gold_line,
                m.gold_line > 0 ? 100 * m.frames / 60.0 / m.gold_line : 0.0, m.coins_collectable,
                m.coins_placed, m.coins_route);
  out << b;
  return out.str();
}

}  // namespace bot
