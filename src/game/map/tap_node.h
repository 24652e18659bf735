#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/ui/armed_button.h"

namespace game {

// The finger's vertical position in display pixels: the logical position times the screen
// scale (display height over logical height; 1 without a display size).
long display_y(const Game& g, double screen_y);

// A node of the map that the player taps: a press counts only below the HUD band, and a
// release is a tap only when the finger has not moved vertically by a display pixel since
// the press (any such move scrolls the map instead).
class TapNode : public ArmedButton {
 public:
  void on_pressed(const engine::Touch& t) override;
  void on_released(const engine::Touch& t) override;
  void dump_vars(nlohmann::json& vars) const override;

 protected:
  // Whether a press may arm the node at all.
  virtual bool may_press() const { return true; }
  // A release on the armed node; `still` when the finger did not move.
  virtual void tapped(bool still) {}
  // A release on the node that was not armed.
  virtual void released_elsewise() {}

  void act() override { tapped(still_); }
  void released_unarmed() override { released_elsewise(); }

  long press_display_y_ = 0;
  bool has_press_ = false;
  // The last release was at the display row of the last accepted press.
  bool still_ = false;
};

}  // namespace game
