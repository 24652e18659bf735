/*
 * Checks measured sector figures against a JSON sheet of rules and returns each rule broken as a
 * name and a text for a person to read. check_sector judges one sector from its figures, its
 * object records and a map of which sector first uses each kind, the map that introductions
 * builds. check_table takes the figures of many sectors and judges what one sector alone cannot
 * show, such as how difficulty runs across a planet. Nothing is kept between calls, so the figures
 * must be ready before either check runs. Many limits have a default here that the sheet may
 * override, while others, such as the coordinate range, must be in the sheet.
 */
#include "rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "game/sector/level_table.h"

namespace bot {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string num(double v, int decimals = 0) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

// The planet a sector belongs to, or null.
}  // namespace

// The pointer leads into `rules`, so it holds only while that object lives unchanged. Both ends of
// the range count, and where ranges overlap the first planet in the sheet wins.
const json* planet_of(const json& rules, int sector) {
  if (!rules.contains("planets")) return nullptr;
  for (const json& p : rules["planets"])
    if (sector >= p.value("first", 0) && sector <= p.value("last", -1)) return &p;
  return nullptr;
}

namespace {

// A missing list counts as an empty one, and entries that are not integers are passed over.
bool listed(const json& rules, const char* key, int sector) {
  if (!rules.contains(key)) return false;
  for (const json& n : rules[key])
    if (n.is_number_integer() && n.get<int>() == sector) return true;
  return false;
}

// The kinds that introductions leaves out, so no sector counts as the first to use them.
bool is_marker(const std::string& kind) {
  return kind == "o_19" || kind == "o_20" || kind == "o_21" || kind == "o_30";
}

// Takes its own copy because it sorts. An even count gives the mean of the middle two (10, 20, 40,
// 50 gives 30), and an empty list gives 0, which the rest rule reads as no timed leg.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::map<std::string, int> introductions(const fs::path& levels) {
  std::map<std::string, int> out;
  game::LevelTable table(levels);
  // Sectors must be visited in rising order: a kind is entered once, at its first sight, so that
  // sight has to be in its lowest sector.
  for (int n = 1; n < 254; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.lvl", n);
    // Gaps in the numbering are allowed; sector 7 is looked for as 007.lvl.
    if (!fs::exists(levels / name)) continue;
    for (const game::ObjectRecord& r : game::read_level_record(table.Levellar(n))) {
      std::string k = game::created_kind(r);
      if (!is_marker(k) && !out.count(k)) out[k] = n;
    }
  }
  return out;
}

// An empty result means the sector is not waiting, which is how check_table tests it. An entry
// that is not a string therefore comes back as "listed", so that it still counts.
std::string awaiting(const json& rules, int sector) {
  if (!rules.contains("awaiting_rework")) return {};
  const json& a = rules["awaiting_rework"];
  std::string key = std::to_string(sector);
  if (!a.contains(key)) return {};
  return a[key].is_string() ? a[key].get<std::string>() : std::string("listed");
}

// Free legs are left out, as their width reflects the span searched and not the timing asked for.
// With no timed leg the result is 0. The figures must hold "legs".
double median_timed_window(const json& figures) {
  std::vector<double> w;
  for (const json& l : figures["legs"])
    if (!l.value("free", false)) w.push_back(l.value("widest", 0));
  return median(w);
}

// The coordinate rule comes first because it needs the records alone. The later rules read a
// finished run, so a measuring error or a lost run is reported and ends the check there; any other
// breach lets the rest go on.
std::vector<Breach> check_sector(const json& rules, int sector, const json& f,
                                 const std::vector<game::ObjectRecord>& records,
                                 const std::map<std::string, int>& introduced) {
  std::vector<Breach> out;
  auto breach = [&](const char* rule, const std::string& text) { out.push_back({rule, text}); };
  const bool bonus = sector >= rules.value("bonus_first", 254);
  const json* planet = planet_of(rules, sector);
  const bool tutorial = planet && planet->value("tutorial", false);
  const bool rest = listed(rules, "rests", sector);

  // The table's coordinate range.
  {
    double x0 = rules["x"][0], x1 = rules["x"][1], y0 = rules["y"][0], y1 = rules["y"][1];
    int outside = 0;
    std::string first;
    for (const game::ObjectRecord& r : records) {
      if (r.x >= x0 && r.x <= x1 && r.y >= y0 && r.y <= y1) continue;
      // Counts each record outside but describes the first one alone, so a badly placed sector
      // gives one breach and not hundreds.
      if (!outside++) first = r.kind + " at " + num(r.x) + ", " + num(r.y);
    }
    if (outside)
      breach("coordinates", std::to_string(outside) + " records outside x " + num(x0) + " to " +
                                num(x1) + ", y " + num(y0) + " to " + num(y1) +
                                " (first: " + first + ")");
  }
  if (f.contains("error")) {
    breach("route", f["error"].get<std::string>());
    return out;
  }
  const json& legs = f["legs"];
  const json& human = f["human"];
  if (!human.value("cleared", false)) {
    breach("route", "the human-like run is lost on leg " + std::to_string(legs.size()));
    return out;
  }
  if (!bonus && human.value("stars", 0.0) < 3)
    breach("route", "the human-like run takes " + num(human.value("stars", 0.0)) + " stars of 3");

  // Every leg leaves a window a person can hit.
  {
    // Without a "narrow" entry, down_to equals the minimum and no leg may fall below it.
    long least = rules.value("min_window", 8);
    long allowed = 0, down_to = least;
    if (planet && planet->contains("narrow")) {
      allowed = (*planet)["narrow"].value("legs", 0);
      down_to = (*planet)["narrow"].value("down_to", least);
    }
    long narrow = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
      long w = legs[i].value("widest", 0L);
      if (w >= least) continue;
      // The order of the two tests matters: a leg under down_to is a breach at once and uses up
      // none of the allowance. With a minimum of 8 and two legs allowed down to 6, widths 7, 7, 7
      // and 5 pass the first two, report the third as under 8 and the fourth as under 6.
      if (w >= down_to && ++narrow <= allowed) continue;
      breach("window", "leg " + std::to_string(i + 1) + " (from " + legs[i]["from"].dump() +
                           ") has a widest window of " + std::to_string(w) + " frames, under " +
                           std::to_string(w >= down_to ? least : down_to));
    }
  }
  // A kind's first sector keeps its legs easy.
  {
    long least = rules.value("introduction_window", 20);
    for (std::size_t i = 0; i < legs.size(); ++i) {
      long w = legs[i].value("widest", 0L);
      if (w >= least) continue;
      for (const json& k : legs[i]["kinds"]) {
        auto it = introduced.find(k.get<std::string>());
        // Kinds absent from the map, such as the markers, and kinds met in another sector first do
        // not hold the leg to the wider limit.
        if (it == introduced.end() || it->second != sector) continue;
        breach("introduction", "leg " + std::to_string(i + 1) + " meets " + k.get<std::string>() +
                                   ", introduced here, with a widest "
                                   "window of " +
                                   std::to_string(w) + " frames, under " + std::to_string(least));
        // One breach a leg is enough, even if several kinds on it are new.
        break;
      }
    }
  }
  // Free legs: few, and each with a choice on it.
  if (!tutorial && !rest && !bonus && !legs.empty()) {
    int free = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
      if (!legs[i].value("free", false)) continue;
      ++free;
      if (legs[i].value("choices", 0) < 2)
        breach("free-choice", "leg " + std::to_string(i + 1) + " (from " + legs[i]["from"].dump() +
                                  ") is free and every press ends the same way");
    }
    // The test for empty legs above keeps this division sound. With the default of 0.25, two free
    // legs of eight pass and three (0.375) do not; the small margin keeps rounding from failing an
    // exact match.
    double share = static_cast<double>(free) / static_cast<double>(legs.size());
    if (share > rules.value("free_share", 0.25) + 1e-9)
      breach("free-share", std::to_string(free) + " of " + std::to_string(legs.size()) +
                               " legs are free (" + num(100 * share) + " %)");
  }
  // The clock: a careful run leaves gold some slack, but not all the time in the world.
  if (!bonus) {
    double share = human.value("gold_share", 0.0);
    double lo = rules["gold_share"][0], hi = rules["gold_share"][1];
    // A tutorial sector may be finished as fast as one likes, so its lower limit falls away and
    // the upper one has its own value.
    if (tutorial) {
      lo = 0;
      hi = rules.value("tutorial_gold_share", 0.8);
    }
    if (human.value("medal", 0) < 3 || share > hi + 1e-9 || share < lo - 1e-9)
      breach("gold", "the human-like run takes " + num(human.value("seconds", 0.0), 2) +
                         " s of the gold line's " + num(human.value("gold_line", 0.0), 2) + " s (" +
                         num(100 * share) + " %, medal " + std::to_string(human.value("medal", 0)) +
                         "); the rule is " + num(100 * lo) + " to " + num(100 * hi) + " %");
  }
  // No two legs alike.
  {
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < legs.size(); ++i) {
      std::string layout = legs[i].value("layout", std::string());
      // Legs with no layout text would otherwise all match one another.
      if (layout.empty()) continue;
      // emplace leaves an existing entry alone, so later copies are reported against the first: if
      // legs 2, 5 and 7 are alike, the pairs named are 2 and 5, then 2 and 7.
      auto [it, fresh] = seen.emplace(layout, i);
      if (!fresh)
        breach("layout", "legs " + std::to_string(it->second + 1) + " and " +
                             std::to_string(i + 1) + " share a layout (" + layout + ")");
    }
  }
  // Rest sectors are rests.
  if (rest) {
    double chance = f.value("chance", 0.0);
    // A median of 0 is not held against the sector below, since a rest whose legs are all free has
    // no timed window to measure. By default a chance of 0.97 with a median of 45 frames still
    // fails, as both limits must be met.
    double med = median_timed_window(f);
    double need_chance = rules["rest"].value("chance", 0.95);
    double need_median = rules["rest"].value("median", 60.0);
    if (chance < need_chance - 1e-9 || (med > 0 && med < need_median))
      breach("rest", "a rest sector with a clean first run of " + num(chance, 3) +
                         " and a median timed window of " + num(med) + " frames (needs " +
                         num(need_chance, 2) + " and " + num(need_median) + ")");
  }
  // In a long sector, a late death is not a cheap one.
  if (!bonus && planet && planet->contains("late_narrow") &&
      human.value("limit", 0.0) >= 240 - 1e-9) {
    const json& r = (*planet)["late_narrow"];
    // `after` is in frames, 60 to the second, so the default 1800 is 30 s. A window of exactly
    // `under` frames does not count as narrow.
    long after = r.value("after", 1800L), under = r.value("under", 15L);
    long most = r.value("legs", 2L);
    long n = 0;
    for (const json& l : legs)
      if (l.value("start", 0L) >= after && l.value("widest", 0L) < under) ++n;
    if (n > most)
      breach("late-narrow", std::to_string(n) + " legs after " + num(after / 60.0) +
                                " s have windows under " + std::to_string(under) +
                                " frames (at most " + std::to_string(most) + ")");
  }
  // A leg that combines hazards is harder than each of them would make it alone.
  if (planet && planet->value("combination", false)) {
    for (std::size_t i = 0; i < legs.size(); ++i) {
      const json& l = legs[i];
      // Legs measured without any group taken away have nothing to compare.
      if (!l.contains("without") || !l["without"].is_object()) continue;
      // Each group must narrow the window by being there. If the leg's widest is 12 frames, 20
      // without one group and 12 without another, the second adds nothing and is the one reported.
      long w = l.value("widest", 0L);
      for (auto it = l["without"].begin(); it != l["without"].end(); ++it)
        if (it.value().get<long>() <= w)
          breach("combination", "leg " + std::to_string(i + 1) + " (from " + l["from"].dump() +
                                    ") is no narrower with its " + it.key() + " than without (" +
                                    std::to_string(w) + " frames either way)");
    }
  }
  // Bonus sectors: every coin within reach, unless the sheet calls it a decoy.
  if (bonus) {
    std::vector<std::pair<long, long>> decoys;
    std::string key = std::to_string(sector);
    if (rules.contains("decoys") && rules["decoys"].contains(key))
      for (const json& d : rules["decoys"][key]) decoys.push_back({d[0], d[1]});
    for (const json& c : f["coins"]["unreached"]) {
      // The conversion to whole numbers drops any fraction. A decoy then covers 8 units each way
      // on both axes, ends included: one at 100, 200 covers a coin at 108, 192 but not one at 109,
      // 200.
      long x = c[0], y = c[1];
      bool decoy = std::any_of(decoys.begin(), decoys.end(), [&](const auto& d) {
        return std::abs(d.first - x) <= 8 && std::abs(d.second - y) <= 8;
      });
      if (!decoy)
        breach("bonus-coins", "the coin at " + std::to_string(x) + ", " + std::to_string(y) +
                                  " is out of reach and not marked a decoy");
    }
  }
  return out;
}

std::vector<Breach> check_table(const json& rules, const std::map<int, json>& figures) {
  std::vector<Breach> out;
  auto breach = [&](const char* rule, const std::string& text) { out.push_back({rule, text}); };
  auto ready = [&](int n) { return awaiting(rules, n).empty(); };

  // Release timing: some sectors in three ask for a release that holding through fails.
  {
    long need_width = rules.value("release_window", 10L);
    int regular = 0, with_release = 0;
    bool all_ready = true;
    for (const auto& [n, f] : figures) {
      if (n >= rules.value("bonus_first", 254) || !f.contains("legs")) continue;
      ++regular;
      // A single counted sector still awaiting rework puts the whole release rule off, since its
      // figures may yet change.
      all_ready = all_ready && ready(n);
      for (const json& l : f["legs"]) {
        const json& r = l["release"];
        // A release window is a pair of first and last frame, both included, so 12 to 21 is 10
        // wide. The array test passes over legs that have none.
        if (l.value("needs_release", false) && r.is_array() &&
            r[1].get<long>() - r[0].get<long>() + 1 >= need_width) {
          ++with_release;
          // A sector counts once, however many such legs it has.
          break;
        }
      }
    }
    // Kept at 1 or more because it divides below. That division drops the remainder: ten sectors
    // at one in three need three, and two sectors need none.
    int one_in = std::max(1, rules.value("release_one_in", 3));
    if (all_ready && regular > 0 && with_release < regular / one_in)
      breach("release", std::to_string(with_release) + " of " + std::to_string(regular) +
                            " sectors have a leg whose release window is " +
                            std::to_string(need_width) +
                            " frames or more and that holding through fails (needs one in " +
                            std::to_string(one_in) + ")");
  }
  // Each planet's curve, once all of it is in place.
  for (const json& p : rules["planets"]) {
    if (p.value("tutorial", false)) continue;
    int first = p["first"], last = p["last"];
    std::vector<int> sectors;
    bool complete = true;
    for (int n = first; n <= last; ++n) {
      // One sector unmeasured or awaiting rework holds back all of the planet's rules. Past the
      // test below, `sectors` holds the full range, so the lookups with at() find their entries.
      if (!figures.count(n) || !ready(n)) complete = false;
      if (figures.count(n)) sectors.push_back(n);
    }
    if (!complete || sectors.empty()) continue;
    std::string name = p.value("name", std::string("planet"));
    auto chance = [&](int n) { return figures.at(n).value("chance", 0.0); };
    // The median timed window narrows from the first sectors to the last.
    std::vector<int> timed;
    for (int n : sectors)
      if (!listed(rules, "rests", n)) timed.push_back(n);
    // Six is the least at which the first three and the last three share no sector. Rests were
    // left out above, as their wide windows would hide the trend.
    if (timed.size() >= 6) {
      double early = 0, late = 0;
      for (int i = 0; i < 3; ++i) {
        early += median_timed_window(figures.at(timed[static_cast<std::size_t>(i)])) / 3;
        late +=
            median_timed_window(figures.at(timed[timed.size() - 3 + static_cast<std::size_t>(i)])) /
            3;
      }
      if (late >= early)
        breach("curve", name + ": the median timed window does not narrow (first three " +
                            num(early) + " frames, last three " + num(late) + ")");
      if (p.contains("median")) {
        // Each end may stray from three quarters to 1.35 times its aim: an aim of 40 frames
        // accepts 30 to 54.
        double from = p["median"][0], to = p["median"][1];
        if (early < from * 0.75 || early > from * 1.35 || late < to * 0.75 || late > to * 1.35)
          breach("curve", name + ": the median timed window runs from " + num(early) + " to " +
                              num(late) + " frames, not about " + num(from) + " to " + num(to));
      }
    }
    // A rest every four or five sectors.
    {
      // One below the planet's first sector stands for no rest seen yet, so the first rest has no
      // gap to be judged by.
      int previous = first - 1;
      for (int n = first; n <= last; ++n) {
        if (!listed(rules, "rests", n)) continue;
        int gap = n - previous;
        if (previous >= first && (gap < rules["rest"]["every"][0].get<int>() ||
                                  gap > rules["rest"]["every"][1].get<int>()))
          breach("rest-spacing", name + ": rests " + std::to_string(previous) + " and " +
                                     std::to_string(n) + " are " + std::to_string(gap) +
                                     " sectors apart");
        previous = n;
      }
      // A planet longer than the greatest gap needs a rest. After the last rest one sector more
      // than that gap is allowed: with a greatest gap of 5 and a planet ending at 40, a last rest
      // at 34 passes and one at 33 does not.
      int most = rules["rest"]["every"][1].get<int>();
      if (previous < first && last - first + 1 > most)
        breach("rest-spacing", name + " has no rest sector");
      else if (previous >= first && last - previous > most + 1)
        breach("rest-spacing", name + ": no rest after " + std::to_string(previous));
    }
    // The last sector is the hardest.
    for (int n : sectors)
      if (n != last && chance(n) < chance(last) - 1e-9)
        breach("curve", name + ": sector " + std::to_string(n) + " (clean first run " +
                            num(chance(n), 3) + ") is harder than the last, " +
                            std::to_string(last) + " (" + num(chance(last), 3) + ")");
    // Does nothing when the planet's entry lacks the band; both ends of the band pass.
    auto band = [&](const char* key, int n, const char* what) {
      if (!p.contains(key) || !figures.count(n)) return;
      double lo = p[key][0], hi = p[key][1];
      if (chance(n) < lo - 1e-9 || chance(n) > hi + 1e-9)
        breach("curve", name + ": sector " + std::to_string(n) + " (" + what +
                            ") has a clean first run of " + num(chance(n), 3) + ", not within " +
                            num(lo, 2) + " to " + num(hi, 2));
    };
    band("final_chance", last, "the last");
    int count = last - first + 1;
    // Places are counted with the rests included, though rests themselves are not judged. For
    // sectors 11 to 20, 11 to 13 are the first three, 14 to 17 the middle, and 18 and 19 the late
    // ones; 20 has had its own band already.
    for (int i = 0; i < count; ++i) {
      int n = first + i;
      if (listed(rules, "rests", n) || n == last) continue;
      // The opening sectors have a lower limit alone, so they may be as easy as they like. Without
      // "first_chance" they fall through to the bands below.
      if (i < 3 && p.contains("first_chance")) {
        if (chance(n) < p["first_chance"].get<double>() - 1e-9)
          breach("curve", name + ": sector " + std::to_string(n) +
                              " (among the first three) "
                              "has a clean first run of " +
                              num(chance(n), 3) + ", under " +
                              num(p["first_chance"].get<double>(), 2));
      } else if (i >= count - 3) {
        band("last_chance", n, "among the last three");
      } else {
        band("middle_chance", n, "in the middle");
      }
    }
  }
  // Sectors awaiting rework that meet every rule leave the list.
  return out;
}

}  // namespace bot
