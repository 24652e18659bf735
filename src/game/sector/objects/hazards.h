#pragma once

#include "game/sector/objects/sector_object.h"

namespace game {

// The timed hazards the hero flies through safely outside their lethal frames: the pulsing
// flame `o_100`, the field `o_102` and the spark orb `o_122`. They follow their paths and
// cycle their animation for ever; `o_100` and `o_102` hum when the hero is near. The hero's
// periodic check reads the lethal window from the current frame.
class TimedHazard : public SectorObject {
 public:
  void on_create() override;
  void on_timer(int index) override;
};

// The laser `o_101`: charges at frame 0 (its two charge pictures fill up), then plays its
// firing animation once, lethal in frames 5 to 13 while the beam shows, and charges again.
// Its pictures lie to the right of its position, so lasers stand unrotated.
class Laser : public SectorObject {
 public:
  double sv = 0;   // frame of the charge pictures, 0 to 32
  double sv2 = 0;  // frame of the beam picture, 0 to 8
  void on_create() override;
  void apply_record(const ObjectRecord& r) override;
  void on_timer(int index) override;
  void on_step() override;
  void on_end_step() override;
  void on_animation_end() override;
  void on_draw(engine::Renderer& r) override;
  void on_destroy() override;
  void dump_vars(nlohmann::json& vars) const override;
};

// Units between the bounding boxes of an entity and the hero; 0 when they overlap, -1
// without a hero.
double distance_to_hero(engine::Runtime& rt, const engine::Entity& e);

}  // namespace game
