#pragma once

#include "game/sector/sector_content.h"

namespace game {

// A boost button of the sector HUD: `button_boost` (speed) or `button_magnet`. A tap
// spends one boost from stock and sets its flag for the rest of the sector; the stock is
// written to the save file at once. Frames: 0 idle, 1 pressed, 2 used or unavailable.
class BoostButton : public SectorButton {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  bool is_speed() const;
  double& flag() const;
  double stock() const;
  void set_stock(double v) const;
  // Not drawn yet (the opening dimming): the keyboard focus passes it by.
  bool hidden() const;
  bool focusable() const override;

 protected:
  bool may_arm() const override;
  void act() override;
  void on_armed_changed() override;

 private:
  double place_x_ = 0, place_y_ = 0;
};

}  // namespace game
