#pragma once

#include <string>

#include "engine/kinds.h"

namespace game {

class Game;

namespace kind {
inline constexpr char o_notice[] = "o_notice";
}

// Shows a short line of text at the bottom of the screen for a few seconds, over whatever
// screen is open, and across screen changes. A newer notice replaces the one showing.
void show_notice(Game& g, const std::string& text);

void register_notice(engine::KindRegistry& kinds);

}  // namespace game
