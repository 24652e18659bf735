#pragma once

namespace game {

class Game;

// Being paused is the game-state flag hudmenu together with the physics world's rate: the
// flag stops obstacles, hazards, the hero and the clock, the rate stops the bodies. Only
// set_paused changes either, so they cannot drift apart.
bool paused(const Game& g);
void set_paused(Game& g, bool paused);

// The physics world's running rate: 45 updates a second when battery-friendly, else 60.
double running_physics_rate(const Game& g);

}  // namespace game
