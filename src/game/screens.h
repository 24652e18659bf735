#pragma once

#include <optional>

namespace game {

class Game;

// Screen ids. They are fixed: Goto takes them and the save file stores one.
enum ScreenId : int {
  kInit = 0,
  kMenu = 1,
  kMap = 2,
  kPref = 3,
  kInfo = 4,
  kLanguage = 5,
  kGarage = 6,
  kShop = 7,
  kReset = 8,
  kGame = 9,
  kParticularEditor = 10,
  kLevel0 = 11,
  kLevel0d = 12,
  kEditor = 14,
  kLoading = 100,
};

// Registers every screen of the game with the runtime.
void register_screens(Game& g);
// Enters the start-up screen; with a start screen, runs the start-up sequence and then
// enters that screen instead; with a start bonus, starts that bonus sector from the map
// (start_bonus_from_map). False when the bonus sector could not be started.
bool start(Game& g, std::optional<int> start_screen, std::optional<int> start_bonus = {});

}  // namespace game
