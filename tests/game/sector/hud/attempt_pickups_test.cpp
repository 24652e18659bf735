// Coins and stars picked up in an attempt are in the profile at once and reach the save file
// only at the next write: every way back into the sector keeps them.
#include <gtest/gtest.h>

#include "game/screens.h"
#include "hud_fixture.h"

namespace {

using test::HudRun;
using test::object;

enum class Way { kPauseRetry, kFailedRetry, kCoinContinue, kClearedRetry };

// Hero flying up through a coin and a star, then what the way needs: an exit, a rock, or a
// station with a rock behind it.
std::string sector_for(Way way) {
  std::vector<std::string> r = {object("o_20", 1000, 4000), object("o_30", 1000, 3850, 30, "24"),
                                object("o_19", 1000, 3750, 30, "24")};
  if (way == Way::kCoinContinue) r.push_back(object("o_17", 1000, 3600));
  if (way == Way::kClearedRetry) {
    r.push_back(object("o_21", 1000, 3300));
  } else {
    r.push_back(object("o_4", 1000, 3300, 30, "24"));
    r.push_back(object("o_21", 100, 100));
  }
  return test::join(r);
}

TEST(AttemptPickups, EveryWayBackIntoTheSectorKeepsThem) {
  struct Case {
    Way way;
    const char* name;
    double coins;  // 25 at the start, one picked up
  } cases[] = {
      {Way::kPauseRetry, "pause retry", 26},
      {Way::kFailedRetry, "failed retry", 26},
      {Way::kCoinContinue, "coin continue", 24},
      {Way::kClearedRetry, "cleared retry", 26},
  };
  for (const Case& c : cases) {
    HudRun run;
    game::Game& g = *run.g;
    run.build(sector_for(c.way));
    run.step(2);
    run.down();
    for (int i = 0; i < 300 && g.profile.Get_Stars() < 1; ++i) run.step();
    ASSERT_EQ(g.profile.Get_Coin(), 26) << c.name;
    switch (c.way) {
      case Way::kPauseRetry:
        run.up();
        run.step();
        run.tap_on("o_minik_pref");
        run.tap_on("o_minik_retry");
        break;
      case Way::kFailedRetry:
        ASSERT_TRUE(run.step_until("o_level_fl_retry")) << c.name;
        run.up();
        run.step();
        run.tap_on("o_level_fl_retry");
        break;
      case Way::kCoinContinue:
        for (int i = 0; i < 300 && run.hero()->thrust_allowed == 1; ++i) run.step();
        run.up();
        run.step();
        run.down();
        ASSERT_TRUE(run.step_until("o_level_fl_yildizver")) << c.name;
        run.up();
        run.step();
        run.tap_on("o_level_fl_yildizver");
        break;
      case Way::kClearedRetry:
        ASSERT_TRUE(run.step_until("o_level_cl_retry")) << c.name;
        run.up();
        run.step();
        run.tap_on("o_level_cl_retry");
        break;
    }
    run.step(2);
    ASSERT_NE(run.hero(), nullptr) << c.name << ": the sector is built again";
    EXPECT_EQ(g.profile.Get_Coin(), c.coins) << c.name;
    EXPECT_EQ(g.profile.Get_Stars(), 1) << c.name;
    if (c.way == Way::kClearedRetry) {
      EXPECT_EQ(g.profile.Get_Hero_Current_Level(), 1) << "the retry replays the cleared sector";
    }
  }
}

// Whatever screen leads into the sector (the menu's Play button, a map node, the editor's
// test play), the sector screen dresses the hero from the profile in memory.
TEST(AttemptPickups, EnteringTheSectorScreenReadsNoSaveFile) {
  HudRun run;
  game::Game& g = *run.g;
  g.profile.Set_Coin(40);
  g.profile.Set_Stars(7);
  g.profile.Set_Hero_Skin_ID(3);
  run.build(test::straight_to_exit());
  run.step();
  EXPECT_EQ(g.profile.Get_Coin(), 40);
  EXPECT_EQ(g.profile.Get_Stars(), 7);
  EXPECT_EQ(g.state.hero_select_idle, "sp_Hero3_dururken") << "dressed in the chosen skin";
}

}  // namespace
