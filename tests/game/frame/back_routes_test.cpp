#include <gtest/gtest.h>

#include <string>

#include "engine/dialogs.h"

#include "frame_fixture.h"
#include "game/frame/back_routes.h"
#include "game/screens.h"
#include "game/store/profile_io.h"

namespace {

using game::BackTo;

// The screen a route leads to, -1 for one that ends the game or stays.
int screen_of(BackTo to) {
  switch (to) {
    case BackTo::kToMenu:
      return game::kMenu;
    case BackTo::kToMap:
      return game::kMap;
    case BackTo::kToPref:
      return game::kPref;
    default:
      return -1;
  }
}

// Whether the profile in the save file holds the unsaved change made before going back.
bool written(test::FrameGame& fg) {
  game::Profile reread;
  game::read_profile(fg.g->save, reread, fg.g->state);
  return reread.Get_Pref_FPS() == 3;
}

// Goes back from `screen` by the back control's tap or the back key and checks where it
// leads, whether the profile was written and whether the sector state was cleared.
void check_route(const game::BackRoute& route, bool key) {
  SCOPED_TRACE(std::to_string(route.screen) + (key ? " key" : " tap"));
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, route.screen);
  ASSERT_EQ(fg.screen(), route.screen);
  if (fg.rt->dialogs().open()) {  // the exhaust editor asks for a style name first
    fg.key("Return", true);
    fg.key("Return", false);
    fg.step();
  }
  ASSERT_FALSE(fg.rt->dialogs().open());
  fg.g->profile.Set_Pref_FPS(3);  // an unsaved change
  fg.g->state.bolum_save = "snapshot";
  BackTo to = key ? route.key : route.tap;
  if (key) {
    fg.back("Backspace");
  } else {
    engine::Entity* back = fg.first("o_geri");
    if (to == BackTo::kStay && !back) return;  // no back control to tap
    ASSERT_NE(back, nullptr);
    fg.tap(back->x, back->y);
  }
  if (to == BackTo::kEndGame) {
    EXPECT_TRUE(fg.rt->ended());
    return;
  }
  EXPECT_FALSE(fg.rt->ended());
  if (to == BackTo::kStay) {
    fg.step(3);
    EXPECT_EQ(fg.screen(), route.screen);
  } else {
    EXPECT_GE(fg.until_screen(screen_of(to), 60), 0);
  }
  EXPECT_EQ(written(fg), key ? route.key_writes : route.tap_writes);
  bool cleared = key && route.key_clears_sector;
  EXPECT_EQ(fg.g->state.bolum_save.empty(), cleared) << "only the key clears the sector";
}

// Every screen of the table, both ways back, as the table says.
TEST(BackRoutes, EveryScreenGoesWhereTheTableSays) {
  for (const game::BackRoute& route : game::back_routes())
    for (bool key : {false, true}) check_route(route, key);
}

// The table itself: where a player goes back from each screen. The key on the info screen
// goes to the menu (the info button's rule) while the tap goes to the settings; on the shop
// the key goes to the menu (the shop header's rule) and the tap to the map; on the language
// screen the key goes to the map.
TEST(BackRoutes, TheTableHoldsEachScreensRoute) {
  struct Want {
    int screen;
    BackTo tap, key;
  };
  const Want wants[] = {
      {game::kGame, BackTo::kToMap, BackTo::kToMap},
      {game::kMap, BackTo::kToMenu, BackTo::kToMenu},
      {game::kMenu, BackTo::kStay, BackTo::kEndGame},
      {game::kPref, BackTo::kToMenu, BackTo::kToMenu},
      {game::kInfo, BackTo::kToPref, BackTo::kToMenu},
      {game::kLanguage, BackTo::kToPref, BackTo::kToMap},
      {game::kReset, BackTo::kToPref, BackTo::kToPref},
      {game::kGarage, BackTo::kToMap, BackTo::kToMap},
      {game::kShop, BackTo::kToMap, BackTo::kToMenu},
      {game::kParticularEditor, BackTo::kStay, BackTo::kToMenu},
      {game::kEditor, BackTo::kStay, BackTo::kStay},
      {game::kLevel0, BackTo::kStay, BackTo::kStay},
  };
  for (const Want& w : wants) {
    game::BackRoute r = game::back_route(w.screen);
    EXPECT_EQ(r.tap, w.tap) << w.screen;
    EXPECT_EQ(r.key, w.key) << w.screen;
  }
}

// Screens without a route keep the player where they are.
TEST(BackRoutes, TheKeyKeepsTheEditorAndTheIntro) {
  for (int screen : {game::kEditor, game::kLevel0}) check_route(game::back_route(screen), true);
}

}  // namespace
