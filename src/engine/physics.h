#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/types.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Entity;

enum class BodyType { Static, Kinematic, Dynamic };

struct ShapeDef {
  enum class Form { Box, Circle, Polygon };
  Form form = Form::Box;
  double w = 32, h = 32;     // box, centred on the body plus offset
  double radius = 16;        // circle
  std::vector<Vec2> points;  // polygon, body-local units, convex, at most 8
  Vec2 offset;               // box and circle
  bool sensor = false;       // passes through, still reports contacts
  double density = 1;
  double friction = 0.2;
  double restitution = 0;
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  bool fixed_rotation = false;
  bool bullet = false;
  double linear_damping = 0;
  double angular_damping = 0;
  std::vector<ShapeDef> shapes;
};

// A Box2D body in game units: positions in units, velocities in units per frame, rotation in
// degrees clockwise with 0 pointing up (y grows downward, as on the screen).
class Body {
 public:
  Vec2 position() const;
  void set_position(double x, double y);
  Vec2 velocity() const;
  void set_velocity(double vx, double vy);
  double rotation() const;
  void set_rotation(double degrees);
  double angular_velocity() const;  // degrees per frame, clockwise
  void set_angular_velocity(double degrees_per_frame);
  // Impulse in mass × units per frame, at the centre.
  void apply_impulse(double ix, double iy);
  double mass() const;
  void set_linear_damping(double d);
  void set_enabled(bool on);
  Entity* owner() const { return owner_; }
  b2Body* b2() const { return body_; }

 private:
  friend class Physics;
  b2Body* body_ = nullptr;
  Entity* owner_ = nullptr;
  double scale_ = 1;              // units per metre
  std::size_t index_ = 0;         // its place in the world's list, so that removal takes no search
  bool kinematic_known_ = false;  // a kinematic body the last contact search saw
};

// The physics world: no gravity, fixed step, contact-begin reports once per new contact.
class Physics {
 public:
  // `units_per_metre` converts game units to Box2D metres.
  explicit Physics(double units_per_metre = 32);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  Body* create_body(Entity& owner, const BodyDef& def, double x, double y, double rotation = 0);
  void destroy_body(Body* body);
  // Removes every body at once; whatever pointed at one must forget it.
  void clear();

  // Steps per second of game time; 0 freezes the world. 60 steps once per frame.
  void set_update_rate(double steps_per_second) { rate_ = steps_per_second; }
  double update_rate() const { return rate_; }

  // Advances the world by one frame (1/60 s) at the update rate and collects new contacts.
  // Box2D finds none between two kinematic bodies; the step finds those itself: a pair of
  // kinematic bodies that begins to overlap is a new contact like any other. Bodies that
  // already overlap when they first take part in a step are not.
  void step();
  // New contacts since the last step: pairs of owners, each pair once.
  std::vector<std::pair<Entity*, Entity*>> take_contacts();

  // True when any shape of `who` overlaps a shape of a body whose owner passes `accept`.
  bool overlaps(const Entity& who, const std::function<bool(const Entity&)>& accept) const;
  // Forgets pending contacts that involve `e` (it is being removed).
  void forget(const Entity& e);

  double scale() const { return scale_; }
  std::size_t body_count() const { return bodies_.size(); }

 private:
  class Listener;
  double scale_;
  double rate_ = 60;
  double accumulator_ = 0;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<std::pair<Entity*, Entity*>> contacts_;

  using BodyPair = std::pair<const b2Body*, const b2Body*>;
  void find_kinematic_contacts();
  std::set<BodyPair> kinematic_touching_;
  // The contact search's grid: each kinematic shape's box by the cells it covers.
  struct CellEntry {
    std::int64_t cell;
    std::uint32_t box;
    bool operator<(const CellEntry& o) const {
      return cell < o.cell || (cell == o.cell && box < o.box);
    }
  };
  struct ShapeBox {
    const b2Fixture* fixture;
    std::int32_t child;
    std::int32_t x0, y0;  // its first cell
    float left, top, right, bottom;
  };
  std::vector<ShapeBox> boxes_;
  std::vector<CellEntry> cells_;
};

}  // namespace engine
