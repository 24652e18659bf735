#pragma once

#include <string_view>

namespace game {

class Game;

// Counts one more of something the save file keeps in its `ac` section ("cutebut",
// "mayexp") and posts the achievement of the ladder `prefix` + N when the new count is
// exactly one of its steps 50, 100, 250, 500 and 1000. Returns the new count.
double count_towards_ladder(Game& g, std::string_view key, std::string_view prefix);

}  // namespace game
