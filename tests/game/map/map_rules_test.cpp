// The map's rules that need no screen: the countdown text and clock, the planet lock and the
// state of a node.
#include <gtest/gtest.h>

#include "game/map/bonus.h"
#include "game/map/map_layout.h"
#include "game/map/planets.h"
#include "game/map/sector_node.h"
#include "map_fixture.h"

namespace {

using game::kSecondsInYear;

TEST(MapRules, CevirWritesMinutesAndSeconds) {
  struct Case {
    double t;
    const char* text;
  } cases[] = {{0, "00:00"},    {59, "00:59"},    {60, "01:00"},
               {3599, "59:59"}, {6000, "100:00"}, {7111111, "118518:31"}};
  for (const Case& c : cases) EXPECT_EQ(game::minutes_seconds(c.t), c.text) << c.t;
}

TEST(MapRules, CountdownAcrossTheYearAndAClockSetBack) {
  const double Y = kSecondsInYear;
  struct Case {
    const char* what;
    double opening, now, sure;
    double remaining;
    double opening_after;  // the stored opening after the rule
  } cases[] = {
      {"running", 1300, 1000, 300, 300, 1300},
      {"over", 1300, 2000, 300, -700, 1300},
      // An opening further off than one countdown is held to one countdown from now.
      {"far off", 7111111, 0, 300, 300, 300},
      {"far off late in the year", 7111111, Y - 1, 300, 300, Y - 1 + 300},
      // Left at 23:58:20 on 31 December: the countdown goes on into January.
      {"runs into the new year", Y + 200, 50, 300, 150, Y + 200},
      // Ended on 31 December: open on 1 January, not a year later.
      {"ended last year", Y - 10, 100, 300, -110, Y - 10},
      // A clock set back a day, or from January back into December: no free entry, and
      // never more than one countdown to wait.
      {"clock back a day", 90300, 90000 - 86400, 300, 300, 90000 - 86400 + 300},
      {"clock back over the new year", 310, Y - 60, 300, 300, Y - 60 + 300},
  };
  for (const Case& c : cases) {
    double opening = c.opening;
    EXPECT_EQ(game::bonus_remaining(opening, c.now, c.sure), c.remaining) << c.what;
    EXPECT_EQ(opening, c.opening_after) << c.what;
  }
}

TEST(MapRules, PlanetLockOnSixteenAndThirtySix) {
  struct Case {
    double sector, total, last, current, in;
    double out, current_after;
  } cases[] = {
      {16, 32, 16, 16, 1, 0, 15},  // Mars closed: locked, and the arrows go back to 15
      {16, 32, 20, 16, 1, 0, 16},  // only a player standing on 16 is moved
      {16, 33, 16, 16, 1, 1, 16}, {36, 74, 36, 36, 2, 0, 35},
      {36, 75, 36, 36, 2, 2, 36}, {15, 0, 16, 16, 1, 1, 16},  // every other node keeps its state
      {51, 0, 60, 60, 1, 1, 60},                              // Saturn gates nothing
  };
  for (const auto& c : cases) {
    test::MapRun run;
    run.g->state.toplamstar = c.total;
    run.g->profile.Set_Hero_Last_Level(c.last);
    run.g->profile.Set_Hero_Current_Level(c.current);
    EXPECT_EQ(game::apply_planet_lock(*run.g, c.sector, c.in), c.out) << c.sector << " " << c.total;
    EXPECT_EQ(run.g->profile.Get_Hero_Current_Level(), c.current_after);
  }
}

TEST(MapRules, NodeStateAndLayout) {
  EXPECT_EQ(game::node_state(3, 2, 3, 3), 0);
  EXPECT_EQ(game::node_state(2, 2, 0, 0), 1);
  EXPECT_EQ(game::node_state(2, 9, 3, 2), 1) << "three stars without gold are not perfect";
  EXPECT_EQ(game::node_state(2, 9, 3, 3), 2);
  // The way climbs: every sector stands above the one before, and those that can be reached
  // lie between the nebula limit and the bottom of the view's range.
  namespace map = game::map;
  double limit = map::nebula_position().y - 100;
  for (int s = 2; s <= 65; ++s) {
    EXPECT_LT(map::node_position(s).y, map::node_position(s - 1).y) << s;
    EXPECT_GT(map::node_position(s).y, limit + 300) << s;
  }
  EXPECT_LT(map::node_position(1).y, map::kLowestViewTop + 960);
  for (int s = 66; s <= 90; ++s) EXPECT_LT(map::node_position(s).y, limit) << s;
}

}  // namespace
