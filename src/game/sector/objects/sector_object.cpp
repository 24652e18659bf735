/*
 * Gives sector objects their shared life: on_create finds the kind's table row and builds a
 * matching physics body, and on_step then moves the object. The field serbest decides who is in
 * charge: 0 follows the path, 2 spins in place, and 1 leaves the object to the physics, which is
 * where set_free puts it after a knock. Records carry the motion state out through to_record and
 * back in through apply_record.
 */
#include "game/sector/objects/sector_object.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/sector/hero.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

// Stations, arrows and boosters catch the hero once its centre is well inside them.
constexpr double kSteeringSensor = 32;
constexpr double kDefaultSize = 64;

// The count sets the angle of each piece: 12 pieces span 30 degrees each, 13 about 27.7, and 2
// half a ring.
int ring_piece_count(std::string_view name) {
  if (name.starts_with(kind::o_04) || name.starts_with(kind::o_05)) return 12;
  if (name.starts_with(kind::o_06) || name.starts_with(kind::o_07)) return 13;
  return 2;
}

}  // namespace

// Box2D polygons must be convex, so the curved band is built from four-cornered slices of at most
// 10 degrees. Frames count from 1: frame 2 of 12 covers 30 to 60 degrees in three slices.
void add_ring_arc(engine::BodyDef& def, int frame, int pieces, double outer, double inner) {
  double a0 = (frame - 1) * 360.0 / pieces;
  double span = 360.0 / pieces;
  int quads = std::max(1, static_cast<int>(std::ceil(span / 10)));
  for (int q = 0; q < quads; ++q) {
    double s = engine::degtorad(a0 + span * q / quads);
    double e = engine::degtorad(a0 + span * (q + 1) / quads);
    engine::ShapeDef sh;
    sh.form = engine::ShapeDef::Form::Polygon;
    // Clockwise from the top on screen: x = sin, y = -cos.
    sh.points = {{outer * std::sin(s), -outer * std::cos(s)},
                 {outer * std::sin(e), -outer * std::cos(e)},
                 {inner * std::sin(e), -inner * std::cos(e)},
                 {inner * std::sin(s), -inner * std::cos(s)}};
    def.shapes.push_back(sh);
  }
}

bool SectorObject::uses_obstacle_motion() const {
  return info && (info->motion == Motion::kFollowPath || info->motion == Motion::kSpin ||
                  info->motion == Motion::kCollectible);
}

void SectorObject::on_create() {
  info = find_kind(kind_name());
  sprite = kind_name();
  image_speed = 0;
  // Paths start at (100, 100), so an object placed at (500, 300) gets origin (400, 200) and its
  // path begins where it stands.
  origin_x = x - 100;
  origin_y = y - 100;
  if (info) {
    switch (info->family) {
      case Family::kSpaceStation:
      case Family::kDonusler:
      case Family::kDonusler2:
        path.clear();
        pos = 0;
        rotasyon_hiz = 0;
        serbest = 0;
        image_speed = 20.0 / 60.0;
        break;
      default:
        // The table's -1 means the kind has no such value; it is stored as 0.
        serbest = info->serbest < 0 ? 0 : info->serbest;
        break;
    }
    if (info->fixed_frame >= 0) image_index = info->fixed_frame;
  }
  // Comes last because body_def reads info and sprite, both set above.
  if (wants_body()) make_body();
}

bool SectorObject::wants_body() const {
  // body_def uses info without a check, so an override that returns true for an unknown kind would
  // break it.
  if (!info) return false;
  switch (info->role) {
    case Role::kHeroStart:
    case Role::kExit:
    case Role::kFamilyHead:
      return false;
    default:
      return true;
  }
}

engine::BodyDef SectorObject::body_def() const {
  engine::BodyDef def;
  def.type = engine::BodyType::Kinematic;
  def.fixed_rotation = true;
  const engine::Picture* pic = rt().sprites().find(sprite);
  double w = kDefaultSize, h = kDefaultSize;
  engine::Vec2 centre;
  if (pic) {
    w = pic->bbox.width();
    h = pic->bbox.height();
    // The shape sits on the middle of the picture's bounding box, measured from its origin: a box
    // from 10 to 50 with origin 32 gives an offset of -2.
    centre = {(pic->bbox.left + pic->bbox.right) / 2 - pic->origin_x,
              (pic->bbox.top + pic->bbox.bottom) / 2 - pic->origin_y};
  }
  engine::ShapeDef shape;
  shape.offset = centre;
  switch (info->role) {
    case Role::kRock:
    case Role::kIce:
    case Role::kCompoundRock:
    case Role::kRockPart:
      shape.form = engine::ShapeDef::Form::Circle;
      shape.radius = std::min(w, h) * 0.45;
      break;
    case Role::kRingPiece: {
      // The ring band lies 3 to 25 units inside the picture's edge.
      double size = pic ? std::min(pic->w, pic->h) : 384;
      double outer = size / 2 - 3;
      // A 384-unit picture gives radii 189 and 167. The lower limit of 1 keeps the inner edge from
      // crossing the centre on small pictures: size 40 gives 17 and 1, not -5.
      add_ring_arc(def, info->fixed_frame, ring_piece_count(info->name), outer,
                   std::max(outer - 22, 1.0));
      // The arc's shapes are already in def; going on would add the unused default shape as well.
      return def;
    }
    case Role::kStation:
    case Role::kTurboStation:
    case Role::kTurnArrow:
    case Role::kRotatingTurnArrow:
    case Role::kBooster:
      def.type = engine::BodyType::Static;
      shape.sensor = true;
      // The sensor is centred on the object's own position, whatever the picture's box.
      shape.offset = {};
      shape.w = shape.h = kSteeringSensor;
      break;
    case Role::kStar:
    case Role::kCoin:
      shape.form = engine::ShapeDef::Form::Circle;
      shape.sensor = true;
      shape.radius = std::min(w, h) * 0.4;
      break;
    case Role::kMine:
      def.type = engine::BodyType::Static;
      shape.form = engine::ShapeDef::Form::Circle;
      shape.sensor = true;
      shape.radius = std::min(w, h) * 0.4;
      break;
    case Role::kTimedHazard:
    case Role::kLaser:
    case Role::kSlime:
      shape.sensor = true;
      shape.w = w * 0.9;
      shape.h = h * 0.9;
      break;
    default:
      shape.w = w * 0.9;
      shape.h = h * 0.9;
      break;
  }
  def.shapes.push_back(shape);
  return def;
}

void SectorObject::make_body() {
  body = rt().physics().create_body(*this, body_def(), x, y, rotation_);
}

// Once free, the body holds the true angle and rotation_ keeps the last value set by hand.
double SectorObject::rotation() const {
  return body && serbest == 1 ? body->rotation() : rotation_;
}

void SectorObject::set_rotation(double degrees) {
  rotation_ = degrees;
  if (body) body->set_rotation(degrees);
  // The picture's angle runs the other way from rotation: 30 is drawn as -30.
  image_angle = -degrees;
}

// Collisions cannot push a kinematic body, so it becomes dynamic here. Static bodies keep their
// type, and a second call changes nothing.
void SectorObject::set_free() {
  serbest = 1;
  if (body && body->b2()->GetType() == b2_kinematicBody) body->b2()->SetType(b2_dynamicBody);
}

// The record's x and y are not read: the path origin comes from on_create, so the object must
// already have been created at that position.
void SectorObject::apply_record(const ObjectRecord& r) {
  if (body) body->set_velocity(r.vx, r.vy);
  path = r.entity_path();
  pos = r.pos;
  path_hiz = r.path_hiz;
  rotasyon_hiz = r.rotasyon_hiz;
  set_rotation(r.rotation);
}

void SectorObject::on_step() {
  if (!uses_obstacle_motion() || state().hudmenu == 1) return;
  if (serbest == 0) {
    engine::Vec2 s = content->paths.position(path, 0);
    start_x = origin_x + s.x;
    start_y = origin_y + s.y;
    engine::Vec2 p = content->paths.position(path, pos);
    if (body)
      body->set_position(origin_x + p.x, origin_y + p.y);
    else {
      x = origin_x + p.x;
      y = origin_y + p.y;
    }
    // Advancing after placing means the first step shows the stored pos itself. A path_hiz of 2
    // adds 0.005 a frame, about 200 frames for the whole path.
    pos = advance_path_pos(pos, obstacle_path_step(path_hiz));
  } else if (serbest == 2) {
    double r = rotation() + rotasyon_hiz / 5;
    // The excess is dropped: 358 with a rotasyon_hiz of 15 gives 361, which becomes 0 and not 1.
    if (r > 360) r = 0;
    set_rotation(r);
  }
}

void SectorObject::on_end_step() {
  // Takes the angle after the physics may have turned a free body.
  image_angle = -rotation();
}

bool is_obstacle(const engine::Entity& e) {
  // Parts of compound rocks are rocks too.
  return e.is(family_head(Family::kEnemy)) || e.is(kind::o_kaya_genel);
}

// Box2D reports no contact between two kinematic bodies, so two path followers do not free each
// other; one of the pair has to be dynamic already.
void SectorObject::on_contact(engine::Entity& other) {
  // Knocked free by the hero, or by another obstacle it meets.
  if (info && info->family == Family::kEnemy &&
      (other.kind_name() == kind::o_Hero_v2 || is_obstacle(other)))
    set_free();
}

void SectorObject::touched_by(Hero& hero) {
  if (!info) return;
  switch (info->family) {
    case Family::kEnemy:
    case Family::kFreeRock:
      return hero.crash_into(*this);
    case Family::kEnemySensor:
      return hero.hit_sensor(*this);
    default:
      return;
  }
}

ObjectRecord SectorObject::to_record(double seconds_left) const {
  ObjectRecord r;
  r.kind = kind_name();
  if (path_started()) {
    // Once under way, the object is recorded at its starting place, so that creating it there
    // gives the same origin; pos tells how far along it is, and body_x and body_y where it stands.
    r.x = origin_x + 100;
    r.y = origin_y + 100;
  } else {
    r.x = x;
    r.y = y;
  }
  if (body) {
    engine::Vec2 v = body->velocity();
    r.vx = v.x;
    r.vy = v.y;
  }
  r.path = path;
  r.pos = pos;
  r.path_hiz = path_hiz;
  r.rotasyon_hiz = rotasyon_hiz;
  r.rotation = rotation();
  r.body_x = x;
  r.body_y = y;
  r.time = seconds_left;
  r.frame = image_index;
  return r;
}

void SectorObject::dump_vars(nlohmann::json& vars) const {
  vars["path"] = path;
  vars["pos"] = pos;
  vars["path_hiz"] = path_hiz;
  vars["rotasyon_hiz"] = rotasyon_hiz;
  vars["serbest"] = serbest;
  vars["rotation"] = rotation();
}

bool point_in_family(engine::Runtime& rt, double px, double py, std::string_view family) {
  // Box2D works in its own smaller or larger units, so the point is divided by the scale before
  // the test. Sensor shapes count too, and entities without a body are passed over.
  double k = rt.physics().scale();
  b2Vec2 p(static_cast<float>(px / k), static_cast<float>(py / k));
  for (engine::Entity* e : rt.all(family)) {
    if (!e->body) continue;
    for (b2Fixture* f = e->body->b2()->GetFixtureList(); f; f = f->GetNext())
      if (f->TestPoint(p)) return true;
  }
  return false;
}

}  // namespace game
