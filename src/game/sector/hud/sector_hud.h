#pragma once

#include <memory>
#include <vector>

#include "engine/runtime.h"
#include "game/sector/sector_content.h"

namespace game {

// Registers every kind of the sector HUD and of the cleared and failed screens.
void register_hud_kinds(engine::KindRegistry& kinds, const std::shared_ptr<SectorContent>& c);

// The HUD's places on the `game` screen, on the 540 × 960 design layout; they are created
// before the sector loader so that it finds them.
std::vector<engine::Placement> hud_placements();

// Once the sector is built: the clock reads its time limit, the star counter shows the
// stars carried over a continue, the caption and the mini-menu appear.
void hud_screen_setup(engine::Runtime& rt);

}  // namespace game
