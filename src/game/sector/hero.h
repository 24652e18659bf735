#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/sector/rocket_particle.h"
#include "game/sector/sector_content.h"

namespace game {

class SectorObject;

// How the rocket flies. Level design on the 64-unit grid depends on these figures, measured
// by tests/game/sector/hero_flight_test.cpp:
//   - the body is a 22-unit circle of mass 8 (an impulse of 2 per frame of thrust adds
//     0.25 units per frame); while thrust is applied the body feels a drag of 1.0 per second,
//     so the speed tends to 15 units per frame;
//   - from rest, one second (60 frames) of thrust gives 9.4 units per frame and covers
//     about 330 units;
//   - released, the rocket keeps 0.99 of its speed per frame: 37 % after 100 frames, and
//     coasts about 930 units from 9.4 units per frame before it is all but still;
//   - on a turbo station the impulse is 20: the rocket leaves the station at about 16.
inline constexpr double kHeroRadius = 22;
inline constexpr double kHeroMass = 8;
inline constexpr double kThrustDrag = 1.0;

// The thrust loop: started by its catalogue id, stopped by name.
inline constexpr int kJetpackLoopId = 84;
inline constexpr const char* kJetpackLoop = "snd_jetpack_loop";

// A side of the rocket or of the world, clockwise from the top.
enum class Side : int { kNone = -1, kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };
// The names the state dump gives the sides: "UST", "SAG", "ALT", "SOL"; "" for none.
std::string_view side_name(Side side);

// The hero `o_Hero_v2`: the player's rocket. It points up, right, down or left and flies
// only the way it points; a held touch pushes it, a released one lets it coast.
class Hero : public SectorEntity {
 public:
  // The hero's own variables.
  int died = 0;
  // A held touch thrusts; a station catch stops it until the next touch.
  bool thrust_allowed = true;
  // Flame puffs since the last trail puff: every fourth frame of thrust leaves a trail.
  int exhaust_puffs = 0;
  // The world side of the fatal contact.
  Side hit_world_side = Side::kNone;
  // The rocket has left the world: the backdrop stops following it.
  bool left_world = false;
  // The rocket side of the fatal contact (kTop the nose, kBottom the tail; kNone counts as
  // the nose).
  Side rocket_side = Side::kNone;
  // The death picture shown (empty while alive).
  std::string death_picture;

  void on_create() override;
  void on_destroy() override;
  void on_timer(int index) override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_touch_held(const engine::Touch& t) override;
  void on_step() override;
  void on_end_step() override;
  void on_contact(engine::Entity& other) override;
  void on_outside_world() override;
  void on_animation_end() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  double rotation() const;
  void set_rotation(double degrees);
  engine::Vec2 velocity() const;
  void set_velocity(double vx, double vy);
  engine::Vec2 position() const;
  void move_to(double px, double py);
  // Shows a picture of the skin at an animation speed, from its first frame when it changes.
  void show(const std::string& picture, double speed);

  // What the hero does itself when a touched entity says so (hero_contacts.cpp): crashing
  // into an obstacle (ice breaks and slows it instead), touching a hazard.
  void crash_into(SectorObject& obstacle);
  void hit_sensor(SectorObject& sensor);
  // Hazard and mine deaths: ash, the shaking shake, and the hero is removed.
  void burn();
  void hazard_checks();

 private:
  void thrust(double factor);
  void emit_exhaust();
  void place_backdrop();
  void explosion_overlays(const std::string& mode, double ox, double oy);
  bool on_control(const engine::Touch& t) const;

  ExhaustEmitter exhaust_;
  bool exhaust_set_ = false;  // the emitter has taken the fuel's style
  double last_exhaust_rotation_ = -1;
  std::int64_t last_exhaust_frame_ = -2;
  bool thrusted_ = false;  // thrust was applied this frame
  bool placing_ = false;   // the backdrop placement runs (from the second frame)
  double rotation_kept_ = 0;
};

// The hero of the screen, if there is one.
Hero* find_hero(engine::Runtime& rt);

// The side of the rocket that a world side is for a rocket turned by `rotation`; kNone
// for a rotation off the four ways or no side.
Side side_of_rocket(Side world_side, double rotation);
}  // namespace game
