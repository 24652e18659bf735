#include "game/frame/pressed_button.h"

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/frame/screens.h"
#include "game/frame/services_view.h"

namespace game {

int PressedButton::destination_of(std::string_view kind) {
  if (kind == "o_pref") return kPref;
  if (kind == "o_shoppingcart") return kShop;
  if (kind == "o_MapM") return kMap;
  if (kind == "o_play_button") return kGame;
  return -1;
}

bool services_view_open(const engine::Runtime& rt) {
  return rt.count(kServicesViewFamily) > 0;
}

void PressedButton::on_create() {
  sprite = kind_name();
  image_speed = 0;
  ui = true;
  anchor_x_ = x;
  anchor_y_ = y;
}

void PressedButton::anchor(std::string_view horizontal, std::string_view vertical) {
  lock(game(), *this, horizontal, vertical);
  anchor_x_ = x;
  anchor_y_ = y;
}

bool PressedButton::blocked() const {
  return services_view_open(rt());
}

void PressedButton::release_rule() {
  if (!pressed_) return;
  pressed_ = false;
  int to = destination_of(kind_name());
  if (to >= 0) Goto(game(), to);
  after_release();
}

void PressedButton::dump_vars(nlohmann::json& vars) const {
  vars["pressed"] = pressed_;
}

// A touch that begins anywhere else must not find the button still armed from an earlier
// touch that slid away and was released off it.
void MovingButton::on_touch_pressed(const engine::Touch&) {
  pressed_ = false;
}

void MovingButton::on_pressed(const engine::Touch&) {
  if (blocked()) return;
  x = anchor_x_ - 1;
  y = anchor_y_ + 1;
  pressed_ = true;
}

void MovingButton::on_leave(const engine::Touch&) {
  x = anchor_x_;
  y = anchor_y_;
}

void MovingButton::on_released(const engine::Touch&) {
  x = anchor_x_;
  y = anchor_y_;
  if (blocked()) return;
  release_rule();
}

void ShadowedButton::on_touch_pressed(const engine::Touch&) {
  pressed_ = false;
}

void ShadowedButton::on_pressed(const engine::Touch&) {
  if (blocked()) return;
  pressed_ = true;
}

void ShadowedButton::on_leave(const engine::Touch&) {
  pressed_ = false;
}

void ShadowedButton::on_released(const engine::Touch&) {
  if (blocked()) return;
  state().sec_miknatis = 0;
  state().sec_hizlanma = 0;
  game().sound.SesCal(kSoundClick);
  release_rule();
}

void ShadowedButton::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  int frame = static_cast<int>(image_index);
  r.draw_picture(*p, frame, x + 4, y + 4, image_xscale, image_yscale, image_angle, engine::kBlack,
                 0.3);
  double off = pressed_ ? 2 : 0;
  r.draw_picture(*p, frame, x + off, y + off, image_xscale, image_yscale, image_angle, image_blend,
                 image_alpha);
}

}  // namespace game
