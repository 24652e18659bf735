#include "game/sector/objects/pickups.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/game.h"
#include "game/sector/hero.h"
#include "game/sector/hero_skins.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

enum SparkleTimer { kBurst = 0, kEnd = 1 };

constexpr double kPull = 4;  // the magnet closes a quarter of the gap each frame

// Whether a circle meets a rectangle.
bool circle_meets(double cx, double cy, double r, const engine::Rect& b) {
  // Clamping the centre into the box gives the box's nearest point; a centre inside has distance 0
  // and meets it.
  double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) <= r * r;
}

}  // namespace

void Pickup::on_create() {
  SectorObject::on_create();
  image_speed = 20.0 / 60.0;
  path.clear();
  pos = 0;
  path_hiz = 2;
  rotasyon_hiz = 0.5;
  serbest = 0;
  magnet = 0;
}

void Pickup::on_step() {
  Hero* hero = find_hero(rt());
  if (magnet == 0 && state().sec_miknatis == 1 && hero) {
    engine::Rect b = bounds();
    double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    if (b.width() <= 0) cx = x, cy = y;
    if (circle_meets(cx, cy, kMagnetRadius, hero->bounds())) magnet = 1;
  }
  // The base motion is skipped once caught, so path and pull do not fight over the position.
  if (magnet == 0) return SectorObject::on_step();
  if (!hero) return;
  // The pull goes on while the game is paused.
  engine::Vec2 h = hero->position();
  // A gap of 80 shrinks to 60, then 45, so the pull slows as it nears a hero who stands still.
  double nx = x + (h.x - x) / kPull, ny = y + (h.y - y) / kPull;
  if (body)
    body->set_position(nx, ny);
  else
    x = nx, y = ny;
}

void Pickup::on_contact(engine::Entity& other) {
  if (other.kind_name() != kind::o_Hero_v2 || serbest == 1) return;
  // Knocked loose: it flies on the way it was moving.
  double vx = x - xprevious, vy = y - yprevious;
  set_free();
  if (body) body->set_velocity(vx, vy);
}

void Pickup::touched_by(Hero& hero) {
  if (!info) return;
  if (info->role == Role::kStar) return pick_up_star(hero);
  if (info->role == Role::kCoin) return pick_up_coin(hero);
}

// A star is picked up: one more for the profile and the attempt, the sparkle, the sound.
void Pickup::pick_up_star(Hero& hero) {
  if (state().bonus_level > 0 || hero.died != 0) return;
  // A test flight of the level editor counts the star in the sector alone.
  if (!in_editor_test_play(game())) profile().Set_Stars(profile().Get_Stars() + 1);
  count_collected_star(rt());
  game().sound.play_sound(40 + rounded_pick(rt().random(), 3));
  state().staryeniden += 1;
  rt().create(kind::o_yildiz_alindi, x, y);
  destroy();
}

// A coin is picked up: one more for the profile and the sector's count, the HUD counter
// turns.
void Pickup::pick_up_coin(Hero& hero) {
  if (hero.died != 0) return;
  if (!in_editor_test_play(game())) profile().Set_Coin(profile().Get_Coin() + 1);
  state().oyunicicoin += 1;
  game().sound.play_sound(69 + rounded_pick(rt().random(), 3));
  if (engine::Entity* counter = rt().first(kind::o_hud_yildizlar)) counter->alarm[2] = 1;
  destroy();
}

void Pickup::on_draw(engine::Renderer& r) {
  if (star())
    if (const engine::Picture* glow = rt().sprites().find("spr_turbo_parlaklik"))
      r.draw_picture(*glow, 0, x, y, 3, 3, 0, kStarGlow, 0.5);
  draw_self(r);
}

void Pickup::dump_vars(nlohmann::json& vars) const {
  SectorObject::dump_vars(vars);
  vars["magnet"] = magnet;
}

void StarTaken::on_create() {
  sprite = kind::o_yildiz_alindi;
  depth = -10;
  image_speed = 0;
  image_index = 0;
  glow = 4;
  alarm[0] = 3;
  rt().create(kind::o_yildiz_part, x, y);
}

void StarTaken::on_timer(int index) {
  if (index != 0) return;
  image_index += 1;
  // With 5 frames it shows 0 to 3 and goes when it would reach 4.
  if (image_index >= frame_count() - 1) return destroy();
  alarm[0] = 3;
}

void StarTaken::on_draw(engine::Renderer& r) {
  // Shrinks per draw, not per step: from 4 it reaches 0 on the 27th draw.
  glow = std::max(0.0, glow - 0.15);
  if (const engine::Picture* p = rt().sprites().find("spr_turbo_parlaklik"))
    r.draw_picture(*p, 0, x + 2, y + 2, glow, glow, 0, kStarGlow, 0.5);
  if (const engine::Picture* p = rt().sprites().find(sprite))
    r.draw_picture(*p, static_cast<int>(image_index), x, y);
}

engine::ParticleStyle StarSparkle::style() {
  engine::ParticleStyle s;
  s.shape = engine::ParticleShape::Star;
  s.size_min = s.size_max = 0.5;
  s.size_change = 0.02;
  s.xscale = s.yscale = 0.4;
  s.alphas = {0, 1, 0};
  s.speed_min = 2;
  s.speed_max = 4;
  s.direction_min = 0;
  s.direction_max = 359;
  s.life_min = 20;
  s.life_max = 40;
  return s;
}

void StarSparkle::on_create() {
  visible = false;
  system_ = &rt().particles().create_system(-12);
  alarm[kBurst] = 3;
  // Bursts fall at 3, 8 and 13 frames; the end at 15 comes before a fourth at 18.
  alarm[kEnd] = 15;
}

void StarSparkle::on_timer(int index) {
  if (index == kEnd) return destroy();
  if (index != kBurst) return;
  static const engine::ParticleStyle kStyle = style();
  system_->burst(kStyle, x, y, 5, rt().random());
  alarm[kBurst] = 5;
}

}  // namespace game
