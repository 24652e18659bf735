/*
 * Steers the hero through stations, turn arrows and boosters, and draws these objects with their
 * glow and the spark of a turbo station. A contact arrives in touched_by, which picks by family
 * between stopping the hero on the spot and sending it on in a new direction. Both paths write to
 * the shared game state, and both ignore a hero whose died is not 0. The direction can depend on
 * the animation frame, so the picture showing at the moment of contact decides where a rotating
 * arrow sends the hero.
 */
#include "game/sector/objects/steering.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/particles.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/game.h"
#include "game/sector/hero.h"
#include "game/sector/hero_skins.h"
#include "game/sector/sector_kinds.h"
#include "game/sector/snapshot.h"

namespace game {

namespace {
constexpr engine::Colour kGlow{255, 32, 76};
constexpr int kExtrusion = 6;
}  // namespace

void SteeringObject::on_create() {
  SectorObject::on_create();
  if (!info) return;
  if (info->role == Role::kRotatingTurnArrow) image_speed = 0.2;
  if (info->role == Role::kTurboStation) {
    engine::Entity* spark = rt().create(kind::o_elektrik_kontak, x, y);
    if (spark && (info->direction == 90.0 || info->direction == 270.0)) spark->image_angle = 90;
    image_blend = {255, 0, 0};
  }
}

void SteeringObject::touched_by(Hero& hero) {
  if (!info) return;
  switch (info->family) {
    case Family::kSpaceStation:
      return catch_hero(hero);
    case Family::kDonusler:
      return fling(hero, 1);
    case Family::kDonusler2:
      return fling(hero, 2);
    default:
      return SectorObject::touched_by(hero);
  }
}

// A station catches the rocket: it stops on the station's centre, turned the way the
// station points, with the turn picture; thrust stops until the next touch, and the
// snapshot a continue starts from is taken.
void SteeringObject::catch_hero(Hero& hero) {
  if (hero.died != 0) return;
  GameState& st = state();
  hero.thrust_allowed = false;
  int caught = 16 + rounded_pick(rt().random(), 5);
  game().sound.play_sound(caught);
  game().sound.fade_sound(caught);
  st.son_ss_x = x;
  st.son_ss_y = y;
  hero.move_to(x, y);
  // Tests that a direction exists, not its value, so a station pointing up (0) still turns the
  // hero.
  if (info && info->direction) hero.set_rotation(*info->direction);
  int set = info ? info->catch_sound : 54;
  st.son_ses_ne_olsun = set;
  hero.show(st.hero_select_rot, hero.image_speed);
  game().sound.play_sound(set);
  game().sound.fade_sound(set);
  take_snapshot(rt());
  hero.set_velocity(0, 0);
  hero.alarm[0] = -1;
  game().sound.stop_sound(kJetpackLoop);
  rt().particles().smoke_puff(hero.x, hero.y, 2, engine::kWhite);
}

// An arrow (`factor` 1) or a booster (2) turns the rocket its way at its speed times the
// factor, from the arrow's centre, and is used up.
void SteeringObject::fling(Hero& hero, double factor) {
  if (hero.died != 0) return;
  engine::Vec2 v = hero.velocity();
  // One axis gives the speed: x if it is not zero, otherwise y. A hero rising at (0, -6) that
  // meets a booster pointing to 90 has shiz -6 and speed 12, and leaves at (12, 0).
  double shiz = v.x != 0 ? v.x : v.y;
  state().shiz = shiz;
  double speed = std::fabs(shiz) * factor;
  std::optional<double> dir = steering_direction_now(*this);
  // Without a direction the hero keeps its rotation and velocity, but is still moved to the centre
  // and the object is still used up.
  if (dir) {
    hero.set_rotation(*dir);
    if (*dir == 0) hero.set_velocity(0, -speed);
    if (*dir == 90) hero.set_velocity(speed, 0);
    if (*dir == 180) hero.set_velocity(0, speed);
    if (*dir == 270) hero.set_velocity(-speed, 0);
  }
  hero.move_to(x, y);
  destroy();
}

void SteeringObject::on_draw(engine::Renderer& r) {
  if (!info) return draw_self(r);
  const engine::Picture* glow = rt().sprites().find("spr_turbo_parlaklik");
  // Rounded, so frame 3 of the glow covers an image_index from 2.5 up to 3.5.
  double f = std::round(image_index);
  if (info->fake3d) Fake3D(r, *this);
  if (glow && info->role == Role::kTurboStation && (f == 3 || f == 15))
    r.draw_picture(*glow, 0, x + info->glow_dx, y + info->glow_dy, 1.6, 1.6, 0, kGlow, 0.1);
  if (glow && info->role == Role::kBooster && (f == 1 || f == 8 || f == 14)) {
    double gx = x, gy = y;
    // The glow travels the way the booster points. Pointing up, it sits at y + 27 on frame 1, y +
    // 6 on frame 8 and y - 12 on frame 14.
    if (info->direction == 0.0) gy = y + 30 - 3 * f;
    if (info->direction == 180.0) gy = y - 30 + 3 * f;
    if (info->direction == 90.0) gx = x - 30 + 3 * f;
    if (info->direction == 270.0) gx = x + 30 - 3 * f;
    r.draw_picture(*glow, 0, gx, gy, 3, 3, 0, kGlow, 0.2);
  }
  draw_self(r);
}

void ElectricContact::on_create() {
  sprite = kind::o_elektrik_kontak;
  image_xscale = 0.7;
  image_yscale = 0.6;
  depth = -1;
  idle = 50000;
  // The starting idle is only a long placeholder: this alarm soon replaces it with a random wait.
  alarm[0] = 1;
}

void ElectricContact::on_timer(int index) {
  if (index != 0) return;
  image_speed = 0;
  idle = rt().random().range(10, 210);
}

void ElectricContact::on_step() {
  idle -= 1;
  if (idle < 0) {
    // Large enough that the countdown cannot run out again before the alarm, 48 frames later,
    // stops the animation and draws a new wait.
    idle = 5000;
    image_index = 1;
    image_speed = 12.0 / 60.0;
    alarm[0] = 48;
  }
}

void ElectricContact::dump_vars(nlohmann::json& vars) const {
  vars["idle"] = idle;
}

void Fake3D(engine::Renderer& r, const engine::Entity& e) {
  const engine::Picture* p = e.sprite.empty() ? nullptr : e.rt().sprites().find(e.sprite);
  if (!p) return;
  int frame = static_cast<int>(std::floor(e.image_index));
  // Drawn from the farthest copy to the nearest, so nearer ones cover it: from offset (4.8, 6) in
  // colour (40, 40, 60) to offset (0.8, 1) in (80, 80, 100).
  for (int i = kExtrusion; i >= 1; --i) {
    auto k = static_cast<std::uint8_t>(40 + 8 * (kExtrusion - i));
    r.draw_picture(*p, frame, e.x + i * 0.8, e.y + i, e.image_xscale, e.image_yscale, e.image_angle,
                   engine::Colour{k, k, static_cast<std::uint8_t>(k + 20)}, e.image_alpha);
  }
}

std::optional<double> steering_direction_now(const SectorObject& o) {
  if (!o.info || !o.info->direction) return std::nullopt;
  if (!o.info->second_direction) return o.info->direction;
  return o.image_index <= kRotatingArrowLastFirstFrame ? o.info->direction
                                                       : o.info->second_direction;
}

}  // namespace game
