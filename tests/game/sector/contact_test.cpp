// The hero's side of its contacts: turns, obstacle deaths by side, hazards.
#include <gtest/gtest.h>

#include <cmath>

#include "game/sector/objects/sector_object.h"
#include "sector_fixture.h"

namespace {

using test::object;
using test::SectorRun;

// Sits 900 units to the left of the line x = 1000 on which these tests start the hero, so the exit
// plays no part in the contacts.
const std::string kExit = object("o_21", 100, 100);

// Flies a hero up from (1000, 4000) into `kind` 400 units above, releasing just before, and
// returns the speed it had in the frame before the contact.
double fly_into(SectorRun& run, const std::string& kind, double frame = -1) {
  run.build(test::join({object("o_20", 1000, 4000), object(kind, 1000, 3600), kExit}));
  // A negative `frame` leaves the animation running. Otherwise the animation is stopped, so the
  // picture set here is still the one showing when the hero arrives, many frames later.
  if (frame >= 0) {
    auto* arrow = run.first(kind);
    arrow->image_speed = 0;
    arrow->image_index = frame;
  }
  run.step();
  // Thrust has to end before the contact. In the frames that follow only the damping changes the
  // speed, which lets the caller predict the contact frame with a single factor of 0.99.
  run.hold(40);
  double before = 0;
  // `before` is read ahead of each step, so when the loop ends on the vanished arrow it holds the
  // speed from just before the contact step. A hero that never arrives runs out the 200 frames
  // with the arrow still there, and the caller's check for a used-up arrow fails.
  for (int i = 0; i < 200 && run.first(kind); ++i) {
    before = std::hypot(run.hero()->velocity().x, run.hero()->velocity().y);
    run.step();
  }
  return before;
}

TEST(HeroContacts, ArrowsTurnKeepingTheSpeedAndBoostersDoubleIt) {
  struct Case {
    const char* kind;
    // Fractions count: `o_200` turns the hero to 270 at frame 10 but to 90 at frame 10.5.
    double frame;
    double rotation;
    double factor;
  } cases[] = {
      {"o_11", -1, 90, 1},   {"o_13", -1, 270, 1},   {"o_14", -1, 180, 1},
      {"o_23", -1, 90, 2},   {"o_24", -1, 270, 2},   {"o_22", -1, 0, 2},
      {"o_200", 10, 270, 1}, {"o_200", 10.5, 90, 1}, {"o_201", 11, 180, 1},
  };
  for (const Case& c : cases) {
    SectorRun run;
    double before = fly_into(run, c.kind, c.frame);
    // The tolerances below are relative, so a hero at rest would pass them with 0 against 0. This
    // rules that out.
    ASSERT_GT(before, 1) << c.kind;
    game::Hero* h = run.hero();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(run.first(c.kind), nullptr) << c.kind << " is used up";
    EXPECT_EQ(h->rotation(), c.rotation) << c.kind << " at frame " << c.frame;
    engine::Vec2 v = h->velocity();
    // The contact frame damped the speed once before the turn took it.
    double expect = before * 0.99 * c.factor;
    // Picks the velocity component along the new heading, with y growing downwards: rotation 0 is
    // up, 90 right, 180 down and 270 left. A turn to 270 with velocity (-6, 0) gives 6.
    double along = c.rotation == 0 ? -v.y : c.rotation == 90 ? v.x : c.rotation == 180 ? v.y : -v.x;
    EXPECT_NEAR(along, expect, 1e-3 * expect) << c.kind;
    // The total speed has to match as well, since the component along the heading would not show
    // speed left over sideways.
    EXPECT_NEAR(std::hypot(v.x, v.y), expect, 1e-3 * expect) << c.kind;
  }
}

// `o_23` turns the hero right and doubles 2 to 4, then `o_25`, 400 units along, turns it down and
// doubles 4 to 8. The result is exact only because nothing damps the speed on the way.
TEST(HeroContacts, TwoBoostersFromSpeedTwoLeaveAtEight) {
  SectorRun run;
  run.build(test::join(
      {object("o_20", 1000, 4000), object("o_23", 1000, 3900), object("o_25", 1400, 3900), kExit}));
  run.step();
  game::Hero* h = run.hero();
  h->set_velocity(0, -2);
  run.down(270, 50);  // a touch in the top strip: no thrust and no damping
  // Between centres the way takes about 100 / 2 + 400 / 4 = 150 frames, so 200 leave room for both
  // contacts.
  run.step(200);
  EXPECT_EQ(run.first("o_25"), nullptr);
  EXPECT_EQ(h->rotation(), 180);
  EXPECT_NEAR(h->velocity().y, 8, 1e-3);
}

// A resting hero facing `rotation` hit by a rock on path `path` from `dx`, `dy` away.
struct Hit {
  const char* name;
  double rotation;  // 0, or 90 from a station the hero starts on
  // Offset of the rock from the hero; a negative `dy` puts it above.
  double dx, dy;
  const char* path;
  double path_hiz;
  const char* world_side;
  // The world side as seen from the rocket. At rotation 90 the nose points right, so a hit on
  // world side "SAG" is one on the rocket's "UST".
  const char* rocket_side;
  // Follows the rocket side, not the world side: the nose has its own pictures, while both flanks
  // and the tail share `sp_Hero_die_sol`.
  std::string picture;
};

TEST(HeroContacts, ObstaclesKillWithThePictureOfTheSideHit) {
  const Hit hits[] = {
      {"nose, standing rock", 0, 0, -300, "24", 2, "UST", "UST", "sp_Hero_die_ust"},
      {"nose, rock coming down at 2", 0, 0, -120, "2", 1.5625, "UST", "UST",
       "sp_Hero_die_ust_fast"},
      {"left side", 0, -120, 0, "0", 2, "SOL", "SOL", "sp_Hero_die_sol"},
      {"right side", 0, 120, 0, "1", 2, "SAG", "SAG", "sp_Hero_die_sol"},
      {"tail", 0, 0, 120, "3", 2, "ALT", "ALT", "sp_Hero_die_sol"},
      {
          "facing right, hit from the right",
          90,
          300,
          0,
          "24",
          2,
          "SAG",
          "UST",
          "sp_Hero_die_ust",
      },
      {
          "facing right, hit from above",
          90,
          0,
          -120,
          "2",
          2,
          "UST",
          "SOL",
          "sp_Hero_die_sol",
      },
  };
  for (const Hit& c : hits) {
    SectorRun run;
    double hx = 1000, hy = 3000;
    std::vector<std::string> recs = {object("o_20", hx, hy), kExit};
    if (c.rotation == 90) recs.push_back(object("o_15", hx, hy));
    recs.push_back(object("o_4", hx + c.dx, hy + c.dy, 30, c.path, c.path_hiz));
    run.build(test::join(recs));
    run.step(2);
    // A standing rock is reached by flying at it.
    if (std::string(c.path) == "24") run.down();
    // Stops in the first frame that marks the hero as dying. If no hit comes within 300 frames,
    // the assertion on `died` fails with the name of the case.
    for (int i = 0; i < 300 && run.hero()->died == 0; ++i) run.step();
    run.up();
    game::Hero* h = run.hero();
    ASSERT_EQ(h->died, 1) << c.name;
    EXPECT_EQ(game::side_name(h->hit_world_side), c.world_side) << c.name;
    EXPECT_EQ(game::side_name(h->rocket_side), c.rocket_side) << c.name;
    EXPECT_EQ(h->death_picture, c.picture) << c.name;
    EXPECT_EQ(h->sprite, c.picture) << c.name;
    EXPECT_EQ(run.first("END"), nullptr) << c.name << ": the dying hero cannot finish";
    EXPECT_NE(run.first("o_Shake"), nullptr) << c.name;
    EXPECT_NE(run.first("o_hero_duman"), nullptr) << c.name;
  }
}

TEST(HeroContacts, TheFailedScreenOpensAThirdOfASecondAfterTheFatalContact) {
  SectorRun run;
  run.build(test::join({object("o_20", 1000, 3000), object("o_4", 1000, 2700, 30, "24"), kExit}));
  run.step();
  run.down();
  int contact = -1;
  for (int i = 0; i < 300 && contact < 0; ++i) {
    run.step();
    // The loop ends in the contact frame itself, so the steps below count from the frame after it.
    if (run.hero()->died) contact = i;
  }
  ASSERT_GE(contact, 0);
  // Pins the delay to the frame: nothing after 19 frames, the screen after the 20th, and 20 / 60
  // is a third of a second.
  run.step(19);
  EXPECT_EQ(run.first("o_failed"), nullptr);
  run.step();
  EXPECT_NE(run.first("o_failed"), nullptr);
  // The dying hero stays with its death picture held; a star touched now is not taken.
  EXPECT_NE(run.hero(), nullptr);
}

TEST(HeroContacts, IceBreaksAndSlowsInsteadOfKilling) {
  SectorRun run;
  run.build(test::join(
      {object("o_20", 1000, 3000), object("o_5", 1000, 2600, 30, "24", 2, 2, 0, 1), kExit}));
  EXPECT_NE(run.first("o_5_buz"), nullptr) << "the ice rule makes the twin";
  run.step();
  run.down();
  double before = 0;
  // The twin disappears when it breaks, which ends the loop with `before` holding the upward speed
  // ahead of that step.
  for (int i = 0; i < 200 && run.first("o_5_buz"); ++i) {
    before = -run.hero()->velocity().y;
    run.step();
  }
  run.up();
  game::Hero* h = run.hero();
  EXPECT_EQ(h->died, 0);
  EXPECT_EQ(run.g->state.carpobjene, "buz");
  EXPECT_LT(-h->velocity().y, before / 5);
}

// Ice is an obstacle to the side probe too: its hit fixes the side a later death shows.
TEST(HeroContacts, AnIceHitFindsTheSideOfTheContact) {
  SectorRun run;
  run.build(test::join(
      {object("o_20", 1000, 3000), object("o_4", 1000, 2600, 30, "24", 2, 2, 0, 1), kExit}));
  run.step();
  run.down();
  for (int i = 0; i < 200 && run.first("o_4_buz"); ++i) run.step();
  run.up();
  game::Hero* h = run.hero();
  // Proves that the ice was really hit; a hero that never reached it would also be alive.
  ASSERT_EQ(run.first("o_4_buz"), nullptr);
  EXPECT_EQ(h->died, 0);
  EXPECT_EQ(h->hit_world_side, game::Side::kTop);
  EXPECT_EQ(h->rocket_side, game::Side::kTop);
}

// Rows for the same hazard at different frames show that only part of its animation kills: `o_100`
// does at 21 but not at 20.5.
TEST(HeroContacts, HazardChecksEveryFiveFrames) {
  struct Case {
    const char* kind;
    double frame;
    bool kills;
    double divisor;  // per check, for the slowing ones
  } cases[] = {
      {"o_100", 21, true, 1},   {"o_100", 20.5, false, 1}, {"o_100", 27, true, 1},
      {"o_101", 13, true, 1},   {"o_101", 14, false, 1},   {"o_102", 17, true, 1},
      {"o_102", 5, false, 1.4}, {"o_122", 22, true, 1},    {"o_122", 9, false, 1},
      {"o_119", 0, false, 2.5}, {"o_120", 0, false, 1.9},
  };
  for (const Case& c : cases) {
    SectorRun run;
    run.build(
        test::join({object("o_20", 1000, 3000), object(c.kind, 1000, 3000, 30, "24"), kExit}));
    engine::Entity* hz = run.first(c.kind);
    hz->image_index = c.frame;
    run.step();
    run.hero()->set_velocity(0, -5);
    run.down(270, 50);  // no thrust and no damping
    // Exactly one check must act on the speed set above. For `o_102` at frame 5 that gives 5 / 1.4
    // = 3.57, while a second check would leave about 2.55.
    run.step(5);
    if (c.kills) {
      // A hazard removes the hero outright, unlike an obstacle, whose victim stays with its death
      // picture. The speed and colour checks are therefore skipped.
      EXPECT_EQ(run.hero(), nullptr) << c.kind << " at " << c.frame;
      EXPECT_NE(run.first("o_Shake"), nullptr) << c.kind;
      continue;
    }
    ASSERT_NE(run.hero(), nullptr) << c.kind << " at " << c.frame;
    EXPECT_NEAR(-run.hero()->velocity().y, 5 / c.divisor, 1e-3) << c.kind;
    // Only the two slime divisors go with the green tint. `o_102` slows by 1.4 and must leave the
    // colour alone.
    bool slime = c.divisor == 2.5 || c.divisor == 1.9;
    EXPECT_EQ(run.hero()->image_blend == (engine::Colour{133, 230, 165}), slime) << c.kind;
  }
}

// The world side is turned back by the rocket's rotation: a rocket facing right (90) has its left
// side up, so `kTop` becomes `kLeft`. An angle that is no quarter turn, such as 45, has no
// matching side and gives `kNone`.
TEST(HeroContacts, WorldSideTurnsIntoTheRocketSide) {
  using game::Side;
  struct Case {
    Side world;
    double rotation;
    Side rocket;
  } cases[] = {{Side::kTop, 0, Side::kTop},       {Side::kTop, 90, Side::kLeft},
               {Side::kTop, 180, Side::kBottom},  {Side::kTop, 270, Side::kRight},
               {Side::kBottom, 90, Side::kRight}, {Side::kLeft, 90, Side::kBottom},
               {Side::kRight, 90, Side::kTop},    {Side::kRight, 270, Side::kBottom},
               {Side::kLeft, 270, Side::kTop},    {Side::kNone, 0, Side::kNone},
               {Side::kTop, 45, Side::kNone}};
  for (const Case& c : cases)
    EXPECT_EQ(game::side_of_rocket(c.world, c.rotation), c.rocket)
        << game::side_name(c.world) << " " << c.rotation;
}

}  // namespace
