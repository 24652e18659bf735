#pragma once

#include "engine/kinds.h"

namespace game {

// The main menu's Play button o_play_button (with the P and E editor keys) and the big
// ship o_Buyuk_Ship that launches into the current sector.
void register_play_button(engine::KindRegistry& kinds);

// The label drawn on the Play button: "_PLAY" in the current language, a blank and the
// current sector.
class Game;
std::string play_label(Game& g);

}  // namespace game
