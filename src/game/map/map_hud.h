#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/game.h"
#include "game/ui/armed_button.h"

namespace game {

// Follows the finger: drags scroll the view, a fling carries on and slows by one unit a
// frame, the backdrop layers follow at a quarter and a half, and the view stays between
// the nebula and the bottom of the way (o_scroll).
class MapScroller : public GameEntity {
 public:
  void on_create() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_touch_released(const engine::Touch& t) override;
  void on_wheel(int steps) override;
  void on_step() override;
  void dump_vars(nlohmann::json& vars) const override;
  // Keeps the view between the field's edges and the map's own limits.
  void limit_view();

  bool scrolling = false;
  double previous = 0;
  int momentum = 0;
  int direction = 0;  // 0: the view moves up, 1: down
  double last_top = 0;

 private:
  bool released_ = false;
};

// The garage button o_map_hud_garage, with its badge of new items and its shake.
class GarageButton : public ArmedButton {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  double shake_x = 0, shake_y = 0;
  int shake_steps = 0;

 protected:
  void act() override;
};

// The shop button o_alisveriss.
class ShopButton : public ArmedButton {
 public:
  void on_create() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;

 protected:
  bool may_arm() const override;
  void act() override;

 private:
  // The touch began while the overlay covered the screen (that touch takes it away).
  bool covered_ = false;
};

// Leaves the map for the garage or the shop: click, profile written, effects cleared.
void leave_map_for(Game& g, int screen);

void register_map_hud_kinds(engine::KindRegistry& kinds);

}  // namespace game
