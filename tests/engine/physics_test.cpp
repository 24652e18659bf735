/*
 * Steps a whole engine::Runtime and watches what happens to the entities' bodies: speed, update
 * rate, contacts, removal and bad numbers. The fixture's make gives an entity a 32-unit square
 * body; rt.step() then moves the bodies, brings the entities' positions up to date and reports
 * contacts through on_contact, which Block counts. Speeds are in units per frame, so an expected
 * position is the start plus speed times steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/kinds.h"
#include "engine/physics.h"
#include "engine/runtime.h"

namespace {

class Block : public engine::Entity {
 public:
  void on_contact(engine::Entity&) override { ++contacts; }
  int contacts = 0;
};

struct PhysicsFixture : ::testing::Test {
  engine::Runtime rt{engine::RuntimeConfig{}};
  // Registers the kind on first use only, since a second call in the same test finds it already
  // there. The body starts at rest and the caller sets it moving. With fixed_rotation a hit cannot
  // turn the square.
  engine::Entity* make(double x, double y, engine::BodyType type, bool sensor = false) {
    if (!rt.kinds().find("block")) rt.kinds().add<Block>("block");
    auto* e = rt.create("block", x, y);
    engine::BodyDef def;
    def.type = type;
    def.fixed_rotation = true;
    engine::ShapeDef s;
    s.w = s.h = 32;
    s.sensor = sensor;
    def.shapes.push_back(s);
    e->body = rt.physics().create_body(*e, def, x, y);
    return e;
  }
};

TEST_F(PhysicsFixture, VelocityIsInUnitsPerFrame) {
  auto* e = make(0, 0, engine::BodyType::Dynamic);
  e->body->set_velocity(2, -1);
  for (int i = 0; i < 60; ++i) rt.step();
  EXPECT_NEAR(e->x, 120, 0.5);
  EXPECT_NEAR(e->y, -60, 0.5);
  EXPECT_NEAR(e->body->velocity().x, 2, 1e-4);
}

TEST_F(PhysicsFixture, RotationIsDegreesClockwise) {
  auto* e = make(0, 0, engine::BodyType::Dynamic);
  e->body->set_rotation(90);
  EXPECT_NEAR(e->body->rotation(), 90, 1e-4);
}

TEST_F(PhysicsFixture, UpdateRateZeroFreezesAndLowerRateKeepsGameSpeed) {
  auto* e = make(0, 0, engine::BodyType::Dynamic);
  e->body->set_velocity(1, 0);
  rt.physics().set_update_rate(0);
  for (int i = 0; i < 30; ++i) rt.step();
  EXPECT_EQ(e->x, 0);
  rt.physics().set_update_rate(30);
  // The velocity set before the freeze is still there and gives 60 units in 60 frames. At rate 30
  // each update has to cover more time, or the body would get only half as far.
  for (int i = 0; i < 60; ++i) rt.step();
  EXPECT_NEAR(e->x, 60, 1);
}

TEST_F(PhysicsFixture, SensorsReportContactAndOverlapButDoNotBlock) {
  auto* mover = make(0, 0, engine::BodyType::Dynamic);
  auto* gate = make(100, 0, engine::BodyType::Static, /*sensor=*/true);
  mover->body->set_velocity(4, 0);
  // Gathered over all the frames, because the squares overlap only while the mover is between
  // about 68 and 132; by the last frame it is near 240 and clear of the gate.
  bool overlapped = false;
  for (int i = 0; i < 60; ++i) {
    rt.step();
    overlapped |=
        rt.physics().overlaps(*mover, [gate](const engine::Entity& o) { return &o == gate; });
  }
  EXPECT_TRUE(overlapped);
  EXPECT_GT(mover->x, 200);                            // passed through
  EXPECT_EQ(static_cast<Block*>(mover)->contacts, 1);  // a sensor still reports the contact
}

// Box2D finds no contact between two kinematic bodies; placed each frame, they still meet.
TEST_F(PhysicsFixture, KinematicBodiesThatComeTogetherReportOneContact) {
  auto* moving = static_cast<Block*>(make(0, 0, engine::BodyType::Kinematic));
  auto* standing = static_cast<Block*>(make(200, 0, engine::BodyType::Kinematic));
  // Two that overlap from the start have not met.
  auto* stacked_a = static_cast<Block*>(make(0, 500, engine::BodyType::Kinematic));
  auto* stacked_b = static_cast<Block*>(make(10, 500, engine::BodyType::Kinematic));
  // The squares overlap while they are less than 32 apart, so going from 5 to 300 the mover enters
  // near 168 and leaves near 232. The many frames between count as one contact.
  for (int i = 1; i <= 60; ++i) {
    moving->body->set_position(i * 5, 0);
    rt.step();
  }
  EXPECT_GT(moving->x, 250) << "passed through: neither is moved by the other";
  EXPECT_EQ(moving->contacts, 1);
  EXPECT_EQ(standing->contacts, 1);
  EXPECT_EQ(stacked_a->contacts + stacked_b->contacts, 0);
  // Apart and together again is a new contact.
  for (int i = 0; i < 60; ++i) {
    moving->body->set_position(300 - i * 5, 0);
    rt.step();
  }
  EXPECT_EQ(standing->contacts, 2);
}

// Bodies go in any order (a screen's teardown, a mine taking rocks with it): the rest keep
// their own bodies and go on colliding.
TEST_F(PhysicsFixture, BodiesRemovedInAnyOrderLeaveTheOthersWhole) {
  std::vector<engine::Entity*> row;
  for (int i = 0; i < 6; ++i) row.push_back(make(100.0 * i, 0, engine::BodyType::Static));
  for (int i : {0, 5, 2}) {
    row[static_cast<std::size_t>(i)]->destroy();
    rt.step();
  }
  EXPECT_EQ(rt.physics().body_count(), 3u);
  for (int i : {1, 3, 4}) {
    engine::Entity* e = row[static_cast<std::size_t>(i)];
    EXPECT_EQ(e->body->owner(), e);
    EXPECT_DOUBLE_EQ(e->body->position().x, 100.0 * i);
  }
  // Starts at -100, moves 20 a frame and reaches block 3 once it is within 32 units, on about the
  // fourth step of the 20.
  auto* mover = make(300, -100, engine::BodyType::Dynamic);
  mover->body->set_velocity(0, 20);
  for (int f = 0; f < 20; ++f) rt.step();
  EXPECT_EQ(static_cast<Block*>(mover)->contacts, 1);
  EXPECT_EQ(static_cast<Block*>(row[3])->contacts, 1);
}

TEST_F(PhysicsFixture, ImpulseChangesVelocityByImpulseOverMass) {
  auto* e = make(0, 0, engine::BodyType::Dynamic);
  double m = e->body->mass();
  ASSERT_GT(m, 0);
  e->body->apply_impulse(m * 3, 0);
  EXPECT_NEAR(e->body->velocity().x, 3, 1e-3);
}

// Values from a damaged record used to reach Box2D as float infinities and abort the game.
TEST_F(PhysicsFixture, ValuesBeyondAFloatOrNotFiniteLeaveTheBodyFinite) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // 1e308 is finite as a double but far above the largest float, about 3.4e38, so a finiteness
  // check made before the conversion would let it through.
  const double bad[] = {1e308, -1e308, kInf, std::nan("")};
  for (double v : bad) {
    auto* e = make(10, 20, engine::BodyType::Dynamic);
    e->body->set_position(v, v);
    e->body->set_velocity(v, -v);
    e->body->set_rotation(v);
    e->body->set_angular_velocity(v);
    e->body->apply_impulse(v, v);
    e->body->set_linear_damping(v);
    Block* made = static_cast<Block*>(rt.create("block", 0, 0));
    engine::BodyDef def;
    made->body = rt.physics().create_body(*made, def, v, v, v);
    // Stepping lets a bad speed or damping work its way into the position, which would not show
    // straight after the calls.
    for (int i = 0; i < 10; ++i) rt.step();
    for (engine::Entity* body_of :
         {static_cast<engine::Entity*>(e), static_cast<engine::Entity*>(made)}) {
      engine::Vec2 p = body_of->body->position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << v;
      EXPECT_TRUE(std::isfinite(body_of->body->rotation())) << v;
      EXPECT_TRUE(std::isfinite(body_of->body->velocity().x)) << v;
    }
  }
}

}  // namespace
