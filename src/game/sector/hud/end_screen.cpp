/*
 * Gives the panels, displays and buttons of the end screens their common placing, drawing and
 * arming rules, with is_button() deciding which of them take touches.
 */
#include "game/sector/hud/end_screen.h"

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/sector/hud/hud_common.h"

namespace game {

void EndScreenEntity::on_create() {
  ui = true;
  image_speed = 0;
  image_index = 0;
  // A subclass with another picture must set its sprite before calling this.
  if (sprite.empty()) sprite = kind_name();
  depth = is_button() ? kEndButtonDepth : kEndPanelDepth;
  touchable = is_button();
  EndFit f = end_fit(state().boy);
  fit = f.k;
  // Turns the layout position given at creation into a screen position, so it must run just once
  // per entity.
  x = f.x(x);
  y = f.y(y);
  image_xscale = image_yscale = fit;
}

EndScreenEntity::EndScreenEntity() {
  button.keep_armed_on_leave = true;
  button.pressed_frame = true;
}

bool EndScreenEntity::may_arm() const {
  return is_button() && !game().adverts->showing();
}

void EndScreenEntity::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  // Panels are drawn at the plain fit, whatever their image scale, and slightly see-through.
  bool panel = sprite == "sprite176" || sprite == "sprite136";
  r.draw_picture(*p, static_cast<int>(image_index), x, y, panel ? fit : image_xscale,
                 panel ? fit : image_yscale, 0, engine::kWhite, panel ? 0.9 : 1);
}

void EndScreenEntity::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["frame"] = image_index;
}

}  // namespace game
