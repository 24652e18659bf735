#pragma once

#include "game/sector/objects/sector_object.h"

namespace game {

// The mine `o_121`: it stays where it was placed. The hero's touch lights its fuse.
class Mine : public SectorObject {
 public:
  int fuse = -1;  // frames until it blows; -1 while it is not lit
  void on_step() override {}
  // The hero touched it: the fuse burns for one second and the blinking slows.
  void light();
  void dump_vars(nlohmann::json& vars) const override;
};

}  // namespace game
