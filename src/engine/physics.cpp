/*
 * Wraps a Box2D world so that callers work in screen units, degrees and frames while the solver
 * works in metres, radians and seconds. create_body() links a Body to its Box2D body in both
 * directions, and the Body methods convert values on the way in and out. step() advances the world
 * and collects new contacts from two sources: the listener that Box2D calls, and a separate search
 * for pairs of kinematic bodies. Both add entity pairs to one list, which take_contacts() empties
 * and forget() clears of one entity.
 */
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
  // A later body could be given the same address, so the removed one must not linger in the
  // remembered sets.
  if (kinematic_known_.erase(gone))
    std::erase_if(kinematic_touching_,
                  [gone](const BodyPair& p) { return p.first == gone || p.second == gone; });
  world_->DestroyBody(body->body_);
  std::size_t at = body->index_;
  // With five bodies, removing index 1 moves index 4 into its place and sets its index_ to 1. The
  // test avoids moving the last body onto itself.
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
  // Replacing the world destroyed the Box2D bodies, so the wrappers go too; Body pointers held
  // elsewhere are invalid from here on.
  bodies_.clear();
  contacts_.clear();
  kinematic_touching_.clear();
  kinematic_known_.clear();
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

// Needed because Box2D creates no contacts between two kinematic bodies, so the listener does not
// hear of them.
void Physics::find_kinematic_contacts() {
  // Every kinematic fixture asks the broad phase for what lies in its box, then each
  // candidate pair of kinematic bodies is tested shape against shape.
  class Query : public b2QueryCallback {
   public:
    Query(const b2Fixture* f, std::set<BodyPair>& found) : mine_(f), found_(found) {}
    bool ReportFixture(b2Fixture* other) override {
      const b2Body* a = mine_->GetBody();
      const b2Body* b = other->GetBody();
      // Each pair once, from the body with the smaller address.
      if (b->GetType() != b2_kinematicBody || !(a < b) || !b->IsEnabled()) return true;
      if (found_.count({a, b})) return true;
      for (int32 i = 0; i < mine_->GetShape()->GetChildCount(); ++i)
        for (int32 j = 0; j < other->GetShape()->GetChildCount(); ++j)
          if (b2TestOverlap(mine_->GetShape(), i, other->GetShape(), j, a->GetTransform(),
                            b->GetTransform())) {
            found_.insert({a, b});
            return true;
          }
      return true;
    }

   private:
    const b2Fixture* mine_;
    std::set<BodyPair>& found_;
  };

  std::set<BodyPair> touching;
  std::set<const b2Body*> known;
  for (const auto& body : bodies_) {
    const b2Body* b = body->body_;
    if (b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
    known.insert(b);
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Query q(f, touching);
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
        world_->QueryAABB(&q, f->GetAABB(i));
    }
  }
  // Reports the start of a touch, not its duration. A pair is also passed over if either body was
  // unknown at the previous search, so bodies created overlapping are not reported until they part
  // and meet again.
  for (const BodyPair& p : touching) {
    if (kinematic_touching_.count(p)) continue;
    if (!kinematic_known_.count(p.first) || !kinematic_known_.count(p.second)) continue;
    Body* a = body_of(p.first);
    Body* b = body_of(p.second);
    if (a && b) add_contact(contacts_, a->owner(), b->owner());
  }
  kinematic_touching_ = std::move(touching);
  kinematic_known_ = std::move(known);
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
