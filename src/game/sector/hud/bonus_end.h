#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/game.h"
#include "game/ui/armed_button.h"

// The end of a bonus sector: its panel, its map button and leaving the sector, from the
// panel, the pause button or the back key.
namespace game {

// Leaves the bonus sector being played: records when its node opens again,
// stores the coins collected and goes to the map.
void leave_bonus_sector(Game& g);

// Shows the end panel of a bonus sector and its map button; `finished` when the exit was
// reached, otherwise the sector failed.
void open_bonus_end_panel(engine::Runtime& rt, bool finished);

// The bonus end panel o_bonus_end_zemin.
class BonusEndPanel : public GameEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  std::string title;
  int coin_frame = 0;
};

// Its map button o_bonus_end_map_button.
class BonusMapButton : public ArmedButton {
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  void act() override;
};

void register_bonus_end_kinds(engine::KindRegistry& kinds);

}  // namespace game
