#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/entity.h"

namespace engine {

namespace {
// Links speeds per frame to Box2D's speeds per second: at 50 units per metre, 2 units per frame
// become 2 * 60 / 50 = 2.4 m/s.
constexpr double kFrameRate = 60;

// Box2D works in floats and asserts on positions that are not finite. Values from outside
// (a damaged record, arithmetic on one) are held here: positions to ±kMaxUnits, speeds to
// ±kMaxSpeed units per frame; values that are not finite are ignored.
constexpr double kMaxUnits = 1e6;
constexpr double kMaxSpeed = 1e4;
constexpr double kMaxSpin = 3600;  // degrees per frame
// The side of a cell of the kinematic contact search, in units.
constexpr double kContactCell = 256;

// A NaN passes through std::clamp unchanged, so callers test with finite() first.
double held(double v, double limit) {
  return std::clamp(v, -limit, limit);
}

bool finite(double a, double b = 0) {
  return std::isfinite(a) && std::isfinite(b);
}

// Angles of many turns are taken modulo one turn before they lose all precision in a float.
float angle_radians(double degrees) {
  // The remainder keeps the angle's direction: 36725 degrees becomes 5.
  if (std::fabs(degrees) > 36000) degrees = std::fmod(degrees, 360.0);
  return static_cast<float>(degtorad(degrees));
}

Body* body_of(const b2Body* b) {
  return reinterpret_cast<Body*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}

// Several fixtures of the same two bodies report once.
void add_contact(std::vector<std::pair<Entity*, Entity*>>& out, Entity* a, Entity* b) {
  // The order of the two entities does not matter, so (a, b) and (b, a) count as the same contact.
  for (const auto& [x, y] : out)
    if ((x == a && y == b) || (x == b && y == a)) return;
  out.emplace_back(a, b);
}

}  // namespace

// Records pairs while the world is stepping. Box2D locks the world during its callbacks, so bodies
// must not be created or destroyed here; the pairs wait in the list until take_contacts().
class Physics::Listener : public b2ContactListener {
 public:
  explicit Listener(std::vector<std::pair<Entity*, Entity*>>& out) : out_(out) {}
  void BeginContact(b2Contact* contact) override {
    Body* a = body_of(contact->GetFixtureA()->GetBody());
    Body* b = body_of(contact->GetFixtureB()->GetBody());
    if (!a || !b || a == b) return;
    add_contact(out_, a->owner(), b->owner());
  }

 private:
  std::vector<std::pair<Entity*, Entity*>>& out_;
};

Vec2 Body::position() const {
  b2Vec2 p = body_->GetPosition();
  return {p.x * scale_, p.y * scale_};
}

void Body::set_position(double x, double y) {
  if (!finite(x, y)) return;
  x = held(x, kMaxUnits);
  y = held(y, kMaxUnits);
  // Moves the body at once, without sweeping through the space between, and keeps its angle.
  // Waking it lets a sleeping body take part in the next step.
  body_->SetTransform(b2Vec2(static_cast<float>(x / scale_), static_cast<float>(y / scale_)),
                      body_->GetAngle());
  body_->SetAwake(true);
}

Vec2 Body::velocity() const {
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x * scale_ / kFrameRate, v.y * scale_ / kFrameRate};
}

void Body::set_velocity(double vx, double vy) {
  if (!finite(vx, vy)) return;
  vx = held(vx, kMaxSpeed);
  vy = held(vy, kMaxSpeed);
  body_->SetLinearVelocity(b2Vec2(static_cast<float>(vx * kFrameRate / scale_),
                                  static_cast<float>(vy * kFrameRate / scale_)));
  body_->SetAwake(true);
}

double Body::rotation() const {
  return radtodeg(body_->GetAngle());
}

void Body::set_rotation(double degrees) {
  if (!finite(degrees)) return;
  body_->SetTransform(body_->GetPosition(), angle_radians(degrees));
}

double Body::angular_velocity() const {
  return radtodeg(body_->GetAngularVelocity()) / kFrameRate;
}

void Body::set_angular_velocity(double degrees_per_frame) {
  if (!finite(degrees_per_frame)) return;
  degrees_per_frame = held(degrees_per_frame, kMaxSpin);
  body_->SetAngularVelocity(static_cast<float>(degtorad(degrees_per_frame) * kFrameRate));
  body_->SetAwake(true);
}

void Body::apply_impulse(double ix, double iy) {
  if (!finite(ix, iy)) return;
  // An impulse changes velocity by impulse / mass, so the cap grows with mass: a mass of 4 allows
  // 40000, a change of 10000 units per frame on each axis. The floor of 1 covers static and
  // kinematic bodies, whose mass Box2D reports as 0.
  double cap = kMaxSpeed * std::max(1.0, static_cast<double>(body_->GetMass()));
  ix = held(ix, cap);
  iy = held(iy, cap);
  body_->ApplyLinearImpulseToCenter(b2Vec2(static_cast<float>(ix * kFrameRate / scale_),
                                           static_cast<float>(iy * kFrameRate / scale_)),
                                    true);
}

double Body::mass() const {
  return body_->GetMass();
}
void Body::set_linear_damping(double d) {
  // Negative or non-finite damping is ignored and the old value stays.
  if (!finite(d) || d < 0) return;
  body_->SetLinearDamping(static_cast<float>(d));
}
void Body::set_enabled(bool on) {
  // A disabled kinematic body also drops out of the set of known bodies at the next search, so it
  // counts as new when it returns.
  body_->SetEnabled(on);
}

Physics::Physics(double units_per_metre)
    : scale_(units_per_metre),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<Listener>(contacts_)) {
  world_->SetContactListener(listener_.get());
}

Physics::~Physics() {
  // Detached first, so the world holds no pointer to the listener while the members are destroyed.
  world_->SetContactListener(nullptr);
}

Body* Physics::create_body(Entity& owner, const BodyDef& def, double x, double y, double rotation) {
  b2BodyDef bd;
  bd.type = def.type == BodyType::Static      ? b2_staticBody
            : def.type == BodyType::Kinematic ? b2_kinematicBody
                                              : b2_dynamicBody;
  // If either coordinate is not finite, both fall back to the origin.
  if (!finite(x, y)) x = y = 0;
  x = held(x, kMaxUnits);
  y = held(y, kMaxUnits);
  bd.position.Set(static_cast<float>(x / scale_), static_cast<float>(y / scale_));
  bd.angle = finite(rotation) ? angle_radians(rotation) : 0.0f;
  bd.fixedRotation = def.fixed_rotation;
  bd.bullet = def.bullet;
  bd.linearDamping = static_cast<float>(def.linear_damping);
  bd.angularDamping = static_cast<float>(def.angular_damping);
  auto body = std::make_unique<Body>();
  body->owner_ = &owner;
  body->scale_ = scale_;
  // The address stays good when the unique_ptr moves into bodies_, because the Body itself does
  // not move. It has to be set before CreateBody(), which copies the definition.
  bd.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
  body->body_ = world_->CreateBody(&bd);
  auto m = [this](double v) { return static_cast<float>(v / scale_); };
  for (const ShapeDef& s : def.shapes) {
    b2FixtureDef fd;
    fd.isSensor = s.sensor;
    fd.density = static_cast<float>(s.density);
    fd.friction = static_cast<float>(s.friction);
    fd.restitution = static_cast<float>(s.restitution);
    // Both shapes live until CreateFixture() below, which clones the one that fd.shape points to.
    b2PolygonShape poly;
    b2CircleShape circle;
    if (s.form == ShapeDef::Form::Circle) {
      circle.m_radius = m(s.radius);
      circle.m_p.Set(m(s.offset.x), m(s.offset.y));
      fd.shape = &circle;
    } else if (s.form == ShapeDef::Form::Box) {
      // SetAsBox() takes half sizes: 40 units at 50 per metre become 0.4. Sides below one unit are
      // widened to one, which avoids a degenerate polygon.
      poly.SetAsBox(m(std::max(1.0, s.w) / 2), m(std::max(1.0, s.h) / 2),
                    b2Vec2(m(s.offset.x), m(s.offset.y)), 0);
      fd.shape = &poly;
    } else {
      std::vector<b2Vec2> pts;
      // Points beyond Box2D's vertex limit are dropped. With fewer than three points the shape is
      // skipped, but the body is still made.
      for (std::size_t i = 0; i < s.points.size() && i < b2_maxPolygonVertices; ++i)
        pts.emplace_back(m(s.points[i].x), m(s.points[i].y));
      if (pts.size() < 3) continue;
      poly.Set(pts.data(), static_cast<int32>(pts.size()));
      fd.shape = &poly;
    }
    body->body_->CreateFixture(&fd);
  }
  body->index_ = bodies_.size();
  bodies_.push_back(std::move(body));
  return bodies_.back().get();
}

void Physics::destroy_body(Body* body) {
  // A screen's teardown removes every body one by one: each removal is constant time (the
  // last body takes the freed place), or a sector of n objects tears down in n² steps.
  if (!body || body->index_ >= bodies_.size() || bodies_[body->index_].get() != body) return;
  const b2Body* gone = body->body_;
  if (body->kinematic_known_)
    std::erase_if(kinematic_touching_,
                  [gone](const BodyPair& p) { return p.first == gone || p.second == gone; });
  world_->DestroyBody(body->body_);
  std::size_t at = body->index_;
  if (at + 1 != bodies_.size()) {
    bodies_[at] = std::move(bodies_.back());
    bodies_[at]->index_ = at;
  }
  bodies_.pop_back();
}

void Physics::clear() {
  // A new world rather than one body at a time: see destroy_body.
  world_->SetContactListener(nullptr);
  world_ = std::make_unique<b2World>(b2Vec2(0, 0));
  world_->SetContactListener(listener_.get());
  bodies_.clear();
  contacts_.clear();
  kinematic_touching_.clear();
  // The step keeps its phase: a lower update rate steps on the same frames as before.
}

void Physics::step() {
  if (rate_ <= 0) return;
  // The world advances 1/60 s per frame in steps of 1/rate; a lower rate takes fewer,
  // coarser steps for the same game time.
  accumulator_ += rate_ / kFrameRate;
  // At a rate of 30 the accumulator gains 0.5 per frame, so every second frame takes a step of
  // 1/30 s; at 120 each frame takes two steps of 1/120 s.
  const float dt = static_cast<float>(1.0 / rate_);
  int guard = 0;
  bool stepped = false;
  // The tolerance lets three additions of 1/3 count as a whole step despite rounding. At most
  // eight steps run per call, and what is left stays in the accumulator.
  while (accumulator_ >= 1.0 - 1e-9 && guard++ < 8) {
    world_->Step(dt, 8, 3);
    accumulator_ -= 1.0;
    stepped = true;
  }
  if (stepped) find_kinematic_contacts();
}

void Physics::find_kinematic_contacts() {
  // Kinematic bodies touching kinematic ones: Box2D makes no contacts for them. Each
  // kinematic shape's box goes into the cells of a grid it covers, and the shapes that
  // share a cell are tested against each other: the work grows with the bodies, where
  // asking the broad phase for each one's neighbours would grow faster.
  const float cell = static_cast<float>(kContactCell / scale_);
  boxes_.clear();
  cells_.clear();
  for (const auto& body : bodies_) {
    const b2Body* b = body->body_;
    if (b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        const b2AABB& box = f->GetAABB(i);
        auto at = [cell](float v) {
          return static_cast<std::int32_t>(std::clamp(std::floor(v / cell), -1e6f, 1e6f));
        };
        const std::int32_t x0 = at(box.lowerBound.x), x1 = at(box.upperBound.x);
        const std::int32_t y0 = at(box.lowerBound.y), y1 = at(box.upperBound.y);
        const auto index = static_cast<std::uint32_t>(boxes_.size());
        boxes_.push_back(
            {f, i, x0, y0, box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y});
        for (std::int32_t y = y0; y <= y1; ++y)
          for (std::int32_t x = x0; x <= x1; ++x)
            cells_.push_back(
                {(static_cast<std::int64_t>(y) << 32) ^ static_cast<std::uint32_t>(x), index});
      }
  }
  std::sort(cells_.begin(), cells_.end());
  std::set<BodyPair> touching;
  for (std::size_t run = 0; run < cells_.size();) {
    std::size_t end = run + 1;
    while (end < cells_.size() && cells_[end].cell == cells_[run].cell) ++end;
    const auto cx = static_cast<std::int32_t>(static_cast<std::uint32_t>(cells_[run].cell));
    const auto cy = static_cast<std::int32_t>(cells_[run].cell >> 32);
    for (std::size_t i = run; i < end; ++i)
      for (std::size_t j = i + 1; j < end; ++j) {
        const ShapeBox& p = boxes_[cells_[i].box];
        const ShapeBox& q = boxes_[cells_[j].box];
        const b2Body* a = p.fixture->GetBody();
        const b2Body* b = q.fixture->GetBody();
        if (a == b) continue;
        // Each pair of boxes once: in the first cell both cover.
        if (std::max(p.x0, q.x0) != cx || std::max(p.y0, q.y0) != cy) continue;
        if (p.right < q.left || q.right < p.left || p.bottom < q.top || q.bottom < p.top) continue;
        const BodyPair pair = a < b ? BodyPair{a, b} : BodyPair{b, a};
        if (touching.count(pair)) continue;
        if (b2TestOverlap(p.fixture->GetShape(), p.child, q.fixture->GetShape(), q.child,
                          a->GetTransform(), b->GetTransform()))
          touching.insert(pair);
      }
    run = end;
  }
  for (const BodyPair& p : touching) {
    if (kinematic_touching_.count(p)) continue;
    Body* a = body_of(p.first);
    Body* b = body_of(p.second);
    // A pair is new to the search only when both bodies were in the last one.
    if (a && b && a->kinematic_known_ && b->kinematic_known_)
      add_contact(contacts_, a->owner(), b->owner());
  }
  kinematic_touching_ = std::move(touching);
  for (const auto& body : bodies_)
    body->kinematic_known_ = body->body_->GetType() == b2_kinematicBody && body->body_->IsEnabled();
}

std::vector<std::pair<Entity*, Entity*>> Physics::take_contacts() {
  std::vector<std::pair<Entity*, Entity*>> out;
  // The swap leaves the stored list empty, so a contact is handed out once.
  out.swap(contacts_);
  return out;
}

// Contacts hold raw entity pointers, so call this before an entity is destroyed while its pairs
// may still be waiting.
void Physics::forget(const Entity& e) {
  std::erase_if(contacts_, [&e](const auto& p) { return p.first == &e || p.second == &e; });
}

// Tests the current transforms directly, without waiting for a step. accept runs again for each
// fixture of `who`, so it should give the same answer when repeated.
bool Physics::overlaps(const Entity& who, const std::function<bool(const Entity&)>& accept) const {
  if (!who.body) return false;
  b2Body* mine = who.body->b2();
  for (b2Fixture* f = mine->GetFixtureList(); f; f = f->GetNext()) {
    for (const auto& other : bodies_) {
      if (other->b2() == mine || !accept(*other->owner())) continue;
      for (b2Fixture* g = other->b2()->GetFixtureList(); g; g = g->GetNext()) {
        // Child 0 is enough, because the circles and polygons that create_body() makes have a
        // single child.
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, mine->GetTransform(),
                          other->b2()->GetTransform()))
          return true;
      }
    }
  }
  return false;
}

}  // namespace engine
