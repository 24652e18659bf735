// Rocks, ice and its shards, compound rocks and their parts.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "game/sector/objects/debris.h"
#include "game/sector/objects/rocks.h"
#include "objects_fixture.h"

namespace {

using test::ObjectsRun;

// The entity of a kind nearest to a point.
engine::Entity* at(ObjectsRun& s, const char* kind, double x, double y) {
  // There is no distance limit: if the block meant is missing, another of its kind is returned
  // however far away it stands. Null comes back only when the kind has no entity at all, and a tie
  // keeps the first one found.
  engine::Entity* best = nullptr;
  double bd = 1e18;
  for (engine::Entity* e : s.rt.all(kind)) {
    double d = std::hypot(e->x - x, e->y - y);
    if (d < bd) bd = d, best = e;
  }
  return best;
}

// The hero flies up into the block below it at `speed`.
void fly_into(ObjectsRun& s, engine::Entity& block, double speed) {
  // World y grows downwards, so adding 90 puts the hero under the block and the negative vertical
  // velocity sends it up.
  s.place_hero(block.x, block.y + 90, 0, 0, -speed);
}

// Each kind of ice divides the hero's speed by its own number in the frame it breaks. A hero
// arriving at about 10 leaves o_5_buz at about 1 and the other two at about 3.3.
TEST(Ice, BreaksSlowingTheHeroByItsDivisor) {
  struct Case {
    const char* kind;
    double x, y;
    double divisor;
  };
  for (Case c : {Case{"o_5_buz", 320, 1216, 10}, Case{"o_7_buz", 576, 1216, 3},
                 Case{"o_6_buz", 320, 896, 3}}) {
    ObjectsRun s;
    s.build_fixture("rocks");  // the records name the rocks with frame 1
    s.step(2);
    engine::Entity* ice = at(s, c.kind, c.x, c.y);
    ASSERT_NE(ice, nullptr) << c.kind;
    // The id is noted before the crash because other blocks of the same kind may still stand
    // afterwards, so a count could not tell whether this one went.
    int id = ice->id();
    fly_into(s, *ice, 10);
    double v = 0;
    for (int f = 0; f < 30; ++f) {
      // The speed is read again before every step, so the division is measured against the very
      // last frame. The 5 percent tolerance then has to absorb only one frame of coasting, which
      // keeps 0.99 of the speed.
      double before = -s.hero()->velocity().y;
      s.step();
      if (s.rt.count("o_cam_parcalanma") > 0) {
        v = -s.hero()->velocity().y;
        EXPECT_NEAR(v, before / c.divisor, before * 0.05) << c.kind;
        break;
      }
    }
    // v is still 0 if no shard appeared in 30 frames, so this catches a hero that never reached
    // the ice as well as one brought to a halt.
    ASSERT_GT(v, 0) << c.kind << " never broke";
    EXPECT_EQ(s.rt.count("o_cam_parcalanma"), 15u);
    for (engine::Entity* e : s.rt.all(c.kind)) EXPECT_NE(e->id(), id) << "the block is gone";
    s.step(20);
    ASSERT_NE(s.hero(), nullptr);
    EXPECT_EQ(s.hero()->died, 0) << c.kind;
    EXPECT_LT(s.hero()->velocity().y, 0) << "flies on the same way";
  }
}

// The kind alone does not make a block breakable: the same o_5_buz changes its answer as soon as
// image_index goes from 1 to 0, and the crash that follows is then deadly.
TEST(Ice, OnlyTheIceFrameBreaks) {
  ObjectsRun s;
  s.build_fixture("rocks");
  s.step(2);
  auto* ice = dynamic_cast<game::Rock*>(at(s, "o_5_buz", 320, 1216));
  ASSERT_NE(ice, nullptr);
  EXPECT_TRUE(ice->breaks());
  ice->image_index = 0;  // showing the rock
  EXPECT_FALSE(ice->breaks());
  fly_into(s, *ice, 6);
  s.step(30);
  // A crash against rock sets died and leaves the hero entity in the sector, so the flag is read
  // here instead of looking for a missing hero.
  EXPECT_EQ(s.hero()->died, 1) << "a block not showing its ice is as hard as rock";
  EXPECT_EQ(s.rt.count("o_cam_parcalanma"), 0u);
}

TEST(Ice, ShardsBurstTheWayTheHeroFliesAndFadeOut) {
  for (double facing : {0.0, 90.0, 180.0, 270.0}) {
    ObjectsRun s;
    s.build_fixture("rocks");
    s.step(2);
    // The hero only turns and does not move, and break_ice is called directly, so the burst has to
    // take its direction from the hero's rotation and not from its velocity. Facing 0 is up, 90
    // right, 180 down and 270 left, which is how the outward component is picked below.
    s.hero()->set_rotation(facing);
    auto* ice = dynamic_cast<game::SectorObject*>(at(s, "o_5_buz", 320, 1216));
    game::break_ice(*ice);
    auto shards = s.rt.all("o_cam_parcalanma");
    ASSERT_EQ(shards.size(), 15u);
    for (engine::Entity* e : shards) {
      auto* sh = dynamic_cast<game::IceShard*>(e);
      // Along the hero's facing a shard never flies back.
      double along = facing == 0     ? -sh->vy
                     : facing == 180 ? sh->vy
                     : facing == 90  ? sh->vx
                                     : -sh->vx;
      EXPECT_GE(along, 0) << facing;
      EXPECT_GE(sh->image_index, 1);
      EXPECT_LT(sh->image_index, 4);
      EXPECT_FALSE(sh->visible) << "shown from the next frame";
    }
    s.step(2);
    for (engine::Entity* e : s.rt.all("o_cam_parcalanma")) {
      EXPECT_TRUE(e->visible);
      EXPECT_LT(std::hypot(e->x - ice->x, e->y - ice->y), 80) << "around the block";
    }
    // With the two steps above this makes 50 frames, inside the 60 of one second.
    s.step(48);
    EXPECT_EQ(s.rt.count("o_cam_parcalanma"), 0u) << "gone within a second";
  }
}

TEST(Rocks, HittingARockKillsAndKnocksItFree) {
  ObjectsRun s;
  s.build_fixture("rocks");
  s.step(2);
  auto* rock = dynamic_cast<game::Rock*>(at(s, "o_5", 832, 1216));
  ASSERT_NE(rock, nullptr);
  EXPECT_FALSE(rock->breaks());
  fly_into(s, *rock, 6);
  s.step(30);
  EXPECT_EQ(s.hero()->died, 1);
  // serbest is 0 while an obstacle keeps its place and 1 once it has been knocked free.
  EXPECT_EQ(rock->serbest, 1);
}

// A rock shuttling down its path meets what stands in its way: both are knocked free. What
// overlaps from the start has not met and stays as placed.
TEST(Rocks, AMovingObstacleKnocksFreeTheOneItMeets) {
  using test::object;
  struct Case {
    const char* name;
    std::string other;  // the obstacle in the way, as its record
    const char* kind;
  } cases[] = {
      {"standing rock", object("o_4", 1000, 3010, 30, "24"), "o_4"},
      {"ring band", object("o_031", 890, 3010, 30, "24", 2, 2, 0, 1), "o_031"},
  };
  for (const Case& c : cases) {
    ObjectsRun s;
    // The hero starts thousands of units away so that it cannot cause any of this. o_6 and o_7
    // stand 30 units apart and overlap from the start, as the pair that must stay put.
    s.build(test::join({object("o_20", 3000, 6000), object("o_3", 1000, 2880, 30, "2"), c.other,
                        object("o_6", 2000, 2000, 30, "24"), object("o_7", 2030, 2000, 30, "24"),
                        object("o_21", 100, 100)}));
    auto* mover = dynamic_cast<game::SectorObject*>(s.rt.first("o_3"));
    auto* other = dynamic_cast<game::SectorObject*>(s.rt.first(c.kind));
    ASSERT_TRUE(mover && other) << c.name;
    // The loop ends in the frame the other obstacle comes free, and no step follows before the
    // checks, so the mover has to be free by that same frame.
    for (int i = 0; i < 400 && other->serbest != 1; ++i) s.step();
    EXPECT_EQ(other->serbest, 1) << c.name << " is knocked free";
    EXPECT_EQ(mover->serbest, 1) << c.name << ": the mover too";
    EXPECT_EQ(dynamic_cast<game::SectorObject*>(s.rt.first("o_6"))->serbest, 0) << c.name;
    EXPECT_EQ(dynamic_cast<game::SectorObject*>(s.rt.first("o_7"))->serbest, 0) << c.name;
  }
}

TEST(CompoundRocks, BreakUpIntoTheirPartsOnTime) {
  struct Case {
    const char* kind;
    const char* prefix;
    int parts;
    int frames;  // after the build
  };
  // The number in the prefix does not always follow the kind: o_9 yields o_Kaya10_1 to
  // o_Kaya10_12. With frames at 0 the parts of o_1 exist as soon as the sector is built.
  for (Case c : {Case{"o_1", "o_Kaya1_", 2, 0}, Case{"o_2", "o_Kaya2_", 2, 1},
                 Case{"o_9", "o_Kaya10_", 12, 2}, Case{"o_10", "o_Kaya11_", 13, 1}}) {
    ObjectsRun s;
    s.build(test::join(
        {test::object("o_20", 320, 1600), test::object(c.kind, 640, 640, 30, "24", 2, 4)}));
    auto parts = [&] {
      int n = 0;
      for (int k = 1; k <= c.parts; ++k)
        n += static_cast<int>(s.rt.count(std::string(c.prefix) + std::to_string(k)));
      return n;
    };
    // Checking before each step pins the exact frame. For o_9 there are no parts after the build
    // and none after one step, then all 12 after the second.
    for (int f = 0; f < c.frames; ++f) {
      EXPECT_EQ(parts(), 0) << c.kind << " frame " << f;
      s.step();
    }
    EXPECT_EQ(parts(), c.parts) << c.kind;
    EXPECT_EQ(s.rt.count(c.kind), 0u) << c.kind;
    EXPECT_EQ(s.rt.count("o_kaya_genel"), static_cast<std::size_t>(c.parts));
  }
}

TEST(CompoundRocks, PartsTurnAboutTheRingCentre) {
  ObjectsRun s;
  s.build(test::join({test::object("o_20", 320, 1600), test::object("o_1", 640, 640),
                      test::object("o_2", 640, 1100)}));
  s.step(3);
  auto* still = s.first<game::RockPart>("o_Kaya1_1");
  auto* turning = s.first<game::RockPart>("o_Kaya2_1");
  ASSERT_TRUE(still && turning);
  EXPECT_EQ(still->rotasyon_hiz, 0) << "o_1 gives its parts no spin";
  double r0 = turning->rotation(), s0 = still->rotation();
  // Set only after the starting angles are read, so all ten measured frames run paused. At half a
  // degree a frame the part of o_2 turns 5 degrees in them.
  s.g->state.hudmenu = 1;  // parts move on while paused
  s.step(10);
  EXPECT_NEAR(turning->rotation() - r0, 10 * 0.5, 1e-6);
  EXPECT_EQ(still->rotation(), s0);
}

// Piece k of n covers (k - 1) × 360 / n to k × 360 / n degrees clockwise from up.
TEST(CompoundRocks, EachPartCoversOnlyItsOwnArc) {
  ObjectsRun s;
  s.build(test::join({test::object("o_20", 320, 1600), test::object("o_9", 640, 640, 30, "24")}));
  s.step(3);
  const int n = 12;
  for (int k = 1; k <= n; ++k) {
    auto* part = s.first<game::RockPart>("o_Kaya10_" + std::to_string(k));
    ASSERT_NE(part, nullptr);
    // Turning every part back to 0 undoes the spin so far, so the arcs lie where the formula puts
    // them. The sample points sit mid-arc, 15 degrees from either edge, so a smaller turn in the
    // step below cannot carry one into a neighbour.
    part->set_rotation(0);
  }
  s.step();
  double scale = s.rt.physics().scale();
  for (int k = 1; k <= n; ++k) {
    // For k = 1 the middle is at 15 degrees. At radius 174 that is about 45 right of the centre
    // and 168 above it, hence the plus on the sine and the minus on the cosine.
    double mid = engine::degtorad((k - 0.5) * 360.0 / n);
    auto* part = s.first<game::RockPart>("o_Kaya10_" + std::to_string(k));
    double cx = part->x, cy = part->y, r = 192 - 3 - 15;
    // TestPoint works in the physics world's own units, so world coordinates are divided by the
    // scale first.
    b2Vec2 p(static_cast<float>((cx + r * std::sin(mid)) / scale),
             static_cast<float>((cy - r * std::cos(mid)) / scale));
    for (int j = 1; j <= n; ++j) {
      auto* other = s.first<game::RockPart>("o_Kaya10_" + std::to_string(j));
      bool inside = false;
      // Box2D's solid shapes are convex and a ring arc is not, so a part can carry several
      // fixtures and counts as hit when one of them holds the point.
      for (b2Fixture* f = other->body->b2()->GetFixtureList(); f; f = f->GetNext())
        inside = inside || f->TestPoint(p);
      EXPECT_EQ(inside, j == k) << "middle of arc " << k << " against part " << j;
    }
  }
}

TEST(CompoundRocks, APartKillsTheHeroAndFliesLoose) {
  ObjectsRun s;
  s.build(test::join({test::object("o_20", 640, 1600), test::object("o_1", 640, 1100, 30, "24")}));
  s.step(3);
  auto* right = s.first<game::RockPart>("o_Kaya1_1");  // 0 to 180 degrees: the right half
  auto* left = s.first<game::RockPart>("o_Kaya1_2");
  for (game::RockPart* p : {right, left}) p->path_hiz = 0;  // held at its path's start
  s.step();
  // The hero starts 118 units right of the centre and flies left, so it meets the right half
  // first.
  s.place_hero(right->x + 78 + 40, right->y, 270, -6, 0);
  s.step(20);
  EXPECT_EQ(s.hero()->died, 1);
  EXPECT_EQ(right->serbest, 1);
}

}  // namespace
