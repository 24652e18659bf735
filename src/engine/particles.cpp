/*
 * Simulates and draws short-lived particles, and generates the textures for their shapes from
 * formulas. Effects such as explosion() pick a system by depth and call burst(), which creates
 * particles with random speed, direction, size and life; update() then moves and ages them once
 * per frame, and draw_range() draws the systems of one depth band. Particles hold raw pointers to
 * style copies owned by their system, so a style may be freed only after its last particle.
 * set_renderer() builds the textures and also fills in the effect styles, so it has to run with a
 * renderer before the one-shot effects look as intended.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/render.h"
#include "engine/sprites.h"

namespace engine {

namespace {

// Side of a generated texture in pixels, and also the base size in draw(): a particle of size 1
// covers 64 units.
constexpr int kShapeSize = 64;

Colour lerp(Colour a, Colour b, double t) {
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    // The difference is computed as int, so falling channels work too: from 200 to 100 at t = 0.25
    // gives 175. t has to stay within 0 and 1 for the result to fit a byte.
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// Coverage 0..1 of each shape at a point (u, v) in [-1, 1]².
double shape_alpha(ParticleShape s, double u, double v) {
  double r = std::hypot(u, v);
  double a = std::atan2(v, u);
  // Fades from 1 to 0 over the last 0.08 before the edge. With the disk's edge of 0.95, a distance
  // of 0.87 gives 1, 0.91 gives 0.5 and 0.95 gives 0.
  auto soft = [](double d, double edge) { return std::clamp((edge - d) / 0.08, 0.0, 1.0); };
  switch (s) {
    case ParticleShape::Pixel:
      // Texel centres lie 1/32 apart, the nearest at 1/64 from the middle, so the limit of 0.07
      // lights a 4 by 4 block.
      return (std::fabs(u) < 0.07 && std::fabs(v) < 0.07) ? 1 : 0;
    case ParticleShape::Disk:
      return soft(r, 0.95);
    case ParticleShape::Square:
      return (std::fabs(u) < 0.9 && std::fabs(v) < 0.9) ? 1 : 0;
    case ParticleShape::Line:
      return std::fabs(v) < 0.08 && std::fabs(u) < 0.95 ? 1 : 0;
    case ParticleShape::Star: {
      // The cosine peaks every 72 degrees, which makes five spikes. The sixth power narrows them;
      // the radius runs from 0.35 in the valleys to 0.95 at the tips.
      double spike = 0.35 + 0.6 * std::pow(std::fabs(std::cos(2.5 * a)), 6);
      return soft(r, spike);
    }
    case ParticleShape::Circle:
      // Distance from the radius 0.85 instead of from the centre turns the disk formula into an
      // outline, reaching zero at radii 0.75 and 0.95.
      return soft(std::fabs(r - 0.85), 0.1);
    case ParticleShape::Ring:
      return soft(std::fabs(r - 0.7), 0.22) * 0.9;
    case ParticleShape::Sphere:
      return std::clamp(1 - r, 0.0, 1.0);
    case ParticleShape::Flare: {
      double core = std::clamp(1 - r * 1.6, 0.0, 1.0);
      // The first term is bright along the vertical axis, the second along the horizontal one; the
      // factor (1 - r) below fades both out towards the rim.
      double rays = std::exp(-std::fabs(u) * 40) + std::exp(-std::fabs(v) * 40);
      return std::clamp(core + rays * (1 - r) * 0.8, 0.0, 1.0);
    }
    case ParticleShape::Spark: {
      // The product u * v is zero on both axes, so the light gathers in a cross that thins away
      // from the centre.
      double rays = std::exp(-std::fabs(u * v) * 60) * std::clamp(1 - r, 0.0, 1.0);
      return std::clamp(rays * 1.4, 0.0, 1.0);
    }
    case ParticleShape::Explosion: {
      // The product of two waves makes a ragged rim whose radius stays between 0.5 and 0.9.
      double edge = 0.7 + 0.2 * std::sin(7 * a) * std::cos(3 * a);
      return std::clamp((edge - r) * 3, 0.0, 1.0);
    }
    case ParticleShape::Cloud: {
      double lumps = 0.6 + 0.15 * std::sin(5 * a + 1) + 0.1 * std::cos(9 * a);
      return std::clamp((lumps - r) * 2.5, 0.0, 1.0) * 0.85;
    }
    case ParticleShape::Smoke: {
      double lumps = 0.75 + 0.12 * std::sin(6 * a) + 0.08 * std::sin(11 * a + 2);
      return std::clamp((lumps - r) * 1.5, 0.0, 1.0) * 0.7;
    }
    case ParticleShape::Snow: {
      // The sine is zero at six angles 60 degrees apart, giving six arms; multiplying by r lets
      // them merge near the centre.
      double arm = std::exp(-std::fabs(std::sin(3 * a)) * r * 12);
      return std::clamp(arm * (1 - r) * 1.6, 0.0, 1.0);
    }
  }
  return 0;
}

// Bakes a shape into a white texture whose alpha is the coverage, so a colour can tint it when
// drawn. Returns null if the surface or the texture cannot be made; otherwise the caller owns the
// texture.
SDL_Texture* make_shape(SDL_Renderer* r, ParticleShape s) {
  SDL_Surface* surf =
      SDL_CreateRGBSurfaceWithFormat(0, kShapeSize, kShapeSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return nullptr;
  auto* px = static_cast<Uint32*>(surf->pixels);
  for (int y = 0; y < kShapeSize; ++y) {
    for (int x = 0; x < kShapeSize; ++x) {
      // Samples at texel centres, so u runs from -0.984375 to 0.984375 and the shape is centred in
      // the texture.
      double u = (x + 0.5) / kShapeSize * 2 - 1, v = (y + 0.5) / kShapeSize * 2 - 1;
      auto alpha = static_cast<Uint32>(std::lround(shape_alpha(s, u, v) * 255));
      // The pitch is in bytes and may include padding, hence the division by 4 to step in 32-bit
      // pixels.
      px[y * (surf->pitch / 4) + x] = (alpha << 24) | 0xFFFFFFu;
    }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
  SDL_FreeSurface(surf);
  return tex;
}

}  // namespace

void ParticleSystem::burst(const ParticleStyle& style, double x, double y, int count, Random& rng,
                           double w, double h) {
  if (count <= 0) return;
  // Keep one copy per distinct style, so later changes to the caller's style do not
  // touch particles already in flight.
  const ParticleStyle* kept = nullptr;
  // Compares with the newest style alone, which is enough for an emitter that repeats one style.
  // Bursts that alternate between two styles add a copy each time, until update() drops the unused
  // ones.
  if (!styles_.empty()) {
    const ParticleStyle& last = *styles_.back();
    if (last == style) kept = &last;
  }
  if (!kept) {
    styles_.push_back(std::make_unique<ParticleStyle>(style));
    kept = styles_.back().get();
  }
  for (int i = 0; i < count; ++i) {
    // The tiny addition keeps the upper bound above the lower one when a style sets both to the
    // same value.
    double speed = rng.range(style.speed_min, style.speed_max + 1e-12);
    double dir = rng.range(style.direction_min, style.direction_max + 1e-12);
    Particle p{};
    p.style = kept;
    p.x = x + (w > 0 ? rng.range(-w / 2, w / 2) : 0);
    p.y = y + (h > 0 ? rng.range(-h / 2, h / 2) : 0);
    p.vx = lengthdir_x(speed, dir);
    p.vy = lengthdir_y(speed, dir);
    p.size = rng.range(style.size_min, style.size_max + 1e-12);
    p.angle = style.random_angle ? rng.range(0, 360) : style.angle;
    p.age = 0;
    // A life_max below life_min is raised to life_min, so the range is not reversed.
    p.life = static_cast<int>(rng.irange(style.life_min, std::max(style.life_min, style.life_max)));
    particles_.push_back(p);
  }
}

void ParticleSystem::update() {
  for (Particle& p : particles_) {
    const ParticleStyle& s = *p.style;
    // Velocity changes before the position does, so a particle's first update already includes
    // gravity.
    p.vx += lengthdir_x(s.gravity, s.gravity_direction);
    p.vy += lengthdir_y(s.gravity, s.gravity_direction);
    if (s.speed_change != 0) {
      double sp = std::hypot(p.vx, p.vy);
      if (sp > 0) {
        // Scales the velocity and keeps its direction: (3, 4) has speed 5, and a change of -1
        // gives (2.4, 3.2). Slowing ends at rest instead of reversing; a particle at rest has no
        // direction and is skipped, which also avoids dividing by zero.
        double ns = std::max(0.0, sp + s.speed_change);
        p.vx *= ns / sp;
        p.vy *= ns / sp;
      }
    }
    p.x += p.vx;
    p.y += p.vy;
    p.size = std::max(0.0, p.size + s.size_change);
    p.angle += s.spin;
    ++p.age;
  }
  // Particles have to go before styles, since they point into the style store.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life || p.size <= 0; });
  // Drop styles no particle uses any more (all but the newest, which callers reuse).
  if (styles_.size() > 1) {
    std::erase_if(styles_, [this](const std::unique_ptr<ParticleStyle>& st) {
      if (st == styles_.back()) return false;
      return std::none_of(particles_.begin(), particles_.end(),
                          [&st](const Particle& p) { return p.style == st.get(); });
    });
  }
}

void ParticleSystem::draw(Renderer& r, const std::array<SDL_Texture*, kParticleShapeCount>& shapes,
                          const std::array<const Picture*, kParticleShapeCount>& pictures) const {
  for (const Particle& p : particles_) {
    const ParticleStyle& s = *p.style;
    auto shape = static_cast<std::size_t>(s.shape);
    // Runs from 0 to 1 over the frames a particle can be drawn: with a life of 30 the last age is
    // 29, and 29 / 29 is 1. A life of 1 would divide by zero and goes straight to the end values.
    double t = p.life > 1 ? static_cast<double>(p.age) / (p.life - 1) : 1;
    // Each half of the life blends two of the three keys: t = 0.25 lies halfway between start and
    // middle, t = 0.75 halfway between middle and end.
    Colour c = t < 0.5 ? lerp(s.colours[0], s.colours[1], t * 2)
                       : lerp(s.colours[1], s.colours[2], (t - 0.5) * 2);
    double a = t < 0.5 ? s.alphas[0] + (s.alphas[1] - s.alphas[0]) * t * 2
                       : s.alphas[1] + (s.alphas[2] - s.alphas[1]) * (t - 0.5) * 2;
    double w = kShapeSize * p.size * s.xscale, h = kShapeSize * p.size * s.yscale;
    if (const Picture* pic = pictures[shape]; pic && pic->w > 0 && pic->h > 0) {
      // The picture covers the shape's base size whatever its own pixel size.
      r.draw_picture(*pic, 0, p.x, p.y, w / pic->w, h / pic->h, p.angle, c, a, s.additive);
      continue;
    }
    // The corner is moved back by half the size and the pivot is the middle, so the particle's
    // position is the centre of the shape.
    r.draw_texture(shapes[shape], nullptr, p.x - w / 2, p.y - h / 2, w, h, p.angle,
                   SDL_FPoint{static_cast<float>(w / 2), static_cast<float>(h / 2)}, c, a,
                   s.additive);
  }
}

std::vector<Vec2> ParticleSystem::positions() const {
  std::vector<Vec2> out;
  out.reserve(particles_.size());
  for (const Particle& p : particles_) out.push_back({p.x, p.y});
  return out;
}

const char* Particles::picture_name(ParticleShape s) {
  // Indexed by the enum's value, so the names have to keep the order of ParticleShape.
  static constexpr const char* kNames[kParticleShapeCount] = {
      "spr_part_pixel",     "spr_part_disk",  "spr_part_square", "spr_part_line",  "spr_part_star",
      "spr_part_circle",    "spr_part_ring",  "spr_part_sphere", "spr_part_flare", "spr_part_spark",
      "spr_part_explosion", "spr_part_cloud", "spr_part_smoke",  "spr_part_snow"};
  return kNames[static_cast<std::size_t>(s)];
}

Particles::~Particles() {
  for (SDL_Texture* t : shapes_)
    if (t) SDL_DestroyTexture(t);
}

// Does nothing for the renderer already in use; null just frees the textures. Call it while the
// old renderer still exists, because SDL frees a renderer's textures along with it.
void Particles::set_renderer(SDL_Renderer* r) {
  if (r == renderer_) return;
  for (SDL_Texture*& t : shapes_) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
  }
  renderer_ = r;
  if (!r) return;
  for (int i = 0; i < kParticleShapeCount; ++i)
    shapes_[static_cast<std::size_t>(i)] = make_shape(r, static_cast<ParticleShape>(i));

  smoke_.shape = ParticleShape::Smoke;
  smoke_.size_min = 0.4;
  smoke_.size_max = 0.7;
  smoke_.size_change = 0.01;
  smoke_.speed_min = 0.3;
  smoke_.speed_max = 1.2;
  smoke_.alphas = {0.8, 0.5, 0};
  smoke_.life_min = 30;
  smoke_.life_max = 45;
  explosion_core_.shape = ParticleShape::Explosion;
  explosion_core_.size_min = 0.3;
  explosion_core_.size_max = 0.6;
  explosion_core_.size_change = 0.02;
  explosion_core_.speed_min = 0.5;
  explosion_core_.speed_max = 2.5;
  explosion_core_.colours = {Colour{255, 255, 200}, Colour{255, 170, 60}, Colour{120, 40, 20}};
  explosion_core_.alphas = {1, 0.8, 0};
  explosion_core_.life_min = 20;
  explosion_core_.life_max = 35;
  explosion_core_.additive = true;
  // Copied after smoke_ is filled in, so it inherits that shape, size, fade and life.
  explosion_smoke_ = smoke_;
  explosion_smoke_.speed_max = 2;
  explosion_smoke_.colours = {Colour{90, 80, 80}, Colour{60, 55, 60}, Colour{30, 30, 40}};
}

ParticleSystem& Particles::create_system(double depth) {
  // Systems are held by pointer, so the returned reference survives later additions, until
  // destroy_system() or reset() removes the system.
  systems_.push_back(std::make_unique<ParticleSystem>());
  systems_.back()->depth = depth;
  return *systems_.back();
}

void Particles::destroy_system(ParticleSystem* s) {
  std::erase_if(systems_, [s](const auto& p) { return p.get() == s; });
}

void Particles::clear() {
  for (auto& s : systems_) s->clear();
}

void Particles::reset() {
  systems_.clear();
}

ParticleSystem& Particles::effects_at(double depth) {
  // Matches the exact depth and takes the first system there, including one made through
  // create_system().
  for (auto& s : systems_)
    if (s->depth == depth) return *s;
  return create_system(depth);
}

void Particles::smoke_puff(double x, double y, int size, Colour c, double depth) {
  ParticleStyle st = smoke_;
  st.colours = {c, c, c};
  // Size 2 gives k = 3: ten particles of size 1.2 to 2.1, spread over a box of 24 units.
  double k = 1 + size;
  st.size_min *= k;
  st.size_max *= k;
  effects_at(depth).burst(st, x, y, 4 + 3 * size, rng_, 8 * k, 8 * k);
}

void Particles::explosion(double x, double y, int size, Colour c, double depth) {
  double k = 1 + size;
  ParticleStyle core = explosion_core_;
  core.colours[1] = lerp(core.colours[1], c, 0.5);
  core.size_min *= k;
  core.size_max *= k;
  core.speed_max *= k;
  ParticleStyle smoke = explosion_smoke_;
  smoke.size_min *= k;
  smoke.size_max *= k;
  ParticleSystem& sys = effects_at(depth);
  // Smoke is added first because particles are drawn in the order they were added, which puts the
  // fire on top of it.
  sys.burst(smoke, x, y, 6 + 4 * size, rng_, 12 * k, 12 * k);
  sys.burst(core, x, y, 10 + 6 * size, rng_, 6 * k, 6 * k);
}

void Particles::update() {
  for (auto& s : systems_) s->update();
}

void Particles::draw_range(Renderer& r, double from, double to) const {
  std::array<const Picture*, kParticleShapeCount> pictures{};
  bool looked = false;
  for (const auto& s : systems_) {
    // The upper bound is excluded, so bands that share a boundary do not draw a system twice.
    // Empty systems are skipped before the picture lookup, which runs at most once per call.
    if (s->depth < from || s->depth >= to || s->size() == 0) continue;
    if (!looked && bank_) {
      // Looked up at each draw: the bank may be loaded or reloaded at any time.
      for (int i = 0; i < kParticleShapeCount; ++i) {
        const char* name = picture_name(static_cast<ParticleShape>(i));
        if (bank_->has(name)) pictures[static_cast<std::size_t>(i)] = bank_->find(name);
      }
      looked = true;
    }
    s->draw(r, shapes_, pictures);
  }
}

std::vector<double> Particles::depths() const {
  std::vector<double> d;
  for (const auto& s : systems_) d.push_back(s->depth);
  return d;
}

std::size_t Particles::particle_count() const {
  std::size_t n = 0;
  for (const auto& s : systems_) n += s->size();
  return n;
}

}  // namespace engine
