/*
 * Tells a tap on a map node from a drag by comparing the display rows of press and release, and
 * leaves arming to the base class.
 */
#include "game/map/tap_node.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/map/map_layout.h"

namespace game {

long display_y(const Game& g, double screen_y) {
  double scale = g.config.display_h > 0 && g.state.boy > 0 ? g.config.display_h / g.state.boy : 1;
  return std::lround(screen_y * scale);
}

void TapNode::on_pressed(const engine::Touch& t) {
  if (!may_press() || t.screen_y <= map::kHudBand) return;
  press_display_y_ = display_y(game(), t.screen_y);
  has_press_ = true;
  ArmedButton::on_pressed(t);
}

void TapNode::on_released(const engine::Touch& t) {
  // Set before the base class runs, since act() hands this value to tapped().
  still_ = has_press_ && display_y(game(), t.screen_y) == press_display_y_;
  ArmedButton::on_released(t);
}

void TapNode::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["press_y"] = press_display_y_;
}

}  // namespace game
