// The camera eases ahead of the hero and stays where it was heading once the hero is gone.
#include <gtest/gtest.h>

#include <cmath>

#include "game/sector/camera.h"
#include "sector_fixture.h"

namespace {

using test::object;
using test::SectorRun;

TEST(Camera, SettlesTwoHundredUnitsAheadAndKeepsItsLastTarget) {
  SectorRun run;
  run.build(test::join(
      {object("o_20", 2000, 4000), object("o_15", 2000, 3700), object("o_21", 3000, 3700)}));
  run.step(400);
  // Facing up and still: the view is centred 200 units above the hero.
  EXPECT_NEAR(run.rt.view.x + 270, 2000, 0.5);
  EXPECT_NEAR(run.rt.view.y + 480, 3800, 0.5);
  run.down();
  for (int i = 0; i < 300 && run.hero()->thrust_allowed == 1; ++i) run.step();
  run.step(300);
  // Caught facing right: 200 to the right of the station.
  EXPECT_NEAR(run.rt.view.x + 270, 2200, 0.5);
  EXPECT_NEAR(run.rt.view.y + 480, 3700, 0.5);
  run.up();
  run.step();
  run.down();
  for (int i = 0; i < 400 && run.hero(); ++i) run.step();
  ASSERT_EQ(run.hero(), nullptr) << "the exit was reached";
  auto* cam = run.first<game::Camera>("o_Camera_Main");
  ASSERT_NE(cam, nullptr);
  double tx = cam->target_x;
  double off = std::fabs(run.rt.view.x + 270 - tx);
  run.step(50);  // the cleared screen sweeps the camera away after a second
  EXPECT_EQ(cam->target_x, tx);
  EXPECT_LT(std::fabs(run.rt.view.x + 270 - tx), off / 10 + 0.5);
}

TEST(Camera, QuietShakeOfTheLoaderGoesWithoutJitterOrFailure) {
  SectorRun run;
  run.build(test::join({object("o_20", 2000, 4000), object("o_21", 100, 100)}));
  ASSERT_NE(run.first("o_Shake"), nullptr);
  EXPECT_TRUE(run.rt.frame_copy.on);
  double vx = run.rt.view.x;
  run.step(3);
  EXPECT_EQ(run.first("o_Shake"), nullptr);
  EXPECT_FALSE(run.rt.frame_copy.on);
  EXPECT_EQ(run.first("o_failed"), nullptr);
  EXPECT_NEAR(run.rt.view.x, vx, 1e-9);
}

}  // namespace
