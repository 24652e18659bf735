#pragma once

#include "game/game.h"

namespace game {

// The screens whose contents come with later work (settings, garage, shop, intro,
// editors ...). Each already carries its back control and its title, so every route of
// the menu can be followed and come back. A screen registered later under the same id
// replaces its entry here.
void register_route_kinds(engine::KindRegistry& kinds);
void register_route_screens(Game& g);

}  // namespace game
