#include "engine/entity.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/kinds.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"

namespace engine {

Entity::~Entity() {
  if (body && rt_) rt_->physics().destroy_body(body);
}

const std::string& Entity::kind_name() const {
  return kind_->name;
}

bool Entity::is(std::string_view family) const {
  return rt_->kinds().is(*kind_, family);
}

void Entity::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (rt_) rt_->forget_lookups();
  on_destroy();
}

int Entity::frame_count() const {
  const Picture* p = sprite.empty() ? nullptr : rt_->sprites().find(sprite);
  return p ? p->frame_count() : 0;
}

Rect Entity::bounds() const {
  const std::string& name = mask_name();
  const Picture* p = name.empty() ? nullptr : rt_->sprites().find(name);
  if (!p) return {x, y, x, y};
  double l = x + (p->bbox.left - p->origin_x) * image_xscale;
  double r = x + (p->bbox.right - p->origin_x) * image_xscale;
  double t = y + (p->bbox.top - p->origin_y) * image_yscale;
  double b = y + (p->bbox.bottom - p->origin_y) * image_yscale;
  return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

void Entity::draw_self(Renderer& r) const {
  if (sprite.empty()) return;
  const Picture* p = rt_->sprites().find(sprite);
  if (!p) return;
  r.draw_picture(*p, static_cast<int>(std::floor(image_index)), x, y, image_xscale, image_yscale,
                 image_angle, image_blend, image_alpha, additive);
}

void Entity::dump_vars(nlohmann::json& vars) const {}

void Entity::set_speed(double speed, double direction) {
  hspeed = lengthdir_x(speed, direction);
  vspeed = lengthdir_y(speed, direction);
}

double Entity::speed() const {
  return std::hypot(hspeed, vspeed);
}

double Entity::direction() const {
  return point_direction(0, 0, hspeed, vspeed);
}

}  // namespace engine
