/*
 * Drives the timed hazards and the laser from their current animation frame. Each hum alarm sets
 * itself again when it fires, so the sound code keeps getting fresh frames and distances. The
 * laser uses the frame as its state: at frame 0 on_step fills the charge, a full charge starts the
 * animation, and on_animation_end brings it back to 0.
 */
#include "game/sector/objects/hazards.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/sector/hero.h"
#include "game/sector/objects/object_kinds.h"

namespace game {

namespace {

enum Timer { kSound = 0 };

// At 0.3 a step the charge passes 32 on step 107: 106 steps give 31.8, 107 give 32.1.
constexpr double kLaserChargeFull = 32;
constexpr double kLaserChargeRate = 0.3;
constexpr int kLaserBeamFrames = 8;

// Plays a hazard's sound when it shows `at_frame` and the hero is within `range`, louder
// the nearer it is.
void hum(SectorObject& o, int id, double range, double at_frame) {
  double d = distance_to_hero(o.rt(), o);
  // A negative distance means there is no hero, so it must not reach the sound code as a very near
  // one.
  if (d < 0) return;
  o.game().sound.play_hazard_sound(id, range, at_frame, o.image_index, d);
}

}  // namespace

// On an axis where the boxes overlap both differences are negative and the gap counts as 0. Gaps
// of 30 across and 40 down give 50.
double distance_to_hero(engine::Runtime& rt, const engine::Entity& e) {
  Hero* hero = find_hero(rt);
  if (!hero) return -1;
  engine::Rect a = e.bounds(), b = hero->bounds();
  double dx = std::max({0.0, a.left - b.right, b.left - a.right});
  double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  return std::hypot(dx, dy);
}

void TimedHazard::on_create() {
  SectorObject::on_create();
  const std::string& k = kind_name();
  if (k == kind::o_100) {
    image_speed = 15.0 / 60.0;
    alarm[kSound] = 1;
  } else if (k == kind::o_102) {
    image_speed = 12.0 / 60.0;
    alarm[kSound] = 5;
  } else {
    image_speed = 0.3;  // o_122
  }
}

void TimedHazard::on_timer(int index) {
  if (index != kSound) return;
  if (kind_name() == kind::o_100) {
    alarm[kSound] = 1;
    hum(*this, 22, 400, 0);
  } else {
    // on_create starts no alarm for o_122, so this branch serves o_102.
    alarm[kSound] = 5;
    hum(*this, 23, 800, 0);
  }
}

void Laser::on_create() {
  SectorObject::on_create();
  image_index = 0;
  image_speed = 0;
  alarm[kSound] = 1;
}

void Laser::apply_record(const ObjectRecord& r) {
  SectorObject::apply_record(r);
  // Must follow the base call, which has just set the record's rotation on both body and picture.
  set_rotation(0);
}

void Laser::on_timer(int index) {
  if (index != kSound) return;
  alarm[kSound] = 1;
  hum(*this, 25, 400, 0);
  hum(*this, 46, 400, 5);
}

void Laser::on_step() {
  SectorObject::on_step();
  double f = image_index;
  if (f == 0) {
    sv += kLaserChargeRate;
    if (sv > kLaserChargeFull) {
      sv = 0;
      image_speed = 12.0 / 60.0;
    }
  } else if (f >= 5 && f <= 13) {
    sv2 += 1;
    // Nine beam pictures in a loop: 8 becomes 9, which is over the limit, and goes back to 0.
    if (sv2 > kLaserBeamFrames) sv2 = 0;
  }
}

void Laser::on_end_step() {
  // The pictures lie to the right of the laser: it never turns.
  image_angle = 0;
}

void Laser::on_animation_end() {
  // Exactly 0 is what on_step and on_draw test for charging; any other value would leave the laser
  // uncharged.
  image_index = 0;
  image_speed = 0;
}

void Laser::on_draw(engine::Renderer& r) {
  draw_self(r);
  engine::SpriteBank& bank = rt().sprites();
  if (image_index == 0) {
    int f = static_cast<int>(std::floor(sv));
    if (const engine::Picture* p = bank.find("s_y_en2_3")) r.draw_picture(*p, f, x + 64, y);
    if (const engine::Picture* p = bank.find("s_y_en2_4")) r.draw_picture(*p, f, x + 15, y);
  } else if (image_index >= 5 && image_index <= 13) {
    if (const engine::Picture* p = bank.find("s_y_en2_2"))
      r.draw_picture(*p, static_cast<int>(sv2), x + 145, y);
  }
}

void Laser::on_destroy() {
  for (const char* s : {"snd_laser_loop_01", "snd_laser_fire_01", "snd_laser_ready_01"})
    game().sound.stop_sound(s);
}

void Laser::dump_vars(nlohmann::json& vars) const {
  SectorObject::dump_vars(vars);
  vars["sv"] = sv;
  vars["sv2"] = sv2;
}

}  // namespace game
