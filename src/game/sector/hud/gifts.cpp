#include "game/sector/hud/gifts.h"

#include "engine/runtime.h"
#include "game/game.h"
#include "game/sector/hud/rules.h"

namespace game {

bool HediyeVer(Game& g, const std::string& kind, const std::string& id) {
  Profile& p = g.profile;
  GameState& st = g.state;
  bool added = false;
  if (kind == "r" && !bag_owns(p.Get_Ship_Bag(), id)) {
    p.Set_Ship_Bag(p.Get_Ship_Bag() + "|" + id);
    st.son_hediye_roket = id;
    added = true;
  } else if (kind == "f" && !bag_owns(p.Get_Roket_Bag(), id)) {
    p.Set_Roket_Bag(p.Get_Roket_Bag() + "|" + id);
    st.son_hediye_fuel = id;
    added = true;
  }
  if (added) st.garaj_yeni_oge += 1;
  if (engine::Entity* controller = g.rt.first("o_complete")) controller->alarm[1] = 30;
  return added;
}

void give_sector_gifts(Game& g, int n) {
  for (auto [kind, id] : gift_schedule(n)) HediyeVer(g, std::string(1, kind), std::to_string(id));
}

}  // namespace game
