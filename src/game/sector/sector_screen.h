#pragma once

namespace game {

class Game;

// Registers the sector screen `game` (id 9) and every kind a sector is built of.
void register_sector_screen(Game& g);

}  // namespace game
