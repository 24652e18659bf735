#pragma once

#include "game/game.h"

namespace game {

// The start-up screen `init`: its start-up entity, the studio splash, and the screen's
// own set-up.
void register_startup_kinds(engine::KindRegistry& kinds);
void register_init_screen(Game& g);

// Steps of the start-up sequence: what the start-up entity does when it is created, and
// what the screen's set-up does after it.
void run_startup_sequence(Game& g);
void finish_startup(Game& g);

}  // namespace game
