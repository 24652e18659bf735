#include "game/ui/armed_button.h"

#include <nlohmann/json.hpp>

namespace game {

void ArmedButton::rest_at(double rx, double ry) {
  rest_x_ = rx;
  rest_y_ = ry;
  rest_known_ = true;
  x = rx + (armed_ ? button.press_dx : 0);
  y = ry + (armed_ ? button.press_dy : 0);
}

void ArmedButton::set_armed(bool armed) {
  if (armed == armed_) return;
  if (!rest_known_) rest_at(x, y);
  armed_ = armed;
  if (button.pressed_frame) image_index = armed ? 1 : 0;
  if (button.press_dx != 0 || button.press_dy != 0) {
    x = rest_x_ + (armed ? button.press_dx : 0);
    y = rest_y_ + (armed ? button.press_dy : 0);
  }
  on_armed_changed();
}

void ArmedButton::disarm() { set_armed(false); }

// A touch that begins anywhere must not find the button still armed from an earlier touch
// that slid away; on_pressed runs after this when the new touch lands on the button.
void ArmedButton::on_touch_pressed(const engine::Touch&) { set_armed(false); }

void ArmedButton::on_pressed(const engine::Touch&) {
  if (!may_arm()) return;
  set_armed(true);
}

void ArmedButton::on_leave(const engine::Touch&) {
  if (!button.keep_armed_on_leave) set_armed(false);
}

void ArmedButton::on_released(const engine::Touch&) {
  bool was = armed_;
  set_armed(false);
  if (was && may_arm()) {
    act();
  } else if (!was) {
    released_unarmed();
  }
}

void ArmedButton::dump_vars(nlohmann::json& vars) const { vars["armed"] = armed_; }

}  // namespace game
