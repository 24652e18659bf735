#pragma once

#include "game/game.h"

namespace game {

// The button click.
inline constexpr int kSoundClick = 12;

// Opens a screen through the one-frame loading screen. The change happens at the end of
// the frame; when several are asked for in one frame, the last one wins.
void Goto(Game& g, int screen_id);

// Entities that count the stars of the current attempt (the sector's star counter); the
// back key's clearing sets their count to 0.
class StarCounter {
 public:
  virtual ~StarCounter() = default;
  virtual void clear_collected() = 0;
};

// What the back key leaves behind of a sector: no snapshot, no continue point, no stars
// of the attempt, and the next entry counts as a retry. Plays the click.
void clear_sector_state(Game& g);

// The loading spinner o_loading_anim and the back control o_geri.
void register_navigation_kinds(engine::KindRegistry& kinds);
// The loading screen itself.
void register_loading_screen(Game& g);

}  // namespace game
