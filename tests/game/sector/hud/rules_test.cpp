// The HUD's arithmetic: clock frames and medals, the score digits, prices, gifts, bags.
#include <gtest/gtest.h>

#include "game/sector/hud/rules.h"
#include "game/store/inventory.h"

namespace {

TEST(HudRules, ClockFramesAndMedals) {
  struct Case {
    double limit, left;
    int frame, medal;
  } cases[] = {
      {25, 25, 0, 3},   {25, 19, 4, 3},  {90, 40, 9, 2}, {90, 0, 15, 0},
      {240, 165, 5, 2}, {240, 0, 15, 0}, {30, 31, 0, 3}, {60, 15, 12, 1},
  };
  // The rows agree with sixteen parts of the time used, rounded and capped at 15: 50 of 90 seconds
  // gives 8.9, so frame 9. More time left than the limit, 31 of 30, stays at frame 0. Gold holds
  // to frame 4, silver shows at 5 and 9, bronze at 12, and 15 gives none.
  for (const Case& c : cases) {
    EXPECT_EQ(game::timer_frame(c.limit, c.left), c.frame) << c.limit << " " << c.left;
    EXPECT_EQ(game::medal_of_frame(game::timer_frame(c.limit, c.left)), c.medal);
  }
  EXPECT_EQ(game::timer_frame(0, 10), 0) << "no limit read yet: no medal lost";
}

TEST(HudRules, ScoreKeepsSixDigitsOfTheSecondLimitedToOneSecond) {
  // The tick was at 1000000 and the clear 543211 microseconds later, so 456789 remain to the next
  // tick and follow the 23 seconds.
  game::ClearScore s = game::clear_score(23, 1000000, 1543211);
  EXPECT_EQ(s.text, "23456789");
  EXPECT_EQ(s.value, 23456789);
  EXPECT_EQ(s.shown, 23456);
  // More than a second since the tick (a medal-loss animation): the fraction is 0.
  EXPECT_EQ(game::clear_score(5, 0, 3000000).text, "5000000");
  // A stamp before the tick cannot give a seventh digit.
  EXPECT_EQ(game::clear_score(5, 500, 0).text, "5999999");
  // One microsecond after the tick leaves 999999, still below a whole second.
  EXPECT_LT(game::clear_score(0, 0, 1).value, 1000000);
}

TEST(HudRules, ContinuePriceAndCoinScale) {
  EXPECT_EQ(game::continue_price(1), 2);
  // The price rises at 15, not at 14: 2 plus one for each full 15 sectors, so 65 gives 2 + 4.
  EXPECT_EQ(game::continue_price(14), 2);
  EXPECT_EQ(game::continue_price(15), 3);
  EXPECT_EQ(game::continue_price(30), 4);
  EXPECT_EQ(game::continue_price(65), 6);
  EXPECT_EQ(game::coin_text_scale(99), 0.75);
  EXPECT_EQ(game::coin_text_scale(999), 0.6);
  EXPECT_EQ(game::coin_text_scale(1000), 0.55);
}

TEST(HudRules, FailureLadderRungs) {
  EXPECT_TRUE(game::bring_it_on_rung(50));
  EXPECT_TRUE(game::bring_it_on_rung(3000));
  EXPECT_FALSE(game::bring_it_on_rung(49));
  EXPECT_FALSE(game::bring_it_on_rung(51));
}

TEST(HudRules, GiftScheduleAndBags) {
  using G = std::vector<std::pair<char, int>>;
  EXPECT_EQ(game::gift_schedule(2), (G{{'f', 1}}));
  EXPECT_EQ(game::gift_schedule(5), (G{{'r', 1}}));
  EXPECT_EQ(game::gift_schedule(7), G{});
  // A sector can give two gifts, and their order in the list is part of the result.
  EXPECT_EQ(game::gift_schedule(50), (G{{'r', 8}, {'f', 25}}));
  EXPECT_EQ(game::gift_schedule(64), (G{{'f', 32}}));
  EXPECT_EQ(game::gift_schedule(65), (G{{'r', 10}}));
  EXPECT_TRUE(game::bag_owns("|0|12", "12"));
  // Entries match whole, so the 1 inside 12 does not count as owned.
  EXPECT_FALSE(game::bag_owns("|0|12", "1"));
  EXPECT_FALSE(game::bag_owns("", "0"));
  EXPECT_EQ(game::bag_newest("|0|12|1"), "1");
}

}  // namespace
