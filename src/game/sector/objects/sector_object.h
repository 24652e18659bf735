#pragma once

#include <string>

#include "engine/physics.h"
#include "game/sector/level_record.h"
#include "game/sector/objects/kind_table.h"
#include "game/sector/sector_content.h"

namespace game {

// A thing a level record places: the fields every sector object carries, its body, and the
// obstacle motion (follow a path, spin in place, or fly free).
class SectorObject : public SectorEntity {
 public:
  const KindInfo* info = nullptr;
  std::string path;  // "" selects path 0, as "0" does
  double pos = 0;
  double path_hiz = 2;
  double rotasyon_hiz = 0.5;
  int serbest = 0;  // 0 follows its path, 1 free, 2 spins in place
  double origin_x = 0, origin_y = 0;
  double start_x = -1, start_y = -1;  // path start point, (-1, -1) until it first moves

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_contact(engine::Entity& other) override;
  // Obstacles (and the parts of compound rocks) wreck the hero, hazards touch it.
  void touched_by(Hero& hero) override;
  void dump_vars(nlohmann::json& vars) const override;

  // Copies a record's velocity, path, path position and speeds and rotation (the loader
  // calls this right after creation).
  virtual void apply_record(const ObjectRecord& r);
  // The record the snapshot writes for this entity.
  ObjectRecord to_record(double seconds_left) const;

  // Degrees clockwise, 0 up: the body's rotation, or the kept one without a body.
  double rotation() const;
  void set_rotation(double degrees);
  // Switches to free motion: from now on only the physics world moves it.
  void set_free();
  bool path_started() const { return start_x != -1 || start_y != -1; }
  bool uses_obstacle_motion() const;

 protected:
  // The body of the kind, or none.
  virtual bool wants_body() const;
  virtual engine::BodyDef body_def() const;
  void make_body();

 private:
  double rotation_ = 0;
};

// Adds the arc of a ring to a body: piece `frame` of `pieces` covers (frame - 1) × 360 /
// pieces to frame × 360 / pieces degrees clockwise from the top, between the two radii.
// Built of small quads, each convex.
void add_ring_arc(engine::BodyDef& def, int frame, int pieces, double outer, double inner);

// Whether an entity is an obstacle: of the `ENEMY` family, or a part of a compound rock.
bool is_obstacle(const engine::Entity& e);

// Whether the point lies inside a shape of an entity of `family`, solid or not (ice lets the
// hero through and is still an obstacle).
bool point_in_family(engine::Runtime& rt, double x, double y, std::string_view family);

}  // namespace game
