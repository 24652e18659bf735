// The galaxy map as a player meets it: the way from the menu into sector 1 and back, taps
// against drags, the HUD band, flings, the planets on hand-made progress, the bonus
// sectors and their countdowns, the garage and the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/map/map_hud.h"
#include "game/map/map_kinds.h"
#include "game/map/map_layout.h"
#include "game/map/planets.h"
#include "game/screens.h"
#include "game/sector/hud/bonus_end.h"
#include "game/store/profile_io.h"
#include "game/ui/key_focus.h"
#include "map_fixture.h"

namespace {

using game::kGame;
using game::kMap;
using test::MapRun;
namespace kind = game::kind;

// One match is enough: the callers pass pairs of ids of which either may have been played.
bool has(const std::vector<int>& ids, std::initializer_list<int> any) {
  for (int id : ids)
    if (std::find(any.begin(), any.end(), id) != any.end()) return true;
  return false;
}

// Plays the whole loop on an empty save: menu, map, sector 1, map. Clearing sector 1 must move the
// current sector to 2 and open node 2, while node 3 stays locked.
TEST(Map, NewPlayerGoesFromTheMenuThroughSectorOneAndBack) {
  MapRun run;
  run.rt.enter_screen(game::kMenu);
  run.step(3);
  run.tap_on("o_MapM");
  ASSERT_TRUE(run.until_screen(kMap));
  run.step(3);
  EXPECT_EQ(run.node(1)->node_look, 1);
  for (double b : {2.0, 16.0, 65.0, 90.0}) EXPECT_EQ(run.node(b)->node_look, 0) << b;
  EXPECT_EQ(run.rt.view.y, game::map::kLowestViewTop) << "sector 1 sits at the bottom";
  // Throws away what was played up to here, so that the check after the tap sees the tap's own
  // sounds.
  run.sounds();

  game::SectorNode* one = run.node(1);
  run.tap(run.screen_x(*one), run.screen_y(*one));
  EXPECT_TRUE(has(run.sounds(), {13, 14}));
  ASSERT_TRUE(run.until_screen(kGame));
  EXPECT_EQ(run.g->profile.Get_Hero_Current_Level(), 1);

  run.step(10);
  // The press is held until the button of the clear display appears, and only then released, so
  // that the later tap on it is a gesture of its own.
  run.down();
  ASSERT_TRUE(run.step_until("o_level_clr_next", 900));
  run.up();
  run.step(30);
  run.tap_on("o_level_clr_next");
  ASSERT_TRUE(run.until_screen(kMap));
  run.step(3);
  EXPECT_EQ(run.g->profile.Get_Hero_Current_Level(), 2);
  EXPECT_EQ(run.node(2)->node_look, 1);
  EXPECT_EQ(run.node(1)->yi, 3);
  EXPECT_EQ(run.node(3)->node_look, 0);
}

// One gesture on an open node (or in the HUD band over it) and what it leads to.
TEST(Map, TapsStartDragsAndTheHudBandDoNot) {
  enum Gesture { kTap, kDrag, kInBand, kBonusDrag, kBonusTap };
  struct Case {
    const char* what;
    Gesture gesture;
    bool starts;
  } cases[] = {
      {"a tap", kTap, true},
      {"a drag that ends over the node", kDrag, false},
      {"a press in the HUD band", kInBand, false},
      {"a drag over an open bonus node", kBonusDrag, false},
      {"a tap on an open bonus node", kBonusTap, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapRun run;
    // The current sector is 9 while the tap goes to node 8, so a current sector of 8 afterwards
    // can only come from the tap.
    run.progress(9, 9);
    run.g->save.set_bonus_opening(254, 0);  // its countdown is long over
    run.enter_map();
    bool bonus = c.gesture == kBonusDrag || c.gesture == kBonusTap;
    engine::Entity* target = bonus ? static_cast<engine::Entity*>(run.bonus(254))
                                   : static_cast<engine::Entity*>(run.node(8));
    // Sets the node's height on the screen through the view: a top of y - 500 shows it at 500, and
    // a top of y - 60 shows it at 60, inside the HUD band.
    run.look_at(target->y - (c.gesture == kInBand ? 60 : 500));
    run.step();
    double sx = run.screen_x(*target), sy = run.screen_y(*target);
    run.sounds();
    run.down(sx, sy);
    run.step();
    // Two moves of 6 make a drag of 12. As the node travels with the finger, the release still
    // lands on it, and only the movement tells this gesture from a tap.
    if (c.gesture == kDrag || c.gesture == kBonusDrag) {
      // The map follows the finger, so the node stays under it.
      run.move(sx, sy + 6);
      run.step();
      run.move(sx, sy + 12);
      run.step();
    }
    run.up();
    run.step();
    std::vector<int> played = run.sounds();
    // What the tap set, before the sector screen is built.
    double current = run.g->profile.Get_Hero_Current_Level();
    run.step(3);
    // The loading screen counts as a start too, since three steps may not be enough to get through
    // it to the sector.
    EXPECT_EQ(run.rt.screen_id() == kGame || run.rt.screen_id() == game::kLoading, c.starts);
    // A finger moving down the screen pulls the map down with it, so the view's top must now be
    // above the y - 500 it started from.
    if (c.gesture == kDrag) {
      EXPECT_LT(run.rt.view.y, target->y - 500);
    }
    if (c.gesture == kBonusDrag) {
      EXPECT_TRUE(has(played, {66, 67})) << "refused";
    }
    if (c.gesture == kTap) {
      EXPECT_EQ(current, 8);
      EXPECT_TRUE(has(played, {13, 14}));
    }
    if (c.gesture == kBonusTap) {
      EXPECT_EQ(run.g->state.bonus_level, 254);
      EXPECT_EQ(run.g->state.bonusgersure, 300);
      EXPECT_EQ(current, 9) << "a bonus keeps the current sector";
    }
  }
}

// Checks the momentum frame by frame after a release, then both ends of the view's range: the
// nebula limit going up and the lowest view top going down.
TEST(Map, AFlingCarriesOnSlowsAndStopsAtTheNebula) {
  MapRun run;
  run.progress(65, 65);
  run.enter_map();
  auto* scroller = dynamic_cast<game::MapScroller*>(run.rt.first(kind::o_scroll));
  ASSERT_NE(scroller, nullptr);
  double limit = game::map::nebula_position().y - 100;
  // The view has to start below the limit, or arriving at it later would prove nothing.
  ASSERT_GT(run.rt.view.y, limit);
  run.down(270, 300);
  run.step();
  // Each move is 40 in one frame. The release halves the last one to 20, and the first frame takes
  // one unit off, which leaves 19; the next step moves the view by 19 and leaves 18.
  for (int i = 1; i <= 3; ++i) {
    run.move(270, 300 + 40 * i);
    run.step();
  }
  run.up();
  run.step();
  ASSERT_EQ(scroller->momentum, 19) << "half the last move, less the first frame's unit";
  double top = run.rt.view.y;
  run.step();
  EXPECT_EQ(scroller->momentum, 18);
  EXPECT_DOUBLE_EQ(run.rt.view.y, top - 19) << "the view still climbs after the release";
  run.step(60);
  EXPECT_EQ(run.rt.view.y, limit);
  EXPECT_EQ(scroller->momentum, 0);
  // And a drag down the other way ends at the lowest view top.
  run.progress(1, 1);
  run.enter_map();
  // Entering the map again replaced the scroller, so the old pointer has to be fetched anew before
  // its momentum is read.
  scroller = dynamic_cast<game::MapScroller*>(run.rt.first(kind::o_scroll));
  ASSERT_NE(scroller, nullptr) << "the map is built anew";
  run.look_at(8000);
  run.down(270, 800);
  run.step();
  run.move(270, 500);
  run.step();
  run.move(270, 200);
  run.step();
  run.up();
  run.step(40);
  EXPECT_EQ(run.rt.view.y, game::map::kLowestViewTop);
  EXPECT_EQ(scroller->momentum, 0);
}

// Tests both sides of Mars's threshold with a player standing on sector 16: with 32 stars the node
// is locked and the current sector falls back to 15, with 33 it is open and the player stays.
TEST(Map, PlanetCountersAndTheLockOfSixteen) {
  struct Case {
    int total;
    bool mars_open;
    double node16, current;
  } cases[] = {{32, false, 0, 15}, {33, true, 1, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    MapRun run;
    run.g->services->sign_in();
    // Eleven sectors with three stars each give 33; taking one star from the last gives 32.
    std::vector<int> stars(11, 3);
    if (c.total == 32) stars.back() = 2;
    run.progress(16, 16, stars);
    run.enter_map();
    EXPECT_EQ(run.g->state.toplamstar, c.total);
    auto* mars = dynamic_cast<game::Planet*>(run.rt.first(kind::o_mars));
    ASSERT_NE(mars, nullptr);
    EXPECT_EQ(mars->opened, c.mars_open);
    EXPECT_EQ(mars->sprite, c.mars_open ? "s_mars_acildi" : "s_mars");
    EXPECT_EQ(run.node(16)->node_look, c.node16);
    EXPECT_EQ(run.g->profile.Get_Hero_Current_Level(), c.current) << "the arrows' node";
    auto posted = [&run] {
      return std::count_if(run.g->posted().begin(), run.g->posted().end(),
                           [](const auto& p) { return p.id == "marsunlocked"; });
    };
    EXPECT_EQ(posted(), c.mars_open ? 1 : 0);
    // Coming back posts nothing again within the run.
    run.enter_map();
    EXPECT_EQ(posted(), c.mars_open ? 1 : 0);
    // Neither total is enough for the next planet, which is there but closed.
    EXPECT_EQ(run.rt.first(kind::o_jupiters) != nullptr, true);
    EXPECT_FALSE(dynamic_cast<game::Planet*>(run.rt.first(kind::o_jupiters))->opened);
  }
}

// The map's first visit used to store 24 March under every bonus node, open or not: when
// bonus 1 opened at sector 7 it showed "112634:31" and stayed shut for weeks.
TEST(Map, ABonusNodeStoresItsRealOpeningOnlyOnceItIsOpen) {
  MapRun run;
  run.progress(3, 3);
  run.set_second(1000);
  run.enter_map();
  // Getting the fallback text back shows that the visit stored nothing under these keys.
  for (int b = 254; b <= 264; ++b)
    EXPECT_EQ(run.g->save.read_text(game::save::kBonus, std::to_string(b), "none"), "none") << b;

  // A save of the earlier versions holds the mark under every node.
  for (int b = 254; b <= 264; ++b) run.g->save.set_bonus_opening(b, game::kFirstVisitOpening);
  run.progress(7, 7);
  run.set_second(1000000);  // 12 January: weeks before the mark
  run.enter_map();
  game::BonusNode* node = run.bonus(254);
  ASSERT_TRUE(node->opened);
  EXPECT_EQ(game::minutes_seconds(node->remaining), "05:00");
  // The old mark lies further off than one countdown, so the opening is pulled in to now plus 300
  // seconds and that value replaces the mark in the save.
  EXPECT_EQ(run.g->save.bonus_opening(254), 1000000 + 300) << "the real opening is stored";
  EXPECT_EQ(run.g->save.bonus_opening(255), game::kFirstVisitOpening) << "a closed node is left";

  // The countdown goes on across a restart, and ends.
  run.set_second(1000000 + 200);
  run.enter_map();
  // The stored opening is 1000300 and the clock stands at 1000200, so 100 seconds are left.
  EXPECT_EQ(game::minutes_seconds(run.bonus(254)->remaining), "01:40");
  run.set_second(1000000 + 300);
  run.step();
  EXPECT_LE(run.bonus(254)->remaining, 0);
}

// Goes through a bonus sector once for each way out. All four must do the same on leaving: clear
// the bonus level, store a new opening 300 seconds ahead and write the coins.
TEST(Map, BonusCountsDownOpensAndEveryWayOutStartsItAgain) {
  enum Way { kFinish, kFail, kPauseButton, kBackKey };
  for (Way way : {kFinish, kFail, kPauseButton, kBackKey}) {
    SCOPED_TRACE(way);
    MapRun run;
    run.progress(7, 7);
    run.set_second(5000);
    run.enter_map();
    game::BonusNode* node = run.bonus(254);
    ASSERT_TRUE(node->opened);
    EXPECT_EQ(run.g->save.bonus_opening(254), 5000 + 300);
    EXPECT_EQ(game::minutes_seconds(node->remaining), "05:00")
        << "a first visit counts from entering";
    // Before the end of the countdown a tap is refused.
    run.look_at(node->y - 500);
    run.step();
    run.sounds();
    run.tap(run.screen_x(*node), run.screen_y(*node));
    EXPECT_TRUE(has(run.sounds(), {66, 67}));
    run.step(3);
    EXPECT_EQ(run.rt.screen_id(), kMap);

    run.set_second(5000 + 301);
    // The node works out its remaining time in a step, so one has to pass between setting the
    // clock and the tap.
    run.step();
    EXPECT_LE(node->remaining, 0);
    run.tap(run.screen_x(*node), run.screen_y(*node));
    ASSERT_TRUE(run.until_screen(kGame));
    ASSERT_EQ(run.g->state.bonus_level, 254);
    // The sector itself comes from a small fixture of our own.
    run.g->state.bolum_save =
        way == kFinish ? test::straight_to_exit() : test::death_before_catch();
    run.rt.restart_screen();
    run.step(2);
    double coins = run.g->profile.Get_Coin();
    // The coins change in memory only, so finding them in the save later proves that the way out
    // wrote them.
    run.g->profile.Set_Coin(coins + 4);  // picked up in the sector
    // Finishing and failing pass through the end panel and its map button; the other two ways
    // leave the sector directly.
    if (way == kFinish || way == kFail) {
      run.down();
      ASSERT_TRUE(run.step_until(kind::o_bonus_end_map_button, 900));
      run.up();
      auto* panel = run.first<game::BonusEndPanel>(kind::o_bonus_end_zemin);
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->title, way == kFinish ? "BONUS 1 FINISHED" : "BONUS 1 FAILED");
      // The button that leaves the sector in the pause case must be gone while the panel is up.
      EXPECT_EQ(run.rt.count("o_minik_pref"), 0u);
      run.step(20);
      run.tap_on(kind::o_bonus_end_map_button);
    } else if (way == kPauseButton) {
      run.tap_on("o_minik_pref");
    } else {
      run.key_back();
    }
    // Read before the screen changes, because the new countdown runs from the moment of leaving.
    // The clock moves with the frames, hence the tolerance of one second below.
    std::int64_t left_at = run.second();
    ASSERT_TRUE(run.until_screen(kMap));
    EXPECT_EQ(run.g->state.bonus_level, 0);
    EXPECT_NEAR(run.g->save.bonus_opening(254), left_at + 300, 1);
    // A fresh profile is filled from the save, as the one in memory would hold the coins whether
    // or not they were written.
    game::Profile stored;
    game::read_profile(run.g->save, stored, run.g->state, {});
    EXPECT_EQ(stored.Get_Coin(), coins + 4) << "the coins are written on the way out";
    run.step(3);
    // The map has been rebuilt, so the node from before the sector is gone.
    node = run.bonus(254);
    EXPECT_GT(node->remaining, 290);
    EXPECT_LE(node->remaining, 300);
  }
}

// Runs the same map with the preference off and on. It is set before the map is entered, since the
// counts are taken from what that entry created.
TEST(Map, BatteryFriendlyKeepsThePlanetsStillAndDropsDecorationsAndMarkers) {
  for (double battery : {0.0, 1.0}) {
    MapRun run;
    run.g->profile.Set_Pref_Battery_Friendly(battery);
    run.progress(20, 20, std::vector<int>(12, 3));
    run.enter_map();
    size_t decorations = run.rt.count(kind::o_map_ucusan_objeler);
    size_t markers = run.rt.count(kind::o_map_noktalar);
    EXPECT_EQ(decorations, battery == 1 ? 0u : 50u);
    EXPECT_EQ(markers, battery == 1 ? 0u : 90u);
    auto* mars = run.rt.first(kind::o_mars);
    // Compares two truths, so it checks both cases: the planet must stand still with the
    // preference on and must move with it off.
    EXPECT_EQ(mars->image_speed == 0, battery == 1);
  }
}

// The first tap on the shop only clears the tutorial and the second one opens the shop, so the
// same button is tapped twice with different results.
TEST(Map, GarageAndShopButtonsAndTheGarageTutorial) {
  MapRun run;
  run.progress(4, 4);
  run.g->state.garaj_yeni_oge = 2;
  run.enter_map();
  ASSERT_EQ(run.rt.count(kind::o_draw_siyahlik), 1u);
  ASSERT_EQ(run.rt.count(kind::o_map_help), 1u);
  auto* garage = run.first<game::GarageButton>(kind::o_map_hud_garage);
  run.step(6);
  EXPECT_GT(garage->shake_steps, 0) << "new items shake the button";
  // The shop waits behind the overlay; the first touch takes the tutorial away.
  run.tap_on(kind::o_alisveriss);
  run.step(2);
  EXPECT_EQ(run.rt.screen_id(), kMap);
  EXPECT_EQ(run.rt.count(kind::o_draw_siyahlik) + run.rt.count(kind::o_map_help), 0u);
  run.g->profile.Set_Coin(77);
  run.tap_on(kind::o_alisveriss);
  ASSERT_TRUE(run.until_screen(game::kShop));
  game::Profile stored;
  game::read_profile(run.g->save, stored, run.g->state, {});
  EXPECT_EQ(stored.Get_Coin(), 77) << "written on the way out";
  run.enter_map();
  run.tap_on(kind::o_map_hud_garage);
  EXPECT_TRUE(run.until_screen(game::kGarage));
}

}  // namespace

// The keyboard focus stops on open nodes and the map's buttons, never on a locked node.
TEST(Map, KeyboardFocusPassesOverLockedNodes) {
  MapRun run;
  // Sectors 1 and 2 have results and 3 is the furthest reached, so nodes 1 to 3 are open and the
  // rest are locked.
  run.progress(3, 3, {3, 2});
  run.enter_map();
  engine::Entity* focus = run.rt.create(game::kind::o_key_focus, 0, 0);
  ASSERT_NE(focus, nullptr);
  std::vector<double> nodes_visited;
  int stops = 0;
  for (int i = 0; i < 16; ++i) {
    // Press and release get a step each, so that every Tab is seen as a separate key stroke.
    for (auto type : {engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}) {
      engine::InputEvent e;
      e.type = type;
      e.text = "Tab";
      run.rt.push_input(e);
      run.step();
    }
    nlohmann::json vars;
    // The focused entity's id is read from the dumped variables and matched against the sector
    // nodes; a negative id is not counted as a stop, and an id that matches no sector node counts
    // as one without being recorded.
    focus->dump_vars(vars);
    int id = vars["focus"];
    if (id >= 0) ++stops;
    for (engine::Entity* e : run.rt.entities())
      if (auto* n = dynamic_cast<game::SectorNode*>(e); n && n->id() == id) {
        EXPECT_NE(n->node_look, 0) << "focus on locked node " << n->b;
        nodes_visited.push_back(n->b);
      }
  }
  EXPECT_GT(stops, 0);
  // Staying off locked nodes is not enough: each open node must also have been reached within the
  // 16 strokes.
  for (double b : {1.0, 2.0, 3.0})
    EXPECT_NE(std::find(nodes_visited.begin(), nodes_visited.end(), b), nodes_visited.end()) << b;
}
