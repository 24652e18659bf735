/*
 * Animates the menu's playthings: drifting meteors that can be thrown, a station that spins when
 * pressed, a globe turned by dragging, and a slowly rotating ring. Presses on the first three are
 * ignored while a services view is open. A meteor's grab runs through three handlers: on_pressed
 * stores the offset, on_step follows the pointer, and on_end_step turns the release into a throw.
 * The meteors also share tastasustune, through which they detect that all of them touch.
 */
#include "game/frame/menu_decor.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/frame/frame_kinds.h"
#include "game/frame/pressed_button.h"
#include "game/game.h"

namespace game {

namespace {

constexpr double kMeteorFriction = 0.5;

class MenuMeteor final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_menu_goktasi;
    image_speed = 0;
    hspeed = vspeed = 0;
    friction = kMeteorFriction;
    depth = 20;
  }

  // Looks 0 and 1 drift at 1 unit per frame, look 2 at half that.
  void set_look(int look) {
    look_ = look;
    image_index = look;
  }

  void on_pressed(const engine::Touch& t) override {
    if (services_view_open(rt())) return;
    grabbed_ = true;
    hspeed = vspeed = 0;
    // Keeping the offset stops the meteor from jumping its origin to the pointer when it is
    // grabbed.
    off_x_ = t.x - x;
    off_y_ = t.y - y;
  }

  void on_step() override {
    GameState& s = state();
    if (s.tastasustune == 3 && !posted_) {
      posted_ = true;
      game().post_achievement("achievementThreeMeteors");
    }
    if (grabbed_) {
      engine::Touch t = rt().touch();
      x = t.x - off_x_;
      y = t.y - off_y_;
      friction = 0;
    } else {
      x -= look_ == 2 ? 0.5 : 1;
      // Drift continues after a throw, so a meteor that left by another edge also ends up here and
      // returns at its set-up height.
      if (x < -120) {
        x = 700;
        y = ystart;
      }
      friction = kMeteorFriction;
    }
    bool touching = false;
    engine::Rect mine = bounds();
    for (engine::Entity* other : rt().all(kind::o_menu_goktasi))
      if (other != this && mine.overlaps(other->bounds())) touching = true;
    // Each meteor adds one or resets the count in its own step. With the menu's three, all
    // touching gives 1, 2, 3 and the next step posts the achievement; if only two touch, the
    // third's reset keeps the count below 3.
    s.tastasustune = touching ? s.tastasustune + 1 : 0;
  }

  void on_end_step() override {
    if (!grabbed_) return;
    // on_step has already moved the meteor to the pointer, so this difference is the pointer's
    // travel in the frame.
    double dx = x - xprevious, dy = y - yprevious;
    if (rt().touch_held()) {
      last_dx_ = dx;
      last_dy_ = dy;
      return;
    }
    grabbed_ = false;
    // A release carries the flick of its own frame, or of the frame just before when the
    // pointer stopped as it let go.
    if (dx == 0 && dy == 0) {
      dx = last_dx_;
      dy = last_dy_;
    }
    double dist = std::hypot(dx, dy);
    if (dist == 0) return;
    // A last movement of (6, 8) has length 10 and gives speed 5, so hspeed 3 and vspeed 4, unless
    // kMeteorThrowCap is lower.
    double speed = std::min(dist / 2, kMeteorThrowCap);
    hspeed = dx / dist * speed;
    vspeed = dy / dist * speed;
  }

  void dump_vars(nlohmann::json& vars) const override {
    vars["look"] = look_;
    vars["grabbed"] = grabbed_;
    vars["speed"] = speed();
  }

 private:
  int look_ = 0;
  bool grabbed_ = false;
  bool posted_ = false;
  double off_x_ = 0, off_y_ = 0;
  double last_dx_ = 0, last_dy_ = 0;
};

class SpaceStation final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_menu_spacestation;
    image_speed = 0.1;
    depth = 30;
  }
  void on_step() override {
    image_angle += spin_;
    if (spin_ > 0) spin_ -= 0.125;
    // A press at rest gives one full turn: the spin falls from 10 by 0.125 a step, the angle
    // reaches 361.125 on step 54, and both return to zero.
    if (image_angle > 359) {
      spin_ = 0;
      image_angle = 0;
    }
  }
  void on_pressed(const engine::Touch&) override {
    if (services_view_open(rt())) return;
    spin_ = 10;
    game().post_achievement("achievementSatelliteRollOver");
  }
  void dump_vars(nlohmann::json& vars) const override { vars["spin"] = spin_; }

 private:
  double spin_ = 0;
};

class Globe final : public GameEntity {
 public:
  static constexpr double kIdleSpeed = 0.2;

  void on_create() override {
    sprite = kind::o_menu_dunya;
    image_speed = kIdleSpeed;
    depth = 30;
  }
  void on_pressed(const engine::Touch& t) override {
    if (services_view_open(rt())) return;
    from_x_ = t.x;
    dragging_ = true;
  }
  // If one touch triggers both handlers, this one must run before on_pressed, or it would cancel
  // the drag just begun.
  void on_touch_pressed(const engine::Touch&) override { dragging_ = false; }
  void on_held(const engine::Touch& t) override { drag(t); }
  void on_released(const engine::Touch& t) override {
    drag(t);
    dragging_ = false;
  }
  void on_step() override {
    if (image_speed == 0)
      ++still_;
    else
      still_ = 0;
    // The slowing below stops near 0.05 in either direction, so it never brings the globe to rest.
    // Only a drag back to its starting point gives exactly 0, and after more than 120 such steps
    // the globe starts again.
    if (still_ > 120) image_speed = kIdleSpeed;
    if (image_speed > 0.05)
      image_speed -= 0.01;
    else if (image_speed < -0.05)
      image_speed += 0.01;
    if (image_speed < 0) game().post_achievement("achievementReversePlease");
  }
  void dump_vars(nlohmann::json& vars) const override {
    vars["image_speed"] = image_speed;
    vars["still"] = still_;
  }

 private:
  void drag(const engine::Touch& t) {
    if (!dragging_) return;
    // Speed follows the distance from the press point, not the latest movement: 60 units right
    // give 15 / 150 = 0.1, and left turns it backwards. The limit of one third is reached at 200
    // units.
    image_speed = std::clamp((t.x - from_x_) / 4, -50.0, 50.0) / 150;
  }
  double from_x_ = 0;
  bool dragging_ = false;
  int still_ = 0;
};

class MeteorRing final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_donen_goktaslari;
    image_speed = 0;
    touchable = false;
    depth = 40;
  }
  // A full turn takes 7200 steps.
  void on_step() override { image_angle -= 0.05; }
};

}  // namespace

// An entity that is not a MenuMeteor is left unchanged.
void set_meteor_look(engine::Entity& meteor, int look) {
  if (auto* m = dynamic_cast<MenuMeteor*>(&meteor)) m->set_look(look);
}

void register_menu_decor(engine::KindRegistry& kinds) {
  kinds.add<MenuMeteor>(kind::o_menu_goktasi);
  kinds.add<SpaceStation>(kind::o_menu_spacestation);
  kinds.add<Globe>(kind::o_menu_dunya);
  kinds.add<MeteorRing>(kind::o_donen_goktaslari);
}

}  // namespace game
