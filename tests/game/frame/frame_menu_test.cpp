/*
 * Plays the main menu frame by frame through touches and keys: its buttons, the big ship's launch,
 * the meteors, the station and the globe, the editor shortcuts and the views of achievements and
 * leaderboards. Each test gets a fresh game that starts on the menu. Input is only queued when
 * sent and takes effect at the next step, so the number of steps between events is part of what is
 * tested. Results are read from the entities, the shared game state and the list of posted
 * achievements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "frame_fixture.h"
#include "game/editor/editor_screen.h"
#include "game/frame/menu_decor.h"
#include "game/frame/play_button.h"
#include "game/frame/services_view.h"
#include "game/store/achievements.h"

namespace {

using game::kGame;
using game::kLoading;
using game::kMap;
using game::kMenu;

class Menu : public ::testing::Test {
 protected:
  Menu() : fg(dir.path(), 0, 0, kMenu) {}
  bool posted(const std::string& id) const {
    for (const auto& p : fg.g->posted())
      if (p.id == id) return true;
    return false;
  }
  // Declared before fg because members are built in this order and the game needs the directory's
  // path. Destruction runs the other way, so the game is gone before its directory.
  test::TempDir dir;
  test::FrameGame fg;
};

TEST_F(Menu, EveryButtonReachesItsScreenAndTheBackKeyComesBack) {
  struct Case {
    const char* kind;
    int screen;
    int back_keys;  // presses of the back key that lead home (other screens go by the map)
  } cases[] = {
      {"o_pref", game::kPref, 2},
      {"o_shoppingcart", game::kShop, 2},
      {"o_MapM", kMap, 1},
      {"o_play_button", kGame, 2},
  };
  for (const Case& c : cases) {
    engine::Entity* b = fg.first(c.kind);
    ASSERT_NE(b, nullptr) << c.kind;
    // tap() already runs two frames, press and release, which brings up the loading screen; one
    // more step reaches the target.
    fg.tap(b->x, b->y);
    EXPECT_EQ(fg.screen(), kLoading) << c.kind;
    fg.step();
    EXPECT_EQ(fg.screen(), c.screen) << c.kind;
    // The phone's back key: on a desktop, Escape in flight pauses first.
    for (int i = 0; i < c.back_keys; ++i) {
      fg.back("Backspace");
      fg.step();
    }
    EXPECT_EQ(fg.screen(), kMenu) << c.kind;
  }
}

TEST_F(Menu, PlayLabelEndsInTheCurrentSector) {
  EXPECT_EQ(game::play_label(*fg.g), "Play 1");
  // The label follows the profile at the moment of the call, with nothing to refresh in between.
  fg.g->profile.Set_Hero_Current_Level(12);
  EXPECT_EQ(game::play_label(*fg.g), "Play 12");
}

TEST_F(Menu, PlayPressedAndReleasedElsewhereStartsNothing) {
  engine::Entity* play = fg.first("o_play_button");
  fg.down(play->x, play->y);
  fg.step();
  EXPECT_EQ(play->sprite, "o_play_basildi");
  // The Play picture is 90 high, so 300 lower is well off the button.
  fg.move(play->x, play->y + 300);
  fg.step();
  fg.up();
  // Long enough to show a delayed start too, since the ship's launch in the next test takes at
  // most 23 frames.
  fg.step(60);
  EXPECT_EQ(fg.screen(), kMenu);
  EXPECT_EQ(play->sprite, "o_play_idle");
}

TEST_F(Menu, PlaySlidOffAndBackOnLaunchesTheBigShip) {
  // Leftovers of an earlier sector, planted to show that the launch clears both.
  fg.g->state.bolum_save = "old snapshot";
  fg.g->state.sindi_retry = 1;
  engine::Entity* play = fg.first("o_play_button");
  engine::Entity* ship = fg.first("o_Buyuk_Ship");
  fg.down(play->x, play->y);
  fg.step();
  // The step after this move matters: the button has to see a frame with the touch outside before
  // it returns.
  fg.move(play->x, play->y + 300);
  fg.step();
  fg.move(play->x, play->y);
  fg.step();
  fg.up();
  fg.step();
  // Disarmed by the slide, so no sector at once; the ship takes off instead.
  EXPECT_EQ(fg.screen(), kMenu);
  EXPECT_EQ(ship->image_speed, 0.5);
  EXPECT_EQ(play->sprite, "o_play_play");
  EXPECT_EQ(fg.g->state.bolum_save, "");
  EXPECT_EQ(fg.g->state.sindi_retry, 0);
  int frames = fg.until_screen(kLoading, 60);
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 23);
  fg.step();
  EXPECT_EQ(fg.screen(), kGame);
}

TEST_F(Menu, AFlungMeteorIsCappedAndSlowsDown) {
  engine::Entity* meteor = fg.rt->all("o_menu_goktasi")[1];
  double x = meteor->x, y = meteor->y;
  fg.down(x, y);
  fg.step();
  // The throw is about 224 long, and half of that would be far above the 6 of the gentle flick
  // below, so the cap decides the speed.
  fg.move(x + 200, y + 100);
  fg.up();
  fg.step();
  EXPECT_NEAR(meteor->speed(), game::kMeteorThrowCap, 1e-9);
  double before = meteor->speed();
  fg.step();
  // A free meteor loses 0.5 of speed per frame.
  EXPECT_NEAR(meteor->speed(), before - 0.5, 1e-9);
  // A gentle flick keeps half its distance as speed.
  engine::Entity* other = fg.rt->all("o_menu_goktasi")[2];
  fg.down(other->x, other->y);
  fg.step();
  fg.move(other->x + 12, other->y);
  fg.step();
  fg.up();
  fg.step();
  // Half of 12, read on the release frame before any slowing has set in.
  EXPECT_NEAR(other->speed(), 6, 1e-9);
}

TEST_F(Menu, ThreeMeteorsPushedTogetherPostTheAchievement) {
  auto meteors = fg.rt->all("o_menu_goktasi");
  ASSERT_EQ(meteors.size(), 3u);
  for (engine::Entity* m : meteors) {
    m->x = 270;
    m->y = 620;
    m->xstart = 270;
  }
  // One frame counts all three overlapping; the next frame begins at 3 and posts.
  fg.step();
  EXPECT_EQ(fg.g->state.tastasustune, 3);
  EXPECT_FALSE(posted("3meteors"));
  fg.step();
  EXPECT_TRUE(posted("3meteors"));
}

TEST_F(Menu, TwoMeteorsTogetherAreNotEnough) {
  auto meteors = fg.rt->all("o_menu_goktasi");
  // Meteor 0 stays where it was, so the overlap count cannot reach the 3 that posts.
  meteors[1]->x = meteors[2]->x = 270;
  meteors[1]->y = meteors[2]->y = 620;
  fg.step(10);
  EXPECT_LT(fg.g->state.tastasustune, 3);
  EXPECT_FALSE(posted("3meteors"));
}

TEST_F(Menu, TouchingTheStationAndSpinningTheGlobeBackwardsPost) {
  engine::Entity* station = fg.first("o_menu_spacestation");
  fg.tap(station->x, station->y);
  EXPECT_TRUE(posted("satelliteroll"));
  EXPECT_GT(station->image_angle, 0);

  engine::Entity* globe = fg.first("o_menu_dunya");
  // The globe is 150 wide, so 40 to the right and 40 to the left of its centre both lie on it. The
  // drag to the left makes the animation speed negative.
  fg.down(globe->x + 40, globe->y);
  fg.step();
  fg.move(globe->x - 40, globe->y);
  fg.step();
  EXPECT_LT(globe->image_speed, 0);
  fg.up();
  fg.step();
  EXPECT_TRUE(posted("reverse"));
  // Held still for more than two seconds it spins forwards again.
  globe->image_speed = 0;
  // Two seconds are 120 frames at 60 a second, and 122 goes just past that.
  fg.step(122);
  EXPECT_GT(globe->image_speed, 0);
}

TEST_F(Menu, EditorKeysOpenTheEditors) {
  fg.key("E", true);
  fg.step();
  EXPECT_EQ(fg.screen(), kMenu);  // on release
  fg.key("E", false);
  fg.step();
  // The 1 is the single frame spent on the loading screen.
  EXPECT_EQ(fg.until_screen(game::kEditor, 3), 1);
  // The level editor is left through its exit command, never by a stray back key.
  fg.back();
  fg.step(2);
  EXPECT_EQ(fg.screen(), game::kEditor);
  game::editor_command(*fg.g, game::kCmdExit);
  fg.step();
  ASSERT_EQ(fg.until_screen(kMenu, 3), 1);
  // Press and release in the same frame have to work as well as the two separate frames used for
  // E.
  fg.key("P", true);
  fg.key("P", false);
  fg.step();
  EXPECT_EQ(fg.until_screen(game::kParticularEditor, 3), 1);
}

TEST_F(Menu, AchievementsViewListsEveryAchievementAndTakesTheBackKey) {
  // Earns one achievement first, so the view has exactly one lit row to show.
  fg.tap(fg.first("o_menu_spacestation")->x, fg.first("o_menu_spacestation")->y);
  engine::Entity* button = fg.first("o_leaderboard");
  fg.tap(button->x, button->y);
  engine::Entity* view = fg.first(game::kAchievementsView);
  ASSERT_NE(view, nullptr);
  nlohmann::json vars;
  view->dump_vars(vars);
  EXPECT_EQ(vars["rows"], game::PostList().achievements().size());
  EXPECT_EQ(vars["lit"], 1);
  // The menu under the view takes no touches.
  engine::Entity* play = fg.first("o_play_button");
  fg.tap(play->x, play->y);
  EXPECT_EQ(fg.screen(), kMenu);
  // The screen alone would not prove it: a launch keeps the menu up for some 20 frames, but the
  // ship's animation would already be running.
  EXPECT_EQ(fg.first("o_Buyuk_Ship")->image_speed, 0);
  // The back key closes the view and leaves the game running.
  fg.back();
  // On the bare menu this key ends the game, so the open view has to take it first.
  EXPECT_FALSE(fg.rt->ended());
  EXPECT_EQ(fg.rt->count(game::kServicesViewFamily), 0u);

  // Also shows that the menu takes touches again once the view is closed.
  fg.tap(fg.first("o_score")->x, fg.first("o_score")->y);
  EXPECT_EQ(fg.rt->count(game::kLeaderboardsView), 1u);
}

}  // namespace
