#pragma once

#include "engine/entity.h"
#include "engine/kinds.h"

namespace game {

// The main menu's playthings: three meteors to grab and fling (o_menu_goktasi), the space
// station that rolls when touched (o_menu_spacestation), the globe that spins under a drag
// (o_menu_dunya) and the slowly turning meteor ring (o_donen_goktaslari). Each rewards
// curiosity with an achievement.
void register_menu_decor(engine::KindRegistry& kinds);

// Gives a menu meteor its look (0, 1 or 2); other entities are left alone.
void set_meteor_look(engine::Entity& meteor, int look);

// Fastest a flung meteor leaves, in units per frame.
inline constexpr double kMeteorThrowCap = 25;

}  // namespace game
