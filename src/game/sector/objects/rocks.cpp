/*
 * Builds the rocks, from whole ones with their own drawing and contact rules to rings assembled
 * from parts. A CompoundRock has no body of its own: it destroys itself, at once or on its alarm,
 * and creates numbered parts at its position. A RockPart works out its arc from the number in its
 * kind name, follows a path while serbest is 0, and flies off when the hero or an obstacle touches
 * it.
 */
#include "game/sector/objects/rocks.h"

#include <cmath>
#include <string>

#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/steering.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

enum Timer { kBreakUp = 0 };

// The band of a rock ring lies 3 to 33 units inside its picture's edge.
constexpr double kRingEdge = 3;
constexpr double kRockBand = 30;

// Piece k of a part kind's name ("o_Kaya10_7" is piece 7).
int part_number(const std::string& name) {
  auto at = name.rfind('_');
  return at == std::string::npos ? 1 : std::atoi(name.c_str() + at + 1);
}

int part_count(const std::string& name) {
  if (name.starts_with(kind::o_Kaya10_)) return 12;
  if (name.starts_with(kind::o_Kaya11_)) return 13;
  return 2;
}

}  // namespace

void Rock::on_draw(engine::Renderer& r) {
  // Drawn first so that the rock's own picture covers it.
  if (info && info->fake3d) Fake3D(r, *this);
  draw_self(r);
}

engine::BodyDef Rock::body_def() const {
  engine::BodyDef def = SectorObject::body_def();
  if (info && info->role == Role::kIce)
    for (engine::ShapeDef& shape : def.shapes) shape.sensor = true;
  return def;
}

bool Rock::breaks() const {
  // Values from 1 up to but not including 2 count as the ice frame, as image_index can be
  // fractional.
  return info && info->role == Role::kIce && std::floor(image_index) == 1;
}

void CompoundRock::on_create() {
  SectorObject::on_create();
  if (!info) return destroy();
  if (info->parts_after_frames <= 0)
    break_up();
  else
    alarm[kBreakUp] = info->parts_after_frames;
}

void CompoundRock::on_timer(int index) {
  if (index == kBreakUp) break_up();
}

void CompoundRock::break_up() {
  // Removed first, so that it is gone even while its parts are being made.
  destroy();
  for (int k = 1; k <= info->part_count; ++k) {
    auto* part =
        rt().create_as<SectorObject>(std::string(info->part_prefix) + std::to_string(k), x, y);
    // Without a part_rotasyon_hiz the parts keep the speed their own on_create set.
    if (!part || !info->part_rotasyon_hiz) continue;
    part->rotasyon_hiz = *info->part_rotasyon_hiz;
    part->serbest = 0;
  }
}

void RockPart::on_create() {
  SectorObject::on_create();
  path = "";
  pos = 0;
  path_hiz = 2;
  rotasyon_hiz = 0.5;
  serbest = 0;
}

engine::BodyDef RockPart::body_def() const {
  engine::BodyDef def;
  def.type = engine::BodyType::Kinematic;
  def.fixed_rotation = false;
  const engine::Picture* pic = rt().sprites().find(sprite);
  // A missing picture counts as 192 across: the arc then spans radii 63 to 93. The lower limit of
  // 1 below keeps the inner radius positive for small pictures.
  double size = pic ? std::min(pic->w, pic->h) : 192;
  double outer = size / 2 - kRingEdge;
  add_ring_arc(def, part_number(kind_name()), part_count(kind_name()), outer,
               std::max(outer - kRockBand, 1.0));
  return def;
}

void RockPart::on_step() {
  if (serbest == 0) {
    engine::Vec2 s = content->paths.position(path, 0);
    start_x = origin_x + s.x;
    start_y = origin_y + s.y;
    engine::Vec2 p = content->paths.position(path, pos);
    if (body) body->set_position(origin_x + p.x, origin_y + p.y);
    // At the default path_hiz of 2 a pass takes about 50 frames; the new pos shows only on the
    // next step.
    pos += path_hiz / 100;
    if (pos >= 1) pos = 0;
  }
  double r = rotation() + rotasyon_hiz;
  if (r > 360) r = 0;
  set_rotation(r);
}

void RockPart::on_contact(engine::Entity& other) {
  if (serbest == 1) return;
  if (other.kind_name() != kind::o_Hero_v2 && !is_obstacle(other)) return;
  double vx = x - xprevious, vy = y - yprevious;
  set_free();
  if (body) body->set_velocity(vx, vy);
}

}  // namespace game
