// Nothing of the sector moves or counts down while the game is paused.
#include <gtest/gtest.h>

#include "game/frame/pause.h"
#include "game/sector/objects/sector_object.h"
#include "hud_fixture.h"

namespace {

using test::HudRun;
using test::object;

TEST(Paused, ObstaclesMovingHazardsAndTheClockStandStill) {
  HudRun run;
  game::GameState& st = run.g->state;
  // A drifting hero, a rock and a laser on a path, a spinning ring piece, the exit far
  // away.
  run.build(test::join({object("o_20", 1000, 40000, 90), object("o_5", 600, 39200, 90, "00"),
                        object("o_101", 1400, 39200, 90, "02", 2, 2),
                        object("o_031", 600, 38600, 90, "", 2, 4), object("o_21", 100, 100, 90)}));
  run.down();
  run.step(20);
  run.up();
  run.step(60);
  struct Mover {
    engine::Entity* e;
    double x, y, angle;
  };
  std::vector<Mover> movers;
  for (const char* kind : {"o_5", "o_101", "o_031"}) {
    auto* o = run.first<game::SectorObject>(kind);
    ASSERT_NE(o, nullptr) << kind;
    movers.push_back({o, 0, 0, 0});
  }
  auto remember = [&] {
    for (Mover& m : movers) {
      m.x = m.e->x;
      m.y = m.e->y;
      m.angle = dynamic_cast<game::SectorObject*>(m.e)->rotation();
    }
  };
  auto moved = [&](const Mover& m) {
    // The angle counts as well as the place, so a piece that only turns is still seen to move.
    return m.e->x != m.x || m.e->y != m.y ||
           dynamic_cast<game::SectorObject*>(m.e)->rotation() != m.angle;
  };
  remember();
  // Each piece must be seen moving first, or standing still under the pause would prove nothing.
  run.step(5);
  for (const Mover& m : movers) ASSERT_TRUE(moved(m)) << m.e->kind_name() << " moves in play";

  run.tap_on("o_minik_pref");
  ASSERT_TRUE(game::paused(*run.g));
  // Taken again because the tap on the pause button itself ran two frames.
  remember();
  double left = st.level_sure;
  // At 1/60 s a frame this is three seconds, time for the clock to lose several if it still ran.
  run.step(180);
  for (const Mover& m : movers) EXPECT_FALSE(moved(m)) << m.e->kind_name() << " while paused";
  EXPECT_EQ(st.level_sure, left);

  // This point is clear of the menu's buttons, so the tap resumes play.
  run.tap(270, 600);
  ASSERT_FALSE(game::paused(*run.g));
  // A second and a half is enough for the count of whole seconds to drop at least once.
  run.step(90);
  for (const Mover& m : movers) EXPECT_TRUE(moved(m)) << m.e->kind_name() << " after resuming";
  EXPECT_LT(st.level_sure, left);
}

}  // namespace
