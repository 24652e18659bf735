#pragma once

#include "engine/kinds.h"

namespace game {

// The back control o_geri: a tap leaves the screen by the screen's own rule; the device
// back key clears the sector state and goes to the map (from the map, to the menu).
void register_back_control(engine::KindRegistry& kinds);

}  // namespace game
