// Timed hazards: their cycles, the lethal windows the hero's check reads, the slowing field
// and the distance-scaled hum.
#include <gtest/gtest.h>

#include <cmath>

#include "game/sector/objects/hazards.h"
#include "objects_fixture.h"

namespace {

using game::SectorObject;
using test::ObjectsRun;

struct WindowCase {
  const char* kind;
  double frame;
  bool dies;
};

class HazardWindows : public ::testing::TestWithParam<WindowCase> {};

// The hero parks on a hazard frozen at one frame; the next periodic check decides.
TEST_P(HazardWindows, HeroDiesOnlyInsideTheLethalFrames) {
  const WindowCase& c = GetParam();
  ObjectsRun s;
  s.build_fixture("hazards");
  s.step(2);
  auto* hazard = s.first<SectorObject>(c.kind);
  ASSERT_NE(hazard, nullptr);
  hazard->image_speed = 0;
  hazard->image_index = c.frame;
  hazard->alarm[0] = -1;
  s.place_hero(hazard->x + 30, hazard->y);
  s.step(6);
  EXPECT_EQ(s.hero() == nullptr, c.dies) << c.kind << " at frame " << c.frame;
  if (c.dies) {
    EXPECT_NE(s.rt.first("o_god_kul"), nullptr) << "ash where the hero burnt";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HazardWindows,
    ::testing::Values(WindowCase{"o_100", 20, false}, WindowCase{"o_100", 20.9, false},
                      WindowCase{"o_100", 21, true}, WindowCase{"o_100", 27, true},
                      WindowCase{"o_100", 27.5, false}, WindowCase{"o_101", 4.5, false},
                      WindowCase{"o_101", 5, true}, WindowCase{"o_101", 13, true},
                      WindowCase{"o_101", 14, false}, WindowCase{"o_102", 16, false},
                      WindowCase{"o_102", 17, true}, WindowCase{"o_102", 26, true},
                      WindowCase{"o_102", 27, false}, WindowCase{"o_122", 9.7, false},
                      WindowCase{"o_122", 10, true}, WindowCase{"o_122", 22, true},
                      WindowCase{"o_122", 22.3, false}),
    [](const ::testing::TestParamInfo<WindowCase>& p) {
      std::string f = std::to_string(static_cast<int>(p.param.frame * 10));
      return std::string(p.param.kind) + "_frame_tenths_" + f;
    });

TEST(Hazards, FieldOutsideItsWindowSlowsTheHeroAtEachCheck) {
  ObjectsRun s;
  s.build_fixture("hazards");
  s.step(2);
  auto* field = s.first<SectorObject>("o_102");
  field->image_speed = 0;
  field->image_index = 3;
  s.place_hero(field->x, field->y + 10, 0, 0, -7);
  // Coasting alone keeps 0.99 a frame; each check in the field divides by 1.4.
  double before = -s.hero()->velocity().y;
  s.step(11);
  double after = -s.hero()->velocity().y;
  ASSERT_NE(s.hero(), nullptr);
  EXPECT_LT(after, before / 1.4 / 1.3);
  EXPECT_GT(after, before / 1.4 / 1.4 / 1.4 / 1.1);
}

TEST(Hazards, CyclesAtTheirOwnSpeeds) {
  ObjectsRun s;
  s.build_fixture("hazards");
  auto* flame = s.first<SectorObject>("o_100");
  auto* orb = s.first<SectorObject>("o_122");
  auto* field = s.first<SectorObject>("o_102");
  double f0 = flame->image_index, o0 = orb->image_index, d0 = field->image_index;
  s.step(20);
  EXPECT_NEAR(flame->image_index - f0, 20 * 15.0 / 60, 1e-9);
  EXPECT_NEAR(orb->image_index - o0, 20 * 0.3, 1e-9);
  EXPECT_NEAR(field->image_index - d0, 20 * 12.0 / 60, 1e-9);
  // They loop for ever.
  s.step(600);
  EXPECT_LT(flame->image_index, flame->frame_count());
  EXPECT_GT(flame->image_speed, 0);
}

TEST(Laser, ChargesFiresOnceAndChargesAgain) {
  ObjectsRun s;
  s.build_fixture("hazards");
  auto* laser = s.first<game::Laser>("o_101");
  ASSERT_NE(laser, nullptr);
  int charging = 0;
  while (laser->image_index == 0 && charging < 500) {
    s.step();
    ++charging;
  }
  // 0.3 a frame first passes 32 after 107 frames; the animation moves on the next frame.
  EXPECT_GE(charging, 106);
  EXPECT_LE(charging, 109);
  EXPECT_EQ(laser->sv, 0) << "the charge pictures start again";
  int firing = 0, lethal = 0;
  double beam_max = 0;
  while (laser->image_index != 0 && firing < 500) {
    if (laser->image_index >= 5 && laser->image_index <= 13) ++lethal;
    beam_max = std::max(beam_max, laser->sv2);
    s.step();
    ++firing;
  }
  int frames = laser->frame_count();
  EXPECT_NEAR(firing, frames / 0.2, 2) << "one pass at 12 frames a second";
  EXPECT_NEAR(lethal, 8 / 0.2, 2);
  EXPECT_EQ(beam_max, 8) << "the beam picture cycles 0 to 8";
  EXPECT_EQ(laser->image_speed, 0);
  s.step(20);
  EXPECT_EQ(laser->image_index, 0) << "charging again";
  EXPECT_GT(laser->sv, 5);
}

TEST(Laser, StandsUnrotatedWhateverItsRecordSays) {
  ObjectsRun s;
  s.build(test::join(
      {test::object("o_20", 320, 1600), test::object("o_101", 192, 1024, 30, "24", 2, 2, 90)}));
  s.step(3);
  auto* laser = s.first<game::Laser>("o_101");
  EXPECT_EQ(laser->rotation(), 0);
  EXPECT_EQ(laser->image_angle, 0);
}

// The hum of a hazard near the hero: the laser's charge sound is logged only within range,
// its gain falls off with the distance.
TEST(Laser, HumsOnlyNearTheHeroAndLouderWhenNearer) {
  struct Case {
    double gap;  // between the laser's box and the hero's
    bool plays;
  };
  for (Case c : {Case{800, false}, Case{200, true}}) {
    ObjectsRun s;
    s.build_fixture("hazards");
    s.step(2);
    auto* laser = s.first<game::Laser>("o_101");
    laser->alarm[0] = -1;
    // The hero below the laser: its box top `gap` under the laser's box bottom.
    engine::Rect lb = laser->bounds(), hb = s.hero()->bounds();
    double hero_half = (hb.bottom - hb.top) / 2;
    s.place_hero((lb.left + lb.right) / 2, lb.bottom + c.gap + hero_half);
    s.step();
    double d = game::distance_to_hero(s.rt, *laser);
    EXPECT_NEAR(d, c.gap, 6);
    s.g->sound.clear_log();
    s.rt.audio().stop_all();
    laser->alarm[0] = 1;
    s.step();
    bool logged = false;
    for (const auto& e : s.g->sound.log())
      if (e.op == "SesCal_Uzak" && e.id == 25) logged = true;
    EXPECT_EQ(logged, c.plays) << c.gap;
    if (c.plays) {
      // The gain is on its way to 1 - distance / range.
      s.step(700);
      EXPECT_NEAR(s.rt.audio().sound_gain("snd_laser_ready_01"), 1 - d / 400, 0.02);
    }
  }
}

TEST(Laser, RemovalStopsItsSounds) {
  ObjectsRun s;
  s.build_fixture("hazards");
  s.step(2);
  s.g->sound.play_direct("snd_laser_loop_01", 1, true);
  ASSERT_TRUE(s.rt.audio().is_playing("snd_laser_loop_01"));
  s.first<game::Laser>("o_101")->destroy();
  s.step();
  EXPECT_FALSE(s.rt.audio().is_playing("snd_laser_loop_01"));
}

}  // namespace
