#include <gtest/gtest.h>

#include <cmath>

#include "sector_fixture.h"

namespace {

using test::object;
using test::SectorRun;

// An empty stretch of space with the hero facing up far from everything.
std::string open_space() {
  return test::join({object("o_20", 2000, 6000), object("o_21", 200, 200)});
}

TEST(HeroFlight, ThrustCoastAndTheFiguresBesideTheHeroCode) {
  SectorRun run;
  run.build(open_space());
  run.step();
  game::Hero* h = run.hero();
  ASSERT_NE(h, nullptr);
  double y0 = h->position().y;
  run.down();
  run.step(60);
  double after_second = -h->velocity().y;
  double thrust_distance = y0 - h->position().y;
  EXPECT_NEAR(after_second, 9.4, 0.3);
  EXPECT_NEAR(thrust_distance, 330, 30);
  EXPECT_EQ(h->velocity().x, 0);

  run.up();
  double y1 = h->position().y;
  run.step(100);
  EXPECT_NEAR(-h->velocity().y / after_second, 0.366, 0.01);
  run.step(900);
  EXPECT_NEAR(y1 - h->position().y, 930, 40);

  // Held on, the speed settles near 15 units per frame.
  run.down();
  run.step(400);
  EXPECT_NEAR(-h->velocity().y, 15, 0.3);
}

TEST(HeroFlight, TouchesThatGiveNoThrust) {
  struct Case {
    const char* name;
    double sy;
    double hudmenu;
    bool thrusts;
  } cases[] = {
      {"play field", 700, 0, true},
      {"top strip", 90, 0, false},
      {"edge of the top strip", 100, 0, false},
      {"paused", 700, 1, false},
  };
  for (const Case& c : cases) {
    SectorRun run;
    run.build(open_space());
    run.g->state.hudmenu = c.hudmenu;
    run.step();
    run.down(270, c.sy);
    run.step(10);
    double v = -run.hero()->velocity().y;
    EXPECT_EQ(v > 0, c.thrusts) << c.name;
    // A touch that gives no thrust also keeps the damping off: the rocket does not slow.
  }
}

TEST(HeroFlight, HeldTouchWithoutThrustSuspendsTheDampingAndCoastPictureFollows) {
  SectorRun run;
  run.build(open_space());
  run.g->state.hero_select_go1 = "go1";
  run.g->state.hero_select_go2 = "go2";
  run.step();
  game::Hero* h = run.hero();
  run.hold(30);
  run.step();
  EXPECT_EQ(h->sprite, "go1");
  double v = h->velocity().y;
  run.down(270, 50);  // top strip: no thrust, no damping
  run.step(20);
  EXPECT_DOUBLE_EQ(h->velocity().y, v);
  EXPECT_EQ(h->sprite, "go2");
}

TEST(HeroFlight, TheCoastPictureComesTenFramesAfterTheLastThrust) {
  SectorRun run;
  run.build(open_space());
  run.g->state.hero_select_go1 = "go1";
  run.g->state.hero_select_go2 = "go2";
  run.step();
  game::Hero* h = run.hero();
  run.hold(30);  // the thirtieth frame is the last of thrust
  run.step(9);
  EXPECT_EQ(h->sprite, "go1");
  run.step();
  EXPECT_EQ(h->sprite, "go2");
}

}  // namespace
