/*
 * Flies the player's rocket: held touches become impulses on a physics body, and without a touch
 * its speed decays. on_touch_held decides whether a touch may thrust, then pushes the body, starts
 * the flight picture and the loop sound, and feeds the exhaust. on_step applies the coasting loss
 * and lifts the drag; on_end_step then clears the thrust mark and slides the backdrop layers
 * against the motion. `died` gates thrust, coasting and the layer speeds, so a dead rocket only
 * plays out its death picture.
 */
#include "game/sector/hero.h"

#include "game/sector/game_init.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/sector/hero_skins.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/objects/kind_table.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

enum Timer { kCoast = 0, kBackdrop = 1, kHazards = 2 };

// The seven sector controls a touch may land on without thrusting the rocket.
constexpr const char* kControls[] = {"button_boost",      "button_magnet",     kind::o_minik_pref,
                                     kind::o_minik_music, kind::o_minik_retry, kind::o_minik_cik,
                                     kind::o_minik_ses};

bool regular_alt_layers(double sector) {
  return sector == 15 || sector == 35 || (sector >= 44 && sector <= 56);
}

}  // namespace

Hero* find_hero(engine::Runtime& rt) {
  return dynamic_cast<Hero*>(rt.first(kind::o_Hero_v2));
}

void Hero::on_create() {
  depth = -10;
  engine::BodyDef def;
  def.type = engine::BodyType::Dynamic;
  def.fixed_rotation = true;
  def.bullet = true;
  engine::ShapeDef shape;
  shape.form = engine::ShapeDef::Form::Circle;
  shape.radius = kHeroRadius;
  double metres = kHeroRadius / rt().physics().scale();
  // Density is mass over area in square metres, so the body weighs kHeroMass whatever the radius
  // or the physics scale.
  shape.density = kHeroMass / (engine::kPi * metres * metres);
  shape.friction = 0;
  def.shapes.push_back(shape);
  body = rt().physics().create_body(*this, def, x, y, 0);

  alarm[kBackdrop] = 2;
  image_speed = 0;
  rt().create(kind::o_Camera_Main, x, y);
  show(state().hero_select_idle, 0);

  engine::Backdrop& b = rt().backdrop();
  bool alt = state().bonus_level == 0 && regular_alt_layers(profile().Get_Hero_Current_Level());
  for (int i : {1, 2}) {
    engine::BackdropLayer& l = b.layer(i);
    l.visible = true;
    l.tile_x = l.tile_y = true;
    l.alpha = 1;
  }
  b.layer(1).picture = alt ? "s_backdrop_20" : "s_backdrop_03";
  b.layer(2).picture = alt ? "s_backdrop_21" : "s_backdrop_02";

  alarm[kHazards] = 5;
  died = 0;
  thrust_allowed = true;
  exhaust_puffs = 0;
  hit_world_side = Side::kNone;
  left_world = false;
  exhaust_.attach(rt().particles(), depth + 1);
}

// burn() can destroy a hero that is still thrusting, so the loop is stopped here too or it would
// play on without a rocket.
void Hero::on_destroy() {
  game().sound.stop_sound(kJetpackLoop);
}

// Returns the angle exactly as it was set, not one read back from the body: thrust() and
// side_of_rocket compare it for equality with 0, 90, 180 and 270.
double Hero::rotation() const {
  return rotation_kept_;
}

// Rotation grows clockwise and the picture angle the other way, hence the minus: 90 points the
// rocket right with image_angle -90.
void Hero::set_rotation(double degrees) {
  rotation_kept_ = degrees;
  if (body) body->set_rotation(degrees);
  image_angle = -degrees;
}

engine::Vec2 Hero::velocity() const {
  return body ? body->velocity() : engine::Vec2{};
}

void Hero::set_velocity(double vx, double vy) {
  if (body) body->set_velocity(vx, vy);
}

engine::Vec2 Hero::position() const {
  return body ? body->position() : engine::Vec2{x, y};
}

// Writes the body and the entity's own x and y together, so position() and code that reads x and y
// agree at once.
void Hero::move_to(double px, double py) {
  if (body) body->set_position(px, py);
  x = px;
  y = py;
}

// The animation restarts only when the picture changes, so repeated calls with the same one just
// set the speed.
void Hero::show(const std::string& picture, double speed) {
  if (sprite != picture) {
    sprite = picture;
    image_index = 0;
  }
  image_speed = speed;
}

void Hero::on_touch_pressed(const engine::Touch&) {
  thrust_allowed = true;
}

// Looks through all entities under the touch, so a control counts even when something else lies
// over it.
bool Hero::on_control(const engine::Touch& t) const {
  for (engine::Entity* e : rt().at_point(t.screen_x, t.screen_y, true))
    for (const char* name : kControls)
      if (e->kind_name() == name) return true;
  return false;
}

void Hero::on_touch_held(const engine::Touch& t) {
  if (died != 0 || !thrust_allowed) return;
  GameState& st = state();
  // 54 picks one of the sounds 54 to 56, 57 one of 57 to 59, and the reset to 0 makes it play
  // once. This comes before the position checks, so a touch on a control sets it off too.
  if (st.son_ses_ne_olsun == 54 || st.son_ses_ne_olsun == 57) {
    game().sound.play_sound(static_cast<int>(st.son_ses_ne_olsun) + rounded_pick(rt().random(), 3));
    st.son_ses_ne_olsun = 0;
  }
  if (t.screen_y <= 100 || st.hudmenu == 1) return;
  bool control = on_control(t);
  if (!control) {
    double factor = st.sec_hizlanma == 1 ? 3 : 2;
    bool turbo = rt().physics().overlaps(*this, [](const engine::Entity& e) {
      const KindInfo* info = find_kind(e.kind_name());
      return info && info->role == Role::kTurboStation;
    });
    // Replaces the 3 as well as the 2. On a mass of 8, an impulse of 20 adds 2.5 units per frame.
    if (turbo) factor = 20;
    thrust(factor);
    if (sprite != st.hero_select_go1) {
      show(st.hero_select_go1, 0.1);
      game().sound.play_sound_once(kJetpackLoopId);
    }
    // Re-armed by each thrusting frame, so it runs out only 10 frames after the last one; a
    // shorter gap between touches keeps the flame picture and the loop going.
    alarm[kCoast] = 10;
    emit_exhaust();
  }
}

// Up is negative y. A rotation off the four ways gives a zero impulse, yet the drag still applies.
void Hero::thrust(double factor) {
  double r = rotation();
  double ix = 0, iy = 0;
  if (r == 0) iy = -factor;
  if (r == 90) ix = factor;
  if (r == 180) iy = factor;
  if (r == 270) ix = -factor;
  if (body) {
    body->set_linear_damping(kThrustDrag);
    body->apply_impulse(ix, iy);
  }
  thrusted_ = true;
}

void Hero::emit_exhaust() {
  double r = rotation();
  engine::Vec2 p = position();
  // Behind the rocket: the nozzle's flame, and 45 units back the smoke.
  double bx = 0, by = 0, away = 270;
  if (r == 0) by = 1;
  if (r == 90) bx = -1, away = 180;
  if (r == 180) by = -1, away = 90;
  if (r == 270) bx = 1, away = 0;
  // A turn, or thrust after coasting, starts a new smoke trail.
  if (r != last_exhaust_rotation_ || rt().frame() != last_exhaust_frame_ + 1)
    exhaust_.break_trail();
  last_exhaust_rotation_ = r;
  last_exhaust_frame_ = rt().frame();
  // The first flame needs the fuel's style before it is emitted; later the style is taken again
  // only with each trail puff.
  if (!exhaust_set_) {
    RocketParticle(game(), exhaust_, profile().Get_Hero_Fuel_Type(), "b", r);
    exhaust_set_ = true;
  }
  exhaust_.emit_flame(p.x + bx * 30, p.y + by * 30, away, rt().random());
  if (++exhaust_puffs <= 3) return;
  RocketParticle(game(), exhaust_, profile().Get_Hero_Fuel_Type(), "b", r);
  exhaust_.emit_trail(p.x + bx * 45, p.y + by * 45, away, rt().random());
  exhaust_puffs = 0;
}

void Hero::on_timer(int index) {
  switch (index) {
    case kCoast:
      // The alarm may still be pending from thrust just before a crash; without this check it
      // would replace the death picture.
      if (died == 0) {
        show(state().hero_select_go2, 0.4);
        game().sound.stop_sound(kJetpackLoop);
      }
      break;
    case kBackdrop:
      placing_ = true;
      break;
    case kHazards:
      alarm[kHazards] = 5;
      hazard_checks();
      break;
    default:
      break;
  }
}

void Hero::on_step() {
  if (died == 1) {
    game().sound.stop_sound(kJetpackLoop);
  } else if (!rt().touch_held()) {
    // The 0.96 brakes far harder: after 60 frames about 9 % of the speed is left, against 55 %
    // with 0.99.
    double k = state().sec_hizlanma == 1 ? 0.96 : 0.99;
    engine::Vec2 v = velocity();
    set_velocity(v.x * k, v.y * k);
  }
  engine::Vec2 v = velocity();
  if (v.x > -1 && v.x < 1 && v.y > -1 && v.y < 1 && died == 0) image_speed = 0.7;
  if (sprite == "sp_Hero13_die2") image_speed = 0.08;
  // Drag only while thrust is applied: a coasting rocket keeps 0.99 per frame.
  if (!thrusted_ && body) body->set_linear_damping(0);
}

void Hero::on_end_step() {
  // Cleared only after on_step has read it; clearing it sooner would lift the drag during thrust.
  thrusted_ = false;
  image_angle = -rotation();
  if (placing_ && !left_world) place_backdrop();
  if (state().hudmenu == 0 && died == 0) {
    engine::Vec2 v = velocity();
    engine::Backdrop& b = rt().backdrop();
    // At v.x = 8 layer 1 slides by -0.8 and layer 2 by -2, which makes layer 2 look nearer.
    b.layer(1).hspeed = -v.x / 10;
    b.layer(1).vspeed = -v.y / 10;
    b.layer(2).hspeed = -v.x / 4;
    b.layer(2).vspeed = -v.y / 4;
  }
}

void Hero::place_backdrop() {
  double W = rt().room_width(), H = rt().room_height();
  engine::Vec2 p = position();
  // At x = 480 in a room 1920 wide the share is 0.25; a room without size gives 0 instead of a
  // division by zero.
  if (auto* init = dynamic_cast<GameInit*>(rt().first(kind::o_game_init)))
    init->set_backdrop_share(W > 0 ? p.x / W : 0, H > 0 ? p.y / H : 0);
}

void Hero::on_outside_world() {
  left_world = true;
}

void Hero::on_animation_end() {
  if (died == 1) {
    int n = frame_count();
    // Holds the last frame: 7 of 8, as frames count from 0.
    image_index = n > 0 ? n - 1 : 0;
    image_speed = 0;
  }
}

void Hero::on_draw(engine::Renderer& r) {
  const engine::Picture* p = sprite.empty() ? nullptr : rt().sprites().find(sprite);
  if (!p) return;
  // hero_pictures gives the right side the same picture as the left, so a death on the right is
  // drawn flipped.
  bool mirrored = died == 1 && rocket_side == Side::kRight;
  r.draw_picture(*p, static_cast<int>(std::floor(image_index)), x, y,
                 mirrored ? -image_xscale : image_xscale, image_yscale, image_angle, image_blend,
                 image_alpha);
}

void Hero::dump_vars(nlohmann::json& vars) const {
  vars["died"] = died;
  vars["gitizin"] = thrust_allowed ? 1 : 0;
  vars["say"] = exhaust_puffs;
  vars["nereden_carpti"] = std::string(side_name(hit_world_side));
  vars["disarida"] = left_world ? 1 : 0;
  vars["rotation"] = rotation();
  engine::Vec2 v = velocity();
  vars["vx"] = v.x;
  vars["vy"] = v.y;
  vars["sprite"] = sprite;
}

}  // namespace game
