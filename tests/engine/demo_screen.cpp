/*
 * Builds a runtime with one screen in which balls bounce inside four walls, under captions and a
 * particle emitter. make_demo_runtime draws the pictures, registers fonts and kinds, then enters
 * the screen, whose setup adds the backdrop, walls and balls. The velocities and the particle
 * bursts draw on the runtime's own random generator, so the seed decides how a run unfolds. Ball
 * counts its contacts and writes them to the state dump, where a test can read them.
 */
#include "demo_screen.h"

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "engine/text.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace demo {

namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class Ball : public engine::Entity {
 public:
  void on_create() override {
    sprite = "ball";
    image_speed = 0.25;
    engine::BodyDef def;
    def.type = engine::BodyType::Dynamic;
    engine::ShapeDef s;
    s.form = engine::ShapeDef::Form::Circle;
    s.radius = 14;
    s.restitution = 1;
    s.friction = 0;
    def.shapes.push_back(s);
    body = rt().physics().create_body(*this, def, x, y);
    // The start position depends only on the ball's index; this velocity is what differs between
    // seeds.
    body->set_velocity(rt().random().range(-4, 4), rt().random().range(-4, 4));
  }
  void on_contact(engine::Entity& other) override {
    ++hits;
    rt().particles().explosion(x, y, 0, engine::Colour{255, 200, 80});
  }
  void dump_vars(nlohmann::json& vars) const override;
  int hits = 0;
};

class Wall : public engine::Entity {
 public:
  // Runs a second time when setup resizes the wall, so it must read w and h afresh and the
  // previous body must already be destroyed.
  void on_create() override {
    engine::BodyDef def;
    def.type = engine::BodyType::Static;
    engine::ShapeDef s;
    s.w = w;
    s.h = h;
    def.shapes.push_back(s);
    body = rt().physics().create_body(*this, def, x, y);
  }
  double w = 540, h = 20;
};

class Caption : public engine::Entity {
 public:
  void on_create() override {
    ui = true;
    touchable = false;
  }
  void on_draw_overlay(engine::Renderer& r) override {
    auto& f = rt().fonts();
    // The # starts a new line.
    r.draw_text(f, "latin", "Starlane#Sector 1 Cleared", 270, 120, engine::HAlign::Center,
                engine::VAlign::Middle, engine::Colour{255, 201, 74});
    // The Cyrillic text uses the "latin" font too; only the Chinese line needs another one.
    r.draw_text(f, "latin", "Сектор пройден", 270, 220, engine::HAlign::Center,
                engine::VAlign::Middle, engine::kWhite);
    r.draw_text(f, "chinese", "第一区已完成", 270, 290, engine::HAlign::Center,
                engine::VAlign::Middle, engine::Colour{124, 255, 138});
  }
};

class Emitter : public engine::Entity {
 public:
  void on_create() override {
    system = &rt().particles().create_system(-10);
    style.shape = engine::ParticleShape::Star;
    style.colours = {engine::Colour{255, 255, 255}, engine::Colour{74, 227, 255},
                     engine::Colour{58, 46, 110}};
    style.alphas = {1, 0.8, 0};
    style.size_min = 0.2;
    style.size_max = 0.4;
    style.size_change = -0.003;
    style.speed_min = 1;
    style.speed_max = 3;
    style.gravity = 0.05;
    style.life_min = 30;
    style.life_max = 50;
    style.additive = true;
  }
  // Bursts take numbers from the shared generator each step, so changing them shifts every later
  // draw from it.
  void on_step() override { system->burst(style, x, y, 3, rt().random()); }
  engine::ParticleSystem* system = nullptr;
  engine::ParticleStyle style;
};

}  // namespace

// The "hits" key is read by the determinism test, so the two must change together.
void Ball::dump_vars(nlohmann::json& vars) const {
  vars["hits"] = hits;
}

void add_generated_picture(engine::Runtime& rt, const std::string& name, int w, int h, int frames,
                           engine::Colour c) {
  // The frames lie side by side in one strip: 8 frames of 32 pixels make it 256 wide.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * frames, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int f = 0; f < frames; ++f) {
    // The notch turns by an equal share of the circle per frame: frame 2 of 8 puts it at a quarter
    // turn, which points down because y grows downwards.
    double notch = 2 * engine::kPi * f / frames;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Pixel centres are mapped to -1..1 on both axes, so a picture that is not square gets an
        // ellipse.
        double u = (x + 0.5 - w / 2.0) / (w / 2.0), v = (y + 0.5 - h / 2.0) / (h / 2.0);
        double r = std::hypot(u, v), a = std::atan2(v, u);
        // remainder() brings the difference into -pi..pi, so the notch stays whole where atan2
        // jumps from pi to -pi.
        double d = std::fabs(std::remainder(a - notch, 2 * engine::kPi));
        Uint32 alpha = r < 0.95 ? 255 : 0;
        // Within 0.5 radians of the notch the shade is a flat 0.4; elsewhere it falls from 1 at
        // the centre to 0.62 at the rim (r = 0.95).
        double shade = r < 0.95 ? (d < 0.5 ? 0.4 : 1.0 - 0.4 * r) : 0;
        auto ch = [shade](std::uint8_t k) { return static_cast<Uint32>(k * shade); };
        // pitch counts bytes and may include padding, so a row is pitch / 4 pixels, not w *
        // frames.
        px[y * (s->pitch / 4) + f * w + x] =
            (alpha << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
      }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(rt.renderer()->sdl(), s);
  SDL_FreeSurface(s);
  rt.sprites().add(name, tex, w, h, frames, w / 2.0, h / 2.0);
}

std::unique_ptr<engine::Runtime> make_demo_runtime(std::uint64_t seed, int bodies) {
  engine::RuntimeConfig cfg;
  cfg.seed = seed;
  auto rt = std::make_unique<engine::Runtime>(cfg);
  // Must come before the pictures, which need the renderer to make their textures.
  rt->init_video();
  add_generated_picture(*rt, "ball", 32, 32, 8, engine::Colour{255, 90, 122});
  add_generated_picture(*rt, "tile", 64, 64, 1, engine::Colour{40, 46, 110});
  rt->fonts().add("latin", kLatinFont, 30);
  rt->fonts().add("chinese", kChineseFont, 30);
  rt->set_dialog_font("latin");
  rt->kinds().add<Ball>("ball", "BALLS");
  rt->kinds().add_family("BALLS");
  rt->kinds().add<Wall>("wall");
  rt->kinds().add<Caption>("caption");
  rt->kinds().add<Emitter>("emitter");
  engine::ScreenDef demo;
  demo.id = 1;
  demo.name = "demo";
  demo.placements = {{"caption", 0, 0}, {"emitter", 270, 700}};
  // bodies is captured by value because the screen keeps this function after make_demo_runtime has
  // returned.
  demo.setup = [bodies](engine::Runtime& r) {
    auto& layer = r.backdrop().layer(0);
    layer.picture = "tile";
    layer.visible = true;
    layer.tile_x = layer.tile_y = true;
    layer.vspeed = 0.5;
    layer.alpha = 0.6;
    auto wall = [&r](double x, double y, double w, double h) {
      auto* e = dynamic_cast<Wall*>(r.create("wall", x, y));
      // create() has already run on_create with the default 540 x 20, so that body is destroyed
      // before on_create builds one of the right size; otherwise the old one would stay in the
      // world with nothing pointing to it.
      r.physics().destroy_body(e->body);
      e->w = w;
      e->h = h;
      e->on_create();
    };
    wall(270, 350, 540, 20);
    wall(270, 950, 540, 20);
    wall(10, 650, 20, 600);
    wall(530, 650, 20, 600);
    // Steps of 37 and 53 scatter the balls while the remainders keep them within x 60..479 and y
    // 400..899, inside the walls. Ball 11 starts at 60 + 407 = 467, 400 + 83 = 483.
    for (int i = 0; i < bodies; ++i) r.create("ball", 60 + (i * 37) % 420, 400 + (i * 53) % 500);
  };
  rt->add_screen(demo);
  rt->enter_screen(1);
  return rt;
}

}  // namespace demo
