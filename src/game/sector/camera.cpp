#include "game/sector/camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "game/sector/hero.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/sector_kinds.h"

namespace game {

engine::Vec2 camera_target(double hx, double hy, double rotation) {
  if (rotation == 0) return {hx, hy - 200};
  if (rotation == 90) return {hx + 200, hy};
  if (rotation == 180) return {hx, hy + 200};
  if (rotation == 270) return {hx - 200, hy};
  return {hx, hy};
}

void Camera::on_create() {
  visible = false;
  target_x = x;
  target_y = y;
}

void Camera::jump_to(double px, double py) {
  x = target_x = px;
  y = target_y = py;
  centre_view();
}

void Camera::on_end_step() {
  if (Hero* h = find_hero(rt())) {
    engine::Vec2 p = h->position();
    engine::Vec2 t = camera_target(p.x, p.y, h->rotation());
    target_x = t.x;
    target_y = t.y;
  }
  x += (target_x - x) / 16;
  y += (target_y - y) / 16;
  centre_view();
}

void Camera::centre_view() {
  engine::View& v = rt().view;
  v.x = x - v.w / 2;
  v.y = y - v.h / 2;
}

void Camera::dump_vars(nlohmann::json& vars) const {
  vars["target_x"] = target_x;
  vars["target_y"] = target_y;
}

// ---------------------------------------------------------------- shake

void Shake::on_create() {
  depth = -1e9;  // drawn last on the overlay: the whole screen splits
  alarm[0] = 60 / 3;
  view_x = rt().view.x;
  view_y = rt().view.y;
  rt().frame_copy.on = true;
}

void Shake::on_step() {
  ++age_;
  if (quiet) {
    // One drawn frame; headless runs draw nothing, so a quiet shake also goes after two.
    if (drawn_ || age_ >= 2) destroy();
    return;
  }
  double dx = rt().random().range(-9, 9), dy = rt().random().range(-9, 9);
  rt().view.x += dx;
  rt().view.y += dy;
  if (engine::Entity* cam = rt().first(kind::o_Camera_Main)) {
    cam->x += dx;
    cam->y += dy;
  }
}

void Shake::on_timer(int index) {
  if (index == 0) destroy();
}

void Shake::on_draw_overlay(engine::Renderer& r) {
  drawn_ = true;
  if (!r.capturing()) return;  // the frame is not being copied
  // Pure red, green and blue copies added together: screen blending of channels that do
  // not overlap is their sum.
  static constexpr engine::Renderer::ChannelCopy kCopies[] = {
      {2, 2, -0.1, 255, 0, 0}, {-2, -2, 0.1, 0, 255, 0}, {2, 2, -0.2, 0, 0, 255}};
  r.split_channels(kCopies, 3);
}

void Shake::on_destroy() {
  rt().view.x = view_x;
  rt().view.y = view_y;
  rt().frame_copy.on = false;
  if (!quiet) rt().create(kind::o_failed, x, y);
}

void Shake::dump_vars(nlohmann::json& vars) const {
  vars["quiet"] = quiet;
}

}  // namespace game
