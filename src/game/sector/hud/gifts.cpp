/*
 * Hands out the gifts scheduled for a cleared sector and sets the timer that opens their display.
 */
#include "game/sector/hud/gifts.h"

#include <string>

#include "engine/runtime.h"
#include "game/game.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/store/inventory.h"

namespace game {

void give_sector_gifts(Game& g, int n) {
  for (auto [kind, id] : gift_schedule(n)) {
    give_gift(g.profile, g.state, std::string(1, kind), std::to_string(id));
    // Several gifts set the same alarm to 30, so they share one firing.
    if (engine::Entity* controller = g.rt.first(kind::o_complete)) controller->alarm[1] = 30;
  }
}

}  // namespace game
