#pragma once

#include "game/game.h"

namespace game {

// The main menu `Menu`: its buttons, the skin-selection entity, the music entity, the
// playthings, and the screen's set-up.
void register_menu_kinds(engine::KindRegistry& kinds);
void register_menu_screen(Game& g);

}  // namespace game
