#include "game/ui/armed_button.h"

#include <nlohmann/json.hpp>

namespace game {

void ArmedButton::rest_at(double rx, double ry) {
  rest_x_ = rx;
  rest_y_ = ry;
  rest_known_ = true;
  x = rx + (pressed_ ? button.press_dx : 0);
  y = ry + (pressed_ ? button.press_dy : 0);
}

void ArmedButton::set_state(bool armed, bool pressed) {
  if (armed == armed_ && pressed == pressed_) return;
  if (!rest_known_) rest_at(x, y);
  bool look = pressed != pressed_;
  armed_ = armed;
  pressed_ = pressed;
  if (look && button.pressed_frame) image_index = pressed ? 1 : 0;
  if (look && (button.press_dx != 0 || button.press_dy != 0)) {
    x = rest_x_ + (pressed ? button.press_dx : 0);
    y = rest_y_ + (pressed ? button.press_dy : 0);
  }
  on_armed_changed();
}

void ArmedButton::disarm() {
  set_state(false, false);
}

// A touch that begins anywhere must not find the button still armed from an earlier touch
// that slid away; on_pressed runs after this when the new touch lands on the button.
void ArmedButton::on_touch_pressed(const engine::Touch&) {
  disarm();
}

void ArmedButton::on_pressed(const engine::Touch&) {
  if (!may_arm()) return;
  set_state(true, true);
}

void ArmedButton::on_leave(const engine::Touch&) {
  set_state(button.keep_armed_on_leave && armed_, false);
}

void ArmedButton::on_released(const engine::Touch&) {
  bool was = armed_;
  disarm();
  if (was) {
    if (may_arm()) act();
  } else {
    released_unarmed();
  }
}

void ArmedButton::dump_vars(nlohmann::json& vars) const {
  vars["armed"] = armed_;
}

}  // namespace game
