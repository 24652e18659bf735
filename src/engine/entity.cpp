/*
 * Implements what entities share: removal, picture lookup, bounds, drawing and speed. Frame count,
 * bounds and drawing all rest on picture_of, which asks the sprite bank only when its remembered
 * answer no longer applies. Nothing here sets rt_ or kind_, so both must be in place before the
 * kind is queried or a named picture looked up.
 */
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
  // Set before on_destroy runs, so a destroy() call from inside that reaction returns at once and
  // the reaction runs only once.
  destroyed_ = true;
  if (rt_) rt_->forget_lookups();
  on_destroy();
}

const Picture* Entity::picture_of(const std::string& name, PictureSlot& slot) const {
  if (name.empty()) return nullptr;
  const SpriteBank& bank = rt_->sprites();
  // A name that was not found is remembered too, as nullptr, until the name or the bank's
  // generation changes.
  if (slot.generation != bank.generation() || slot.name != name) {
    slot.picture = bank.find(name);
    slot.name = name;
    slot.generation = bank.generation();
  }
  return slot.picture;
}

const Picture* Entity::picture() const {
  return picture_of(sprite, sprite_slot_);
}

const Picture* Entity::mask_picture() const {
  return mask.empty() ? picture() : picture_of(mask, mask_slot_);
}

int Entity::frame_count() const {
  const Picture* p = picture();
  return p ? p->frame_count() : 0;
}

Rect Entity::bounds() const {
  const Picture* p = mask_picture();
  if (!p) return {x, y, x, y};
  double l = x + (p->bbox.left - p->origin_x) * image_xscale;
  double r = x + (p->bbox.right - p->origin_x) * image_xscale;
  double t = y + (p->bbox.top - p->origin_y) * image_yscale;
  double b = y + (p->bbox.bottom - p->origin_y) * image_yscale;
  // A negative scale swaps the edges: at x 100 with scale -1, a box from 0 to 10 and origin 0
  // gives 100 and 90, put back in order here. The angle plays no part.
  return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

void Entity::draw_self(Renderer& r) const {
  const Picture* p = picture();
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
