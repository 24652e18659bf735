/*
 * Turns exhaust styles from the table into engine particle styles and emits them as smoke and
 * nozzle flame. RocketParticle looks a style up and converts it, and the emitter keeps the result
 * for its later emit calls. Nothing is emitted until attach has created the particle systems. The
 * last position and a flag link one emit_trail call to the next; emit and emit_flame leave both
 * alone.
 */
#include "game/sector/rocket_particle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/game.h"

namespace game {

// Systems already made are kept, so a later call with another depth does not move them.
void ExhaustEmitter::attach(engine::Particles& particles, double depth) {
  if (!system_) system_ = &particles.create_system(depth);
  if (!flame_system_) flame_system_ = &particles.create_system(depth - 0.5);
}

void ExhaustEmitter::emit(double x, double y, engine::Random& rng) {
  if (system_) system_->burst(style_, x, y, 1, rng);
}

void ExhaustEmitter::emit_trail(double x, double y, double direction, engine::Random& rng) {
  if (!system_) return;
  // Puffs overlap by more than half their drawn width; a gap wider than a turn or a
  // jump is not filled.
  double spacing = std::max(8.0, 0.4 * 64 * style_.size_max * std::fabs(style_.xscale));
  double dx = x - last_x_, dy = y - last_y_;
  double gap = std::hypot(dx, dy);
  int count = 1;
  // With size_max 1 and xscale 1 the spacing is 25.6: a gap of 60 gives ceil(2.34) = 3 particles.
  // A rocket standing still has gap 0, which the clamp lifts to 1.
  if (trail_ && gap < 160)
    count = std::clamp(static_cast<int>(std::ceil(gap / spacing)), 1, kTrailMost);
  // Streaks lie along the trail (the picture's streak stands upright).
  if (style_.shape == engine::ParticleShape::Line) style_.angle = direction - 90;
  // Runs from the far end towards the rocket: with count 3, t is 2/3, 1/3, then 0, which lands
  // exactly on (x, y). The previous position gets no second particle.
  for (int i = count - 1; i >= 0; --i) {
    double t = static_cast<double>(i) / count;
    system_->burst(style_, x - dx * t, y - dy * t, 1, rng);
  }
  trail_ = true;
  last_x_ = x;
  last_y_ = y;
}

void ExhaustEmitter::emit_flame(double x, double y, double direction, engine::Random& rng) {
  if (flame_system_) flame_system_->burst(exhaust_flame(style_, direction), x, y, 1, rng, 4, 4);
}

void ExhaustEmitter::clear() {
  if (system_) system_->clear();
  if (flame_system_) flame_system_->clear();
  trail_ = false;
}

void exhaust_look(engine::ParticleStyle& s) {
  s.alphas = {0.95, 0.7, 0};
  // A random start would undo the angle emit_trail gives to lines.
  s.random_angle = s.shape != engine::ParticleShape::Line;
}

engine::ParticleStyle exhaust_flame(const engine::ParticleStyle& style, double direction) {
  auto hot = [](engine::Colour c, double t) {
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
      // The subtraction is done in int, so a channel above its target comes down: 240 towards 226
      // at 0.75 is 229.5, rounded to 230.
      return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return engine::Colour{mix(c.r, 255), mix(c.g, 244), mix(c.b, 226)};
  };
  engine::ParticleStyle f;
  f.shape = engine::ParticleShape::Smoke;
  f.colours = {hot(style.colours[0], 0.75), hot(style.colours[0], 0.3), style.colours[1]};
  f.alphas = {0.9, 0.55, 0};
  f.size_min = 0.34;
  f.size_max = 0.46;
  f.size_change = -0.02;
  f.speed_min = 1.2;
  f.speed_max = 2.2;
  f.direction_min = direction - 10;
  f.direction_max = direction + 10;
  f.life_min = 8;
  f.life_max = 12;
  f.additive = true;
  return f;
}

engine::ParticleStyle engine_particle_style(const ParticleStyle& s) {
  engine::ParticleStyle out;
  // Converts by number, so both shape enums must give a shape the same value.
  out.shape = static_cast<engine::ParticleShape>(static_cast<int>(s.shape));
  out.colours = s.colours;
  out.size_min = s.size_min;
  out.size_max = s.size_max;
  out.size_change = s.size_change;
  out.xscale = s.scale_x;
  out.yscale = s.scale_y;
  out.gravity = s.gravity;
  out.gravity_direction = s.gravity_direction;
  out.life_min = s.life_min;
  out.life_max = s.life_max;
  // Must follow the shape assignment, because it reads out.shape.
  exhaust_look(out);
  return out;
}

// Only the style changes here; the trail state stays, so a trail carries on across a change of
// fuel.
void RocketParticle(Game& g, ExhaustEmitter& emitter, double id, std::string_view placement,
                    std::optional<double> hero_rotation) {
  g.state.partikulefektsiniri = kExhaustStyleLimit;
  emitter.set_style(engine_particle_style(
      exhaust_particles(exhaust_style_id(id), exhaust_placement(placement), hero_rotation)));
}

void RocketParticle(Game& g, ExhaustEmitter& emitter, std::string_view id,
                    std::string_view placement, std::optional<double> hero_rotation) {
  g.state.partikulefektsiniri = kExhaustStyleLimit;
  emitter.set_style(engine_particle_style(
      exhaust_particles(exhaust_style_id(id), exhaust_placement(placement), hero_rotation)));
}

}  // namespace game
