// The cleared and failed screens and the main menu on a short tablet, the design phone and a
// tall phone: every control on the screen and clear of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../../frame/layout_check.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/screens.h"
#include "game/sector/hud/hud_kinds.h"
#include "hud_fixture.h"

namespace {

using test::HudRun;
using test::object;

// Brings a run on the display to the screen state to check.
using Reach = std::function<bool(HudRun&)>;

bool cleared_with_gift(HudRun& run) {
  run.g->profile.Set_Hero_Current_Level(2);
  run.g->profile.Set_Hero_Last_Level(2);
  run.build(test::straight_to_exit());
  run.step(5);
  run.down();
  bool ok = run.step_until(game::kind::o_level_clr_use);
  run.up();
  run.step(5);
  return ok;
}

bool failed(HudRun& run, const std::string& record) {
  run.build(record);
  run.step(2);
  run.down();
  for (int i = 0; i < 300 && run.hero() && run.hero()->thrust_allowed == 1 && run.hero()->died == 0;
       ++i)
    run.step();
  run.up();
  run.step();
  run.down();
  bool ok = run.step_until(game::kind::o_level_fl_retry);
  run.up();
  run.step(5);
  return ok;
}

bool menu(HudRun& run) {
  run.rt.enter_screen(game::kMenu);
  run.step(30);
  return run.rt.screen_id() == game::kMenu;
}

// Enters the state on a run with the display's logical screen; false if it never came.
bool reach_on(HudRun& run, const test::Display& d, const Reach& reach) {
  run.g->config.display_w = d.w;
  run.g->config.display_h = d.h;
  game::apply_screen_geometry(*run.g);  // as the start-up screen does before any other
  return reach(run);
}

TEST(EndScreenLayout, EveryControlOnScreenAndClearOfTheOthersAtEveryHeight) {
  struct Case {
    const char* name;
    Reach reach;
  } cases[] = {
      {"cleared with a gift", cleared_with_gift},
      {"failed with continues", [](HudRun& run) { return failed(run, test::death_after_catch()); }},
      {"failed without", [](HudRun& run) { return failed(run, test::death_before_catch()); }},
      {"menu", menu},
  };
  for (const test::Display& d : test::kLayoutDisplays) {
    for (const Case& c : cases) {
      HudRun run;
      ASSERT_TRUE(reach_on(run, d, c.reach)) << c.name << " on " << d.name;
      EXPECT_GE(test::control_boxes(run.rt).size(), 2u) << c.name << " on " << d.name;
      for (const std::string& problem : test::layout_problems(run.rt))
        ADD_FAILURE() << c.name << " on " << d.name << ": " << problem;
    }
  }
}

// The menu's scene around the Play button: no decoration cut at the top of the screen nor
// reaching into the bottom row of buttons, on any height.
TEST(EndScreenLayout, MenuSceneStaysBetweenTheTopAndTheButtons) {
  for (const test::Display& d : test::kLayoutDisplays) {
    HudRun run;
    ASSERT_TRUE(reach_on(run, d, menu)) << d.name;
    double buttons_top = 1e9;
    for (const test::ControlBox& c : test::control_boxes(run.rt))
      if (c.box.top > run.rt.screen_height() / 2) buttons_top = std::min(buttons_top, c.box.top);
    for (const char* k :
         {game::kind::o_menu_goktasi, game::kind::o_menu_dunya, game::kind::o_menu_spacestation}) {
      for (engine::Entity* e : run.rt.all(k)) {
        engine::Rect b = e->bounds();
        EXPECT_GE(b.top, 0) << k << " on " << d.name;
        EXPECT_LE(b.bottom, buttons_top) << k << " on " << d.name;
      }
    }
  }
}

}  // namespace
