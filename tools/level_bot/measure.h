#pragma once
// What each leg of a sector asks of a person. A leg starts when a station catches the rocket
// (or at the start); the press that leaves may come at any frame after the catch. For every
// press time in the search span the measure flies the leg in a forked copy of the sector and
// asks whether the rocket reaches the leg's next station with the leg's stars (the route's
// stations and stars, taken from a recorded script). Runs of press times that work are the
// leg's windows.
//
// The human-like run plays the sector leg by leg from its own states: it presses at the
// middle of the earliest window at least `wide` frames wide (the widest where none is), but
// never later than `settle` frames after that window opens, since a player sees an open road
// and goes. A leg that no held press finishes is tried with a release (the rocket coasts), and
// the release times that work are its release window.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim.h"

namespace bot {

struct MeasureOptions {
  long search = 360;      // press times searched after each catch, frames
  long wide = 12;         // a window this wide is taken when it comes first
  long settle = 20;       // the press comes at most this many frames after its window opens
  double sigma = 4;       // a person's timing error, frames
  long step = 1;          // press times tried in the first pass (1 tries every frame)
  int jobs = 1;           // tries flown at once
  long release_min = 10;  // a release window this wide makes the release timing matter
  // Measure each leg that meets two hazard groups or more again with one group taken away
  // at a time (the objects of one role that came near the rocket on the leg).
  bool combinations = false;
};

// A run of press (or release) times that work, in frames after the catch (after the press).
struct Window {
  long first = 0, last = -1;
  long width() const { return last >= first ? last - first + 1 : 0; }
};

// What a leg of the route must reach.
struct LegTarget {
  bool clear = false;   // the exit (the end of the sector)
  double x = 0, y = 0;  // the station that catches the rocket
  double stars = 0;     // stars taken so far, at least
  double coins = 0;     // coins taken so far, at least (bonus sectors only)
};

struct LegFigures {
  long start = 0;                 // the frame of the catch
  double from_x = 0, from_y = 0;  // where the rocket stood
  double to_x = 0, to_y = 0;      // where the leg ended
  std::vector<Window> windows;    // press times that work, with the leg's hold
  Window widest, used;
  long press = 0;                  // frames after the catch
  long hold = -1;                  // frames held, -1: through to the catch
  bool free = false;               // every press time of the search works
  bool needs_release = false;      // no press held through to the catch works
  Window release;                  // hold lengths that work at the press (release legs)
  int choices = 0;                 // distinct places and takings the leg's presses reach
  double chance = 0;               // a press aimed at the window's middle works
  bool reached = false;            // the human-like run made it
  long end = 0;                    // frame the leg ended at
  std::vector<std::string> kinds;  // object kinds that came near the rocket
  std::string layout;              // the objects by the leg, relative to its start
  // For a leg of two hazard groups or more (with `combinations`): the widest window with each
  // group taken away, by the group's role.
  std::vector<std::pair<std::string, long>> without;
};

struct SectorMeasure {
  int sector = 0;
  std::string error;  // why nothing could be measured
  std::vector<LegFigures> legs;
  bool cleared = false;
  double stars = 0;
  int medal = 0;
  long frames = 0;  // frames from the clock's start to the exit on the human-like run
  // The latest clock time of a clear that keeps gold (seconds from the clock's start: the
  // rocket's first move); the medal is read when the score display comes after the exit.
  double limit = 0, gold_line = 0;
  double chance = 0;
  int coins_placed = 0, coins_route = 0, coins_collectable = 0;
  std::vector<std::pair<double, double>> coins_unreached;
  std::vector<Press> presses;  // the human-like run's script
};

// Measures `sector` along the stations and stars of `route` (a script that finishes it).
SectorMeasure measure(int sector, const std::vector<Press>& route,
                      const std::filesystem::path& data, const std::filesystem::path& save,
                      const MeasureOptions& o);

// The gold line of a time limit by the clock's frames alone (4.5 of 16 frames), for sectors
// where the clock cannot be watched.
double gold_line(double limit);

nlohmann::json to_json(const SectorMeasure& m);
// The figures as a person reads them, one line a leg and a summary.
std::string describe(const SectorMeasure& m);

}  // namespace bot
