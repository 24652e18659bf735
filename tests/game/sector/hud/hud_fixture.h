#pragma once

#include <string>

#include "../sector_fixture.h"
#include "game/sector/hud/sector_clock.h"

namespace test {

// A sector run on a clock that moves 1/60 s per frame, with the pictures loaded so that
// the HUD's buttons have their real touch areas.
class HudRun : public SectorRun {
 public:
  HudRun();

  // A tap (press and release) at a screen point, one frame each.
  void tap(double sx, double sy);
  // Steps until an entity of the kind exists; false if it never came.
  bool step_until(const std::string& kind, int limit = 600);
  // A tap in the middle of a button of the screen.
  void tap_on(const std::string& kind);

  game::SectorClock* clock() { return first<game::SectorClock>("o_hud_timer"); }
};

// Hero at (1000, 4000) facing up, a station 500 above turning right, a standing rock 600
// right of the station, exit far away: a death after a station catch.
std::string death_after_catch();
// Hero below a standing rock: a death before any catch.
std::string death_before_catch();
// Hero below a star and the exit: a straight flight to a clear.
std::string straight_to_exit(double time = 30);

}  // namespace test
