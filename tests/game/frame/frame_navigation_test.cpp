#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "game/frame/navigation.h"
#include "game/store/profile_io.h"

namespace {

using game::kGame;
using game::kInit;
using game::kLevel0;
using game::kLoading;
using game::kMap;
using game::kMenu;
using game::kPref;

TEST(Startup, FirstRunPlaysTheIntroLaterRunsOpenTheMenu) {
  test::TempDir dir;
  {
    test::FrameGame first(dir.path());
    EXPECT_EQ(first.screen(), kInit);
    // After start-up both bags hold the starting ship and fuel, and the save file exists.
    EXPECT_EQ(first.g->profile.Get_Ship_Bag(), "|0");
    EXPECT_EQ(first.g->profile.Get_Fuel_Bag(), "|0");
    EXPECT_TRUE(std::filesystem::exists(dir / "savedata.ini"));
    EXPECT_EQ(first.g->state.loading_sonrasi, 1);
    // 30 frames of animation at 0.7, 31 held, 19 fading, one second: then the loading screen.
    int frames = first.until_screen(kLoading);
    EXPECT_GT(frames, 140);
    EXPECT_LT(frames, 170);
    first.step();
    EXPECT_EQ(first.screen(), kLevel0);
  }
  test::FrameGame second(dir.path());
  EXPECT_GE(second.until_screen(kMenu), 0);
}

TEST(Startup, StartScreenRunsTheSequenceFirst) {
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, kMap);
  EXPECT_EQ(fg.screen(), kMap);
  EXPECT_EQ(fg.g->profile.Get_Ship_Bag(), "|0");
  EXPECT_EQ(fg.g->state.boy, 960);
  EXPECT_EQ(fg.rt->count("o_Show_FPS"), 1u);
  // The meter lives across screen changes, and only one of it.
  fg.back();
  fg.until_screen(kMenu);
  EXPECT_EQ(fg.rt->count("o_Show_FPS"), 1u);
}

TEST(Geometry, LogicalHeightAndAnchoring) {
  struct Case {
    int w, h;
    double boy, bottom900;
  } cases[] = {
      {1080, 1920, 960, 900},
      {1080, 2340, 1170, 1110},
      {1536, 2048, 720, 660},
  };
  for (const Case& c : cases) {
    double boy = game::logical_height(c.w, c.h);
    EXPECT_DOUBLE_EQ(boy, c.boy) << c.w << "x" << c.h;
    double x = 100, y = 900;
    game::lock_point(540, boy, x, y, "right", "bottom");
    EXPECT_DOUBLE_EQ(y, c.bottom900);
    EXPECT_DOUBLE_EQ(x, 100);
    x = 100, y = 900;
    game::lock_point(540, boy, x, y, "center", "middle");
    EXPECT_DOUBLE_EQ(x, 270);
    EXPECT_DOUBLE_EQ(y, boy / 2);
    x = 100, y = 900;
    game::lock_point(540, boy, x, y, "", "top");
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 900);
  }
  // The height is not rounded.
  EXPECT_DOUBLE_EQ(game::logical_height(1000, 1777), 1777 * 0.54);
}

TEST(Geometry, TheGameRunsOnTheDisplaysLogicalScreen) {
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 1080, 2340, kMenu);
  EXPECT_EQ(fg.g->state.boy, 1170);
  EXPECT_EQ(fg.rt->screen_height(), 1170);
  // Bottom buttons keep their distance from the bottom edge; Play sits in the middle.
  EXPECT_DOUBLE_EQ(fg.first("o_pref")->y, 1110);
  EXPECT_DOUBLE_EQ(fg.first("o_play_button")->y, 585);
  EXPECT_DOUBLE_EQ(fg.first("o_Buyuk_Ship")->y, 585 - 131);
}

TEST(Navigation, GotoShowsTheLoadingScreenForOneFrameAndTheLastRequestWins) {
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, kMenu);
  game::Goto(*fg.g, kMap);
  game::Goto(*fg.g, kPref);
  EXPECT_EQ(fg.screen(), kMenu);  // nothing changes before the end of the frame
  fg.step();
  EXPECT_EQ(fg.screen(), kLoading);
  EXPECT_EQ(fg.g->state.loading_sonrasi, kPref);
  EXPECT_EQ(fg.rt->count("o_loading_anim"), 1u);
  fg.step();
  EXPECT_EQ(fg.screen(), kPref);
}

TEST(Navigation, LoadingSpinnerIsCentredAndLeavesAfterOneFrame) {
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, kMenu);
  game::Goto(*fg.g, kMap);
  fg.step();
  engine::Entity* spinner = fg.first("o_loading_anim");
  ASSERT_NE(spinner, nullptr);
  EXPECT_DOUBLE_EQ(spinner->x, 270);
  EXPECT_DOUBLE_EQ(spinner->y, 480);
  fg.step();
  EXPECT_EQ(fg.screen(), kMap);
}

// Where a tap on the back control leads from each screen that carries it.
TEST(Navigation, BackControlTapLeadsByScreen) {
  struct Case {
    int from, to;
  } cases[] = {
      {kMap, kMenu},        {kPref, kMenu},        {game::kGarage, kMap},    {game::kShop, kMap},
      {game::kInfo, kPref}, {game::kReset, kPref}, {game::kLanguage, kPref}, {kGame, kMap},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::FrameGame fg(dir.path(), 0, 0, c.from);
    engine::Entity* back = fg.first("o_geri");
    ASSERT_NE(back, nullptr) << c.from;
    fg.g->state.sec_miknatis = 1;
    fg.tap(back->x, back->y);
    EXPECT_EQ(fg.until_screen(c.to, 3), 1) << c.from;
    // A tap keeps the continue point; only the sector screen drops the boosts.
    if (c.from == kGame) {
      EXPECT_EQ(fg.g->state.sec_miknatis, 0);
    }
  }
}

TEST(Navigation, BackKeyClearsTheSectorAndGoesToTheMapThenTheMenu) {
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, kGame);
  game::GameState& s = fg.g->state;
  s.bolum_save = "snapshot";
  s.son_ss_x = 120;
  s.son_ss_y = 340;
  s.staryeniden = 2;
  s.toplam_level_sure = 90;
  fg.back("Backspace");
  EXPECT_EQ(s.bolum_save, "");
  EXPECT_EQ(s.son_ss_x, 0);
  EXPECT_EQ(s.son_ss_y, 0);
  EXPECT_EQ(s.staryeniden, 0);
  EXPECT_EQ(s.toplam_level_sure, 0);
  EXPECT_EQ(s.sindi_retry, 1);
  EXPECT_EQ(fg.until_screen(kMap, 3), 1);
  fg.back("Escape");
  EXPECT_EQ(fg.until_screen(kMenu, 3), 1);
  // On the menu the back key ends the game.
  EXPECT_FALSE(fg.rt->ended());
  fg.back();
  EXPECT_TRUE(fg.rt->ended());
}

TEST(Navigation, BackControlWritesTheProfileWhenLeavingTheMap) {
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, kMap);
  fg.g->profile.Set_Coin(777);
  engine::Entity* back = fg.first("o_geri");
  fg.tap(back->x, back->y);
  game::Profile reread;
  game::read_profile(fg.g->save, reread, fg.g->state);
  EXPECT_EQ(reread.Get_Coin(), 777);
}

// The menu reads the profile back from the save file, so both ways off the map write it
// first: coins picked up in a sector and not yet written would be lost.
TEST(Navigation, BothWaysOffTheMapKeepTheCoinsTheMenuReadsBack) {
  for (bool key : {false, true}) {
    test::TempDir dir;
    test::FrameGame fg(dir.path(), 0, 0, kMap);
    fg.g->profile.Set_Coin(26);
    if (key) {
      fg.back("Backspace");
    } else {
      engine::Entity* back = fg.first("o_geri");
      ASSERT_NE(back, nullptr);
      fg.tap(back->x, back->y);
    }
    ASSERT_GE(fg.until_screen(kMenu, 5), 0) << key;
    fg.step(2);
    EXPECT_EQ(fg.g->profile.Get_Coin(), 26) << (key ? "back key" : "back control");
  }
}

}  // namespace
