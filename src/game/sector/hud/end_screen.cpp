#include "game/sector/hud/end_screen.h"

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "game/sector/hud/hud_common.h"

namespace game {

void EndScreenEntity::on_create() {
  ui = true;
  image_speed = 0;
  image_index = 0;
  if (sprite.empty()) sprite = kind_name();
  depth = is_button() ? kEndButtonDepth : kEndPanelDepth;
  touchable = is_button();
}

void EndScreenEntity::on_touch_pressed(const engine::Touch&) {
  armed_ = false;
}

void EndScreenEntity::on_pressed(const engine::Touch&) {
  if (!is_button() || game().adverts->showing()) return;
  image_index = 1;
  armed_ = true;
}

void EndScreenEntity::on_leave(const engine::Touch&) {
  if (!is_button()) return;
  image_index = 0;
  if (disarm_on_leave) armed_ = false;
}

void EndScreenEntity::on_released(const engine::Touch&) {
  if (!is_button() || game().adverts->showing()) return;
  image_index = 0;
  bool was = armed_;
  armed_ = false;
  if (was) act();
}

void EndScreenEntity::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  bool panel = sprite == "sprite176" || sprite == "sprite136";
  r.draw_picture(*p, static_cast<int>(image_index), x, y, panel ? 1 : image_xscale,
                 panel ? 1 : image_yscale, 0, engine::kWhite, panel ? 0.9 : 1);
}

void EndScreenEntity::dump_vars(nlohmann::json& vars) const {
  vars["frame"] = image_index;
  vars["armed"] = armed_;
}

}  // namespace game
