#pragma once

#include "game/sector/sector_content.h"

namespace game {

// The exit `END`: the hero reaching it finishes the sector.
class ExitDoor : public SectorEntity {
 public:
  void on_create() override;
  void touched_by(Hero& hero) override;
};

}  // namespace game
