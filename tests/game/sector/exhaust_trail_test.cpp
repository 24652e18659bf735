// A thrusting rocket leaves one unbroken smoke trail, not a row of separate stamps, with a
// bounded number of particles; turns and jumps are not bridged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/particles.h"
#include "engine/random.h"
#include "game/sector/exhaust_styles.h"
#include "game/sector/rocket_particle.h"

namespace {

using game::ExhaustEmitter;

struct Trail {
  engine::Random rng{3};
  engine::Particles particles{rng};
  ExhaustEmitter emitter;

  explicit Trail(int style) {
    emitter.attach(particles, 10);
    emitter.set_style(game::engine_particle_style(
        game::exhaust_particles(style, game::ExhaustPlacement::kSmall)));
  }
  // A rocket flying up at `speed` units a frame puts out its smoke every fourth frame.
  void fly(int emissions, double speed, double from_y = 5000) {
    for (int i = 0; i < emissions; ++i) {
      emitter.emit_trail(300, from_y - i * 4 * speed, 270, rng);
      for (int f = 0; f < 4; ++f) particles.update();
    }
  }
  std::vector<double> ys() const {
    std::vector<double> out;
    for (engine::Vec2 p : emitter.smoke()->positions()) out.push_back(p.y);
    std::sort(out.begin(), out.end());
    return out;
  }
};

double widest_gap(const std::vector<double>& ys) {
  double gap = 0;
  for (std::size_t i = 1; i < ys.size(); ++i) gap = std::max(gap, ys[i] - ys[i - 1]);
  return gap;
}

TEST(ExhaustTrail, AFlyingRocketLeavesAnUnbrokenTrail) {
  struct Case {
    int style;
    double speed;
  } cases[] = {{0, 3}, {0, 10}, {0, 14}, {9, 10}, {27, 3}};
  for (const Case& c : cases) {
    Trail t(c.style);
    t.fly(12, c.speed);
    const engine::ParticleStyle& s = t.emitter.style();
    double width = 64 * s.size_max * s.xscale;
    // Neighbouring puffs overlap: no gap as wide as half a puff, where one puff every four
    // frames lies 40 units from the next at 10 units a frame. (The smallest puffs close up
    // only at lower speeds: the particle count per emission is bounded.)
    EXPECT_LT(widest_gap(t.ys()), width / 2) << "style " << c.style << " at " << c.speed;
    EXPECT_LE(t.emitter.smoke()->size(), 12u * ExhaustEmitter::kTrailMost);
  }
}

TEST(ExhaustTrail, ParticlesStayBoundedOverALongFlight) {
  Trail t(0);
  t.fly(400, 14);
  // Every puff lives at most 80 frames: 20 emissions of at most kTrailMost each.
  EXPECT_LE(t.emitter.smoke()->size(), 20u * ExhaustEmitter::kTrailMost);
  EXPECT_GT(t.emitter.smoke()->size(), 20u);
}

TEST(ExhaustTrail, TurnsAndJumpsAreNotBridged) {
  Trail t(0);
  t.fly(3, 10);
  std::size_t before = t.emitter.smoke()->size();
  t.emitter.emit_trail(300, 1000, 270, t.rng);  // far away: a jump
  EXPECT_EQ(t.emitter.smoke()->size(), before + 1);
  t.emitter.break_trail();  // a turn
  t.emitter.emit_trail(300, 960, 270, t.rng);
  EXPECT_EQ(t.emitter.smoke()->size(), before + 2);
}

TEST(ExhaustTrail, TheFlameIsShortLivedAndFadesOut) {
  Trail t(9);
  for (int f = 0; f < 120; ++f) {
    t.emitter.emit_flame(300, 5000, 270, t.rng);
    t.particles.update();
  }
  // One tongue a frame living at most 12 frames.
  EXPECT_LE(t.emitter.flame()->size(), 12u);
  engine::ParticleStyle f = game::exhaust_flame(t.emitter.style(), 270);
  EXPECT_TRUE(f.additive);
  EXPECT_EQ(f.alphas[2], 0);
  // Blown away from the rocket, the way the trail runs.
  EXPECT_LE(f.direction_min, 270);
  EXPECT_GE(f.direction_max, 270);
}

}  // namespace
