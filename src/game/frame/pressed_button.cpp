/*
 * Runs the menu buttons that lead to another screen. A press arms a button unless a services view
 * is open; the armed release reaches act, which finds the destination from the kind name and goes
 * there. The shadowed look clears the boosts and clicks before it takes that path.
 */
#include "game/frame/pressed_button.h"

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/sprites.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/frame/services_view.h"
#include "game/screens.h"

namespace game {

int PressedButton::destination_of(std::string_view kind) {
  if (kind == kind::o_pref) return kPref;
  if (kind == kind::o_shoppingcart) return kShop;
  if (kind == kind::o_MapM) return kMap;
  if (kind == kind::o_play_button) return kGame;
  return -1;
}

bool services_view_open(const engine::Runtime& rt) {
  return rt.count(kServicesViewFamily) > 0;
}

void PressedButton::on_create() {
  sprite = kind_name();
  image_speed = 0;
  ui = true;
  rest_at(x, y);
}

void PressedButton::anchor(std::string_view horizontal, std::string_view vertical) {
  game::lock(game(), *this, horizontal, vertical);
  // lock may have moved the button, so the resting place is taken again from the new x and y.
  rest_at(x, y);
}

bool PressedButton::blocked() const {
  return services_view_open(rt());
}

void PressedButton::act() {
  int to = destination_of(kind_name());
  if (to >= 0) Goto(game(), to);
  after_release();
}

MovingButton::MovingButton() {
  button.keep_armed_on_leave = true;
  button.press_dx = -1;
  button.press_dy = 1;
}

void ShadowedButton::clear_boosts_and_click() {
  state().sec_miknatis = 0;
  state().sec_hizlanma = 0;
  game().sound.play_sound(kSoundClick);
}

void ShadowedButton::act() {
  clear_boosts_and_click();
  PressedButton::act();
}

// This path does not depend on arming, so the services view is checked here again; otherwise a
// touch meant for the view could clear the boosts.
void ShadowedButton::released_unarmed() {
  if (!blocked()) clear_boosts_and_click();
}

void ShadowedButton::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  int frame = static_cast<int>(image_index);
  r.draw_picture(*p, frame, x + 4, y + 4, image_xscale, image_yscale, image_angle, engine::kBlack,
                 0.3);
  // Pressed, the picture moves 2 of the shadow's 4 units, so a rim of 2 stays visible.
  double off = pressed() ? 2 : 0;
  r.draw_picture(*p, frame, x + off, y + off, image_xscale, image_yscale, image_angle, image_blend,
                 image_alpha);
}

}  // namespace game
