#pragma once

#include <array>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/types.h"

namespace engine {

class Random;
class Renderer;
class SpriteBank;
struct Picture;

// The fourteen standard particle shapes.
enum class ParticleShape {
  Pixel,
  Disk,
  Square,
  Line,
  Star,
  Circle,
  Ring,
  Sphere,
  Flare,
  Spark,
  Explosion,
  Cloud,
  Smoke,
  Snow
};
inline constexpr int kParticleShapeCount = 14;

// How particles of one style look and move.
struct ParticleStyle {
  ParticleShape shape = ParticleShape::Disk;
  std::array<Colour, 3> colours{kWhite, kWhite, kWhite};  // start, middle, end of life
  std::array<double, 3> alphas{1, 1, 1};
  double size_min = 1, size_max = 1;  // 1 draws the shape at its base size (64 units)
  double size_change = 0;             // per frame
  double xscale = 1, yscale = 1;
  double speed_min = 0, speed_max = 0;            // units per frame
  double direction_min = 0, direction_max = 360;  // degrees counter-clockwise
  double speed_change = 0;
  double gravity = 0;                // units per frame per frame
  double gravity_direction = 270;    // down
  int life_min = 60, life_max = 80;  // frames
  bool additive = false;
  double spin = 0;            // degrees per frame
  bool random_angle = false;  // each particle starts turned by a random angle
  double angle = 0;           // else by this one (degrees counter-clockwise)
  bool operator==(const ParticleStyle&) const = default;
};

// One system of particles drawn at one depth. Emitters are entities that call burst().
class ParticleSystem {
 public:
  double depth = 0;
  // Adds `count` particles of `style` at (x, y), or spread over a w × h box around it.
  void burst(const ParticleStyle& style, double x, double y, int count, Random& rng, double w = 0,
             double h = 0);
  void update();
  // Draws each particle with its shape's picture where there is one, else with the shape
  // texture made in code.
  void draw(Renderer& r, const std::array<SDL_Texture*, kParticleShapeCount>& shapes,
            const std::array<const Picture*, kParticleShapeCount>& pictures = {}) const;
  void clear() { particles_.clear(); }
  std::size_t size() const { return particles_.size(); }
  // Where the particles are, oldest first.
  std::vector<Vec2> positions() const;

 private:
  struct Particle {
    const ParticleStyle* style;  // owned by the system's style store
    double x, y, vx, vy, size, angle;
    int age, life;
  };
  std::vector<Particle> particles_;
  std::vector<std::unique_ptr<ParticleStyle>> styles_;  // particles keep the style they had
};

// Every particle system of the screen, the shape textures, and the one-shot effects.
class Particles {
 public:
  explicit Particles(Random& rng) : rng_(rng) {}
  ~Particles();
  Particles(const Particles&) = delete;
  Particles& operator=(const Particles&) = delete;

  // Builds the shape textures for a renderer (again after the renderer changes).
  void set_renderer(SDL_Renderer* r);
  // The bank whose particle pictures (`spr_part_smoke`, `spr_part_flare`, ...) draw the
  // shapes; a shape without a picture there is drawn with its texture made in code.
  void set_pictures(const SpriteBank* bank) { bank_ = bank; }
  // The picture name of a shape ("spr_part_smoke").
  static const char* picture_name(ParticleShape s);
  ParticleSystem& create_system(double depth);
  void destroy_system(ParticleSystem* s);
  // Removes every particle of every system and every one-shot effect.
  void clear();
  // Forgets all systems (a screen change).
  void reset();

  // One-shot effects: a puff of smoke and an explosion, at a size 0 small, 1 medium, 2 large.
  void smoke_puff(double x, double y, int size, Colour c, double depth = -100);
  void explosion(double x, double y, int size, Colour c, double depth = -100);

  void update();
  // Draws the systems whose depth lies in [from, to).
  void draw_range(Renderer& r, double from, double to) const;
  std::vector<double> depths() const;
  std::size_t particle_count() const;
  const std::array<SDL_Texture*, kParticleShapeCount>& shapes() const { return shapes_; }

 private:
  ParticleSystem& effects_at(double depth);
  Random& rng_;
  std::vector<std::unique_ptr<ParticleSystem>> systems_;
  std::array<SDL_Texture*, kParticleShapeCount> shapes_{};
  SDL_Renderer* renderer_ = nullptr;
  const SpriteBank* bank_ = nullptr;
  ParticleStyle smoke_, explosion_core_, explosion_smoke_;
};

}  // namespace engine
