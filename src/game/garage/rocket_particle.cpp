/*
 * Turns exhaust styles into engine particles. RocketParticle looks up the style for a fuel id and
 * placement, converts it field by field and stores it in the emitter; emit() then bursts one
 * particle at a time in that style. Changing the style needs no attached system, but emitting
 * does.
 */
#include "game/garage/rocket_particle.h"

#include "game/game.h"

namespace game {

void ExhaustEmitter::attach(engine::Particles& particles, double depth) {
  // A second call keeps the first system, so a different depth passed later has no effect.
  if (!system_) system_ = &particles.create_system(depth);
}

void ExhaustEmitter::emit(double x, double y, engine::Random& rng) {
  // Does nothing until attach() has run.
  if (system_) system_->burst(style_, x, y, 1, rng);
}

void ExhaustEmitter::clear() {
  if (system_) system_->clear();
}

engine::ParticleStyle engine_particle_style(const ParticleStyle& s) {
  engine::ParticleStyle out;
  // Converted by number, so both shape enums must give each shape the same value.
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
  return out;
}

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
