#pragma once

#include "game/game.h"

namespace game {

// The galaxy map `Map`: its kinds and the screen.
void register_map_kinds(engine::KindRegistry& kinds);
void register_map_screen(Game& g);

}  // namespace game
