#pragma once

#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/sector_object.h"

namespace game {

// Slime, large `o_119` and small `o_120`: never kills, drags the hero while it is inside
// (the hero's periodic check slows and tints it) and bursts a quarter of a second after the
// hero touched it. Large slime counts its contacts towards an achievement ladder.
class Slime : public SectorObject {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_contact(engine::Entity& other) override;
  bool large() const { return kind_name() == kind::o_119; }
  // Last frame of the idle loop, first burst frame, and the frame at which it is gone.
  int idle_last() const { return large() ? 17 : 8; }
  int burst_first() const { return large() ? 19 : 10; }
  int gone_at() const { return large() ? 25 : 16; }
};

}  // namespace game
