// The end of the road: sector 65 is the last one a player can reach. Its first clear gives
// the last ship, the map then shows the way up to the nebula and no further, and the planets
// of the last two groups open at their star totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/map/map_kinds.h"
#include "game/map/planets.h"
#include "game/screens.h"
#include "map_fixture.h"

namespace {

using test::MapRun;
namespace kind = game::kind;

// Best stars for sectors 1 to 65 that add up to `total` (at most 195).
std::vector<int> stars_adding_up_to(int total) {
  std::vector<int> stars(65, 0);
  for (int& s : stars) {
    s = std::min(3, total);
    total -= s;
  }
  return stars;
}

void clear_straight_run(MapRun& run) {
  run.build(test::straight_to_exit());
  run.step(5);
  run.down();
  ASSERT_TRUE(run.step_until("o_level_kac_saniye"));
  run.up();
  run.step(60);
}

TEST(EndOfRoad, TheLastSectorGivesItsShipOnceAndTheMapStopsAtTheNebula) {
  MapRun run;
  game::Game& g = *run.g;
  run.progress(65, 65, stars_adding_up_to(192));
  g.profile.Set_Ship_Bag("|0");
  g.write_profile();

  clear_straight_run(run);
  EXPECT_EQ(g.profile.Get_Hero_Current_Level(), 66);
  EXPECT_EQ(g.profile.Get_Hero_Last_Level(), 65) << "never past the last sector";
  EXPECT_EQ(g.profile.Get_Ship_Bag(), "|0|10") << "the last ship of the schedule";
  EXPECT_EQ(run.rt.count("o_level_clr_use"), 1u) << "the gift display comes";
  EXPECT_EQ(g.save.sector_best(65).stars, 1);

  run.tap_on("o_level_clr_next");
  ASSERT_TRUE(run.until_screen(game::kMap));
  run.step(3);
  EXPECT_GE(run.node(65)->node_look, 1);
  EXPECT_EQ(run.node(65)->yi, 1);
  for (double b : {66.0, 67.0, 90.0}) EXPECT_EQ(run.node(b)->node_look, 0) << b;
  engine::Entity* nebula = run.rt.first(kind::o_bulutsu);
  ASSERT_NE(nebula, nullptr);
  EXPECT_GT(nebula->y, 0);
  EXPECT_LT(nebula->y, run.node(65)->y) << "the nebula sits above the last open node";
  EXPECT_EQ(g.text.get("_COMING_SOON"), "Coming soon");

  // The sectors past the end wait behind the nebula, where the view never climbs, even
  // with the current sector (66) among them.
  EXPECT_LT(run.node(66)->y, nebula->y);
  EXPECT_GE(run.rt.view.y, nebula->y - 100);
  run.look_at(0);
  run.step(2);
  EXPECT_GE(run.rt.view.y, nebula->y - 100);

  // Replaying the last sector: it is still "the frontier", but nothing is given again and
  // no gift display promises something new.
  g.profile.Set_Hero_Current_Level(65);
  g.write_profile();
  clear_straight_run(run);
  EXPECT_EQ(run.rt.count("o_level_clr_use") + run.rt.count("o_hero_ornek"), 0u);
  EXPECT_EQ(g.profile.Get_Ship_Bag(), "|0|10");
  EXPECT_EQ(g.profile.Get_Hero_Current_Level(), 66);
  EXPECT_EQ(g.profile.Get_Hero_Last_Level(), 65);
}

TEST(EndOfRoad, SaturnAndUranusOpenAtTheirStarTotals) {
  struct Case {
    int total;
    bool saturn, uranus;
  } cases[] = {{114, false, false},
               {115, true, false},
               {154, true, false},
               {155, true, true},
               {195, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    MapRun run;
    run.g->services->sign_in();
    run.progress(65, 65, stars_adding_up_to(c.total));
    run.enter_map();
    EXPECT_EQ(run.g->state.toplamstar, c.total);
    auto* saturn = dynamic_cast<game::Planet*>(run.rt.first(kind::o_saturn));
    auto* uranus = dynamic_cast<game::Planet*>(run.rt.first(kind::o_uranus));
    ASSERT_NE(saturn, nullptr);
    ASSERT_NE(uranus, nullptr);
    EXPECT_EQ(saturn->opened, c.saturn);
    EXPECT_EQ(saturn->sprite, c.saturn ? "s_saturn_acildi" : "s_saturn");
    EXPECT_EQ(uranus->opened, c.uranus);
    EXPECT_EQ(uranus->sprite, c.uranus ? "s_uranus_acildi" : "s_uranus");
    auto posted = [&run](const char* id) {
      return std::count_if(run.g->posted().begin(), run.g->posted().end(),
                           [id](const auto& p) { return p.id == id; });
    };
    EXPECT_EQ(posted("saturnunlocked"), c.saturn ? 1 : 0);
    EXPECT_EQ(posted("uranusunlocked"), c.uranus ? 1 : 0);
    // Neither gates a node: every sector up to the last is open, whatever the total.
    EXPECT_GE(run.node(36)->node_look, 1);
    EXPECT_GE(run.node(51)->node_look, 1);
    EXPECT_GE(run.node(65)->node_look, 1);
    run.enter_map();
    EXPECT_EQ(posted("uranusunlocked"), c.uranus ? 1 : 0) << "once a run";
  }
}

}  // namespace
