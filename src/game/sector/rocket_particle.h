#pragma once

#include <optional>
#include <string_view>

#include "engine/particles.h"
#include "game/sector/exhaust_styles.h"

namespace game {

class Game;

// One entity's exhaust: its own particle system and its current style. Particles already
// emitted keep the style they were emitted with.
class ExhaustEmitter {
 public:
  // Creates the particle systems the first time they are needed: the smoke at `depth`, the
  // flame just in front of it.
  void attach(engine::Particles& particles, double depth);
  void set_style(const engine::ParticleStyle& style) { style_ = style; }
  const engine::ParticleStyle& style() const { return style_; }
  void emit(double x, double y, engine::Random& rng);
  // Emits the style's particle at (x, y) and, when the emitter has moved since its last
  // particle, fills the way between with a few more, so a moving rocket leaves one smoke
  // trail rather than a row of separate puffs (at most kTrailMost particles a call).
  // `direction` is the way the trail runs from the rocket (degrees counter-clockwise).
  void emit_trail(double x, double y, double direction, engine::Random& rng);
  // A short-lived glowing tongue of flame at the nozzle (x, y), blown the way `direction`
  // points (degrees counter-clockwise from +x), in the hot end of the current style.
  void emit_flame(double x, double y, double direction, engine::Random& rng);
  // The next trail starts afresh (a turn or a jump).
  void break_trail() { trail_ = false; }
  void clear();
  bool attached() const { return system_ != nullptr; }
  const engine::ParticleSystem* smoke() const { return system_; }
  const engine::ParticleSystem* flame() const { return flame_system_; }

  static constexpr int kTrailMost = 3;

 private:
  engine::ParticleSystem* system_ = nullptr;
  engine::ParticleSystem* flame_system_ = nullptr;
  engine::ParticleStyle style_;
  bool trail_ = false;
  double last_x_ = 0, last_y_ = 0;
};

// What every exhaust particle shares whatever its table style: it fades out over its life
// instead of vanishing at full strength, and starts turned at random so that neighbouring
// puffs do not repeat one stamp (lines keep their direction).
void exhaust_look(engine::ParticleStyle& s);

// The flame of an exhaust style: additive, from a hot white through the style's first
// colour to its second, small and quick.
engine::ParticleStyle exhaust_flame(const engine::ParticleStyle& style, double direction);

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
