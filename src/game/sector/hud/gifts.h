#pragma once

namespace game {

class Game;

// Gives every gift of the schedule for clearing sector `n` at the frontier (give_gift for
// each). For every gift, new or already owned, the cleared screen's gift display opens 30
// frames later. The profile is written by the caller.
void give_sector_gifts(Game& g, int n);

}  // namespace game
