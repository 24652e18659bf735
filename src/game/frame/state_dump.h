#pragma once

#include <nlohmann/json.hpp>

#include "game/store/game_state.h"

namespace game {

// Whole numbers dump as integers ("25", not "25.0").
nlohmann::json number(double v);

// Every game-state variable by its own name.
nlohmann::json state_to_json(const GameState& s);

}  // namespace game
