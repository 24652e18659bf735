#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/game.h"

namespace game {

// The one button rule of the game: a press on the button arms it, a new touch anywhere
// disarms it, sliding off it disarms it (unless the kind keeps it armed), and a release on
// the armed button acts. Every button of every screen derives from this.
//
// Two flags: armed (the touch began on the button and may still act) and pressed (armed
// and the finger is still on it). The pressed look (frame 1, the press offset) follows
// pressed, so a button that stays armed when the finger slides off still looks released
// until the finger comes back and lets go on it.
//
// Kinds say what differs through the options and the hooks:
//  - may_arm(): false while the button cannot be used (a view covers it, it is dimmed,
//    the game is paused ...); a press then neither arms nor shows the pressed look, and a
//    release on a button armed before it became unusable does nothing;
//  - act(): what a release on the armed button does;
//  - released_unarmed(): a release on the button that was not armed (most kinds: nothing;
//    a few act on any release that lands on them); it runs whatever may_arm() says, so a
//    kind that uses it checks for itself;
//  - on_armed_changed(): runs whenever armed or pressed changes, so the look can follow
//    (a sprite, a frame that also means something else ...).
class ArmedButton : public GameEntity {
 public:
  struct Options {
    // Sliding off keeps the button armed, so a release back on it still acts.
    bool keep_armed_on_leave = false;
    // Pressed, the picture shows frame 1 (frame 0 otherwise); off for kinds whose frame
    // means something else (a state, owned, unavailable).
    bool pressed_frame = false;
    // Pressed, the button moves by this much from where it rests (1 left, 1 down is the
    // menu's moving look).
    double press_dx = 0, press_dy = 0;
  };

  void on_touch_pressed(const engine::Touch& t) override;
  void on_pressed(const engine::Touch& t) override;
  void on_leave(const engine::Touch& t) override;
  void on_released(const engine::Touch& t) override;
  void dump_vars(nlohmann::json& vars) const override;

  bool armed() const { return armed_; }
  // Whether a press would arm it now (keyboard focus passes over buttons that would not).
  bool usable() const { return may_arm(); }
  // Whether keyboard focus stops on it; by default wherever a press would arm it.
  virtual bool focusable() const { return usable(); }
  bool pressed() const { return pressed_; }
  // Where the button rests; the press offset is applied from here.
  void rest_at(double rx, double ry);
  double rest_x() const { return rest_x_; }
  double rest_y() const { return rest_y_; }
  // Drops the armed flag (and the pressed look) without acting.
  void disarm();

 protected:
  virtual bool may_arm() const { return true; }
  virtual void act() {}
  virtual void released_unarmed() {}
  virtual void on_armed_changed() {}

  Options button;

 private:
  void set_state(bool armed, bool pressed);
  bool armed_ = false;
  bool pressed_ = false;
  bool rest_known_ = false;
  double rest_x_ = 0, rest_y_ = 0;
};

}  // namespace game
