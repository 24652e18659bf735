/*
 * Pausing sets one flag and drops the physics rate to 0; resuming recomputes the rate, so a
 * battery preference changed meanwhile takes effect then.
 */
#include "game/frame/pause.h"

#include "engine/physics.h"
#include "game/game.h"

namespace game {

bool paused(const Game& g) {
  return g.state.hudmenu == 1;
}

void set_paused(Game& g, bool paused) {
  g.state.hudmenu = paused ? 1 : 0;
  g.rt.physics().set_update_rate(paused ? 0 : running_physics_rate(g));
}

double running_physics_rate(const Game& g) {
  return g.profile.Get_Pref_Battery_Friendly() == 1 ? 45 : 60;
}

}  // namespace game
