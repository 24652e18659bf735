#pragma once

#include "game/sector/objects/sector_object.h"

namespace game {

// Stations, turbo stations, turn arrows, rotating turn arrows and boosters: they steer the
// hero and never move. The hero's side of each contact is in the hero's contact code.
class SteeringObject : public SectorObject {
 public:
  void on_create() override;
  void on_step() override {}
  void on_draw(engine::Renderer& r) override;
  void touched_by(Hero& hero) override;

  // A station catching the rocket; an arrow or a booster flinging it.
  void catch_hero(Hero& hero);
  void fling(Hero& hero, double factor);
};

// The spark a turbo station shows at its centre; no contact behaviour.
class ElectricContact : public SectorEntity {
 public:
  double idle = 50000;
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void dump_vars(nlohmann::json& vars) const override;
};

// Draws the pseudo-3D extrusion of the entity's sprite: darkened copies stepping down and
// to the right, under the sprite itself.
void Fake3D(engine::Renderer& r, const engine::Entity& e);

// The direction a steering object gives the hero at its current frame; nothing for other
// kinds. Rotating arrows give their first direction while the frame is at most 10.
std::optional<double> steering_direction_now(const SectorObject& o);

}  // namespace game
