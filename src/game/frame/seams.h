#pragma once

namespace game {

class Game;

// Leaves the bonus sector being played, recording its countdown (BonusCikis). The galaxy
// map's bonus sectors bring the real one; until they are in, no bonus sector can be
// entered and there is nothing to record.
void seam_bonus_exit(Game& g);

}  // namespace game
