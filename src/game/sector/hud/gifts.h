#pragma once

#include <string>

namespace game {

class Game;

// Gives a gift for a cleared sector (`HediyeVer`): kind "r" a ship, "f" a fuel, `id` the
// item's id as text. An item not yet owned joins its bag, becomes the latest gift and
// counts as new for the garage. Either way the cleared screen's gift display opens 30
// frames later. Returns whether the item was new. The profile is written by the caller.
bool HediyeVer(Game& g, const std::string& kind, const std::string& id);

// Gives every gift of the schedule for clearing sector `n`.
void give_sector_gifts(Game& g, int n);

}  // namespace game
