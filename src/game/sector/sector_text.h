#pragma once

#include <string>
#include <string_view>

namespace game {

class Game;

// The text of a text-table key in the player's language.
std::string sector_text(Game& g, std::string_view key);
// The font a tutorial hint is written in; the font is registered when first asked for.
std::string hint_font(Game& g, std::string_view key);
// A plain face for panels, registered when first asked for.
std::string panel_font(Game& g, int size);

}  // namespace game
