#pragma once

#include <optional>
#include <string_view>

#include "engine/particles.h"
#include "game/garage/exhaust_styles.h"

namespace game {

class Game;

// One entity's exhaust: its own particle system and its current style. Particles already
// emitted keep the style they were emitted with.
class ExhaustEmitter {
 public:
  // Creates the particle system at `depth` the first time it is needed.
  void attach(engine::Particles& particles, double depth);
  void set_style(const engine::ParticleStyle& style) { style_ = style; }
  const engine::ParticleStyle& style() const { return style_; }
  void emit(double x, double y, engine::Random& rng);
  void clear();
  bool attached() const { return system_ != nullptr; }

 private:
  engine::ParticleSystem* system_ = nullptr;
  engine::ParticleStyle style_;
};

// The engine's particle style for an exhaust style of the table.
engine::ParticleStyle engine_particle_style(const ParticleStyle& s);

// Sets an emitter to the exhaust of fuel `id` (a number or decimal text, "" meaning 0) shown
// at `placement` ("b", "y" or ""). On the sector screen the hero's rotation turns the style
// sideways. Sets the style limit `partikulefektsiniri`.
void RocketParticle(Game& g, ExhaustEmitter& emitter, std::string_view id,
                    std::string_view placement, std::optional<double> hero_rotation = {});
void RocketParticle(Game& g, ExhaustEmitter& emitter, double id, std::string_view placement,
                    std::optional<double> hero_rotation = {});

}  // namespace game
