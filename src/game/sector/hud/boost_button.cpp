/*
 * Runs the two boost buttons of the sector HUD with one class, told apart by kind name. The flag
 * in the game state says whether a boost was used in this sector, and the stock lives in the
 * profile; act changes both and writes the profile. Frame 2 marks a button that can no longer be
 * armed.
 */
#include "game/sector/hud/boost_button.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "game/frame/geometry.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/sector_kinds.h"

namespace game {

bool BoostButton::is_speed() const {
  return kind_name() == "button_boost";
}

// Returns a reference into the game state, so act can set the flag through it.
double& BoostButton::flag() const {
  return is_speed() ? state().sec_hizlanma : state().sec_miknatis;
}

double BoostButton::stock() const {
  return is_speed() ? profile().parameter_boost_speed : profile().parameter_boost_magnet;
}

void BoostButton::set_stock(double v) const {
  (is_speed() ? profile().parameter_boost_speed : profile().parameter_boost_magnet) = v;
}

void BoostButton::on_create() {
  if (state().bonus_level > 0) {
    destroy();
    return;
  }
  ui = true;
  depth = kHudDepth;
  sprite = kind_name();
  image_speed = 0;
  image_index = 0;
  lock(game(), *this, "right", "bottom");
  // Saved after lock, because on_step puts the button back at this place every step.
  place_x_ = x;
  place_y_ = y;
  on_step();
}

void BoostButton::on_step() {
  x = place_x_;
  y = place_y_;
  if (flag() == 1 || stock() <= 0) image_index = 2;
}

bool BoostButton::may_arm() const {
  return image_index != 2 && !end_panel_open(rt());
}

// Frame 2 (used or unavailable) stays whatever the finger does.
void BoostButton::on_armed_changed() {
  if (image_index != 2) image_index = pressed() ? 1 : 0;
}

void BoostButton::act() {
  // Checked again at the tap itself: with stock 3 and flag 0 it leaves stock 2 and flag 1, and a
  // second tap does nothing.
  if (stock() <= 0 || flag() != 0) return;
  flag() = 1;
  set_stock(stock() - 1);
  image_index = 2;
  game().write_profile();
}

// Under the sector's opening dimming only sector 2's magnet shows: its hint points at it.
bool BoostButton::hidden() const {
  bool dimmed = rt().count(kind::o_draw_siyahlik) > 0;
  return dimmed && (is_speed() || profile().Get_Hero_Current_Level() != 2);
}

bool BoostButton::focusable() const {
  return usable() && !hidden();
}

void BoostButton::on_draw(engine::Renderer& r) {
  if (hidden()) return;
  int frame = stock() <= 0 ? 2 : static_cast<int>(image_index);
  draw_named(r, rt(), sprite, frame, x, y);
  // There is one digit to show, so a stock of 12 reads 9.
  int digit = static_cast<int>(std::clamp(stock(), 0.0, 9.0));
  draw_named(r, rt(), "s_bostsayi", digit, x + 27, y + 27);
  // The speed button draws the icons of both active boosts, so each appears once.
  if (!is_speed()) return;
  if (state().sec_hizlanma == 1) draw_named(r, rt(), "s_icons", 0, 50, 100);
  if (state().sec_miknatis == 1) draw_named(r, rt(), "s_icons", 1, 50, 150);
}

void BoostButton::dump_vars(nlohmann::json& vars) const {
  vars["frame"] = image_index;
  vars["stock"] = stock();
  vars["flag"] = flag();
}

}  // namespace game
