#pragma once

#include <string>

#include "engine/kinds.h"

namespace game {

class Game;

// Shows a short toast at the top of the screen naming an achievement that was just
// posted: "Achievement unlocked" in the player's language over its name. Several posts in
// a row are shown one after another. It lives across screen changes.
void show_achievement_toast(Game& g, const std::string& name);

void register_achievement_toast(engine::KindRegistry& kinds);

}  // namespace game
