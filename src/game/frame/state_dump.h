#pragma once

#include <nlohmann/json.hpp>

#include "game/frame/game_state.h"
#include "game/store/profile.h"

namespace game {

// Every game-state variable by its own name.
nlohmann::json state_to_json(const GameState& s);
// Every profile value by its save-file key.
nlohmann::json profile_to_json(const Profile& p);

}  // namespace game
