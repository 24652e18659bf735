// Slime: the drag and the tint while the hero is inside, the burst after a touch, and the
// large slime's contact counter with its achievement ladder.
#include <gtest/gtest.h>

#include "game/sector/objects/slime.h"
#include "game/store/save_file.h"
#include "objects_fixture.h"

namespace {

using test::ObjectsRun;

constexpr engine::Colour kTint{133, 230, 165};

// The lone small slime of the fixture (the other one sits inside the large one).
game::Slime* lone_small(ObjectsRun& s) {
  for (engine::Entity* e : s.rt.all("o_120"))
    if (e->y < 1000) return dynamic_cast<game::Slime*>(e);
  return nullptr;
}

TEST(Slime, SlowsAndTintsOnlyWhileTheHeroIsInside) {
  struct Case {
    const char* where;
    double divisor;
  };
  for (Case c : {Case{"large", 2.5}, Case{"small", 1.9}, Case{"small inside large", 2.5}}) {
    ObjectsRun s;
    s.build_fixture("slime");
    s.step(2);
    engine::Entity* slime = std::string(c.where) == "small" ? lone_small(s) : s.rt.first("o_119");
    ASSERT_NE(slime, nullptr);
    // Fly in slowly, so that the hero is still inside at the next check.
    s.place_hero(slime->x, slime->y, 0, 0, -0.5);
    s.hero()->alarm[2] = 1;
    double vy = s.hero()->velocity().y;
    s.step();
    EXPECT_NEAR(s.hero()->velocity().y, vy / c.divisor, std::abs(vy) * 0.02) << c.where;
    EXPECT_EQ(s.hero()->image_blend, kTint) << c.where;
  }
  ObjectsRun s;
  s.build_fixture("slime");
  s.step(2);
  s.place_hero(100, 1600);
  s.hero()->image_blend = kTint;
  s.step(6);
  EXPECT_EQ(s.hero()->image_blend, engine::kWhite) << "the tint goes outside slime";
}

TEST(Slime, StayingInsideDividesOncePerCheck) {
  ObjectsRun s;
  s.build_fixture("slime");
  s.step(2);
  engine::Entity* slime = s.rt.first("o_119");
  s.place_hero(slime->x, slime->y, 0, 0, -0.001);
  s.hero()->alarm[2] = 5;
  s.hero()->set_velocity(0, -1);
  s.step(20);
  // Four checks, and the coast (0.99 a frame).
  double v = -s.hero()->velocity().y;
  EXPECT_GT(v, 1 / (2.5 * 2.5 * 2.5 * 2.5) * 0.7);
  EXPECT_LT(v, 1 / (2.5 * 2.5 * 2.5 * 2.5) * 1.01);
}

// Idle slime loops its frames for ever; a touch bursts it 15 frames later and the cycle
// timer carries it through the burst frames to its removal.
TEST(Slime, BurstsAQuarterSecondAfterTheTouch) {
  struct Case {
    bool large;
    int idle_last, burst_first;
    int gone_min, gone_max;  // frames from the burst to removal, by the cycle's phase
  };
  for (Case c : {Case{true, 17, 19, 21, 24}, Case{false, 8, 10, 16, 18}}) {
    ObjectsRun s;
    s.build_fixture("slime");
    s.step(2);
    game::Slime* slime = c.large ? dynamic_cast<game::Slime*>(s.rt.first("o_119")) : lone_small(s);
    ASSERT_NE(slime, nullptr);
    double max_idle = 0;
    for (int i = 0; i < 200; ++i) {
      s.step();
      max_idle = std::max(max_idle, slime->image_index);
    }
    EXPECT_EQ(max_idle, c.idle_last) << "idle loop";
    // The touch: the hero crosses the slime quickly.
    s.place_hero(slime->x, slime->y + 60, 0, 0, -12);
    int touched = -1, burst = -1, gone = -1;
    int id = slime->id();
    for (int f = 0; f < 120 && gone < 0; ++f) {
      s.step();
      bool alive = false;
      for (engine::Entity* e : s.rt.all(c.large ? "o_119" : "o_120"))
        if (e->id() == id) alive = true;
      if (!alive) {
        gone = f;
        break;
      }
      if (touched < 0 && slime->alarm[1] >= 0) touched = f;
      if (burst < 0 && slime->image_index == c.burst_first) burst = f;
    }
    ASSERT_GE(touched, 0);
    EXPECT_EQ(burst - touched, 15);
    EXPECT_GE(gone - burst, c.gone_min - 1);
    EXPECT_LE(gone - burst, c.gone_max);
  }
}

TEST(Slime, LargeSlimeContactsCountTowardsTheLadder) {
  ObjectsRun s;
  {
    game::SaveFile save(s.dir.path(), 1);
    for (int i = 0; i < 48; ++i) save.increment_counter("cutebut");
  }
  s.g->services->sign_in();
  s.build_fixture("slime");
  s.step(2);
  auto pass = [&](engine::Entity* slime) {
    s.place_hero(slime->x, slime->y + 100, 0, 0, -14);
    s.step(20);
  };
  engine::Entity* small = lone_small(s);
  pass(small);
  EXPECT_EQ(s.g->save.counter("cutebut"), 48) << "small slime does not count";
  engine::Entity* large = nullptr;
  for (engine::Entity* e : s.rt.all("o_119"))
    if (e->x > 500) large = e;
  ASSERT_NE(large, nullptr);
  pass(large);
  EXPECT_EQ(s.g->save.counter("cutebut"), 49);
  EXPECT_TRUE(s.g->posted().empty());
  s.place_hero(large->x, large->y - 200, 180, 0, 14);
  s.step(20);
  EXPECT_EQ(s.g->save.counter("cutebut"), 50);
  ASSERT_EQ(s.g->posted().size(), 1u);
  EXPECT_NE(s.g->posted()[0].id.find("50"), std::string::npos) << s.g->posted()[0].id;
}

}  // namespace
