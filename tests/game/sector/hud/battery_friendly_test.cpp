#include <gtest/gtest.h>

#include "engine/backdrop.h"
#include "hud_fixture.h"

namespace {

// Sector play follows battery-friendly mode: no drifting stars with it on; with it off the
// two star layers drift in opposite diagonal directions at the rule's speeds.
TEST(BatteryFriendly, SectorPlayHidesTheStarLayersOnlyWithTheFlag) {
  for (int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    test::HudRun run;
    run.g->profile.Set_Pref_Battery_Friendly(flag);
    run.g->write_profile();
    run.build(test::death_before_catch());
    run.step();
    const engine::Backdrop& b = run.rt.backdrop();
    EXPECT_EQ(b.layer(4).visible, flag == 0);
    EXPECT_EQ(b.layer(5).visible, flag == 0);
    if (flag == 0) {
      for (double v : {b.layer(4).hspeed, b.layer(4).vspeed}) {
        EXPECT_GE(v, -0.6);
        EXPECT_LT(v, -0.4);
      }
      for (double v : {b.layer(5).hspeed, b.layer(5).vspeed}) {
        EXPECT_GE(v, 0.4);
        EXPECT_LT(v, 0.9);
      }
    }
  }
}

}  // namespace
