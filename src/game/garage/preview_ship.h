#pragma once

#include <string>

#include "game/game.h"
#include "game/sector/rocket_particle.h"

namespace game {

// The preview ship `o_hero_ornek`: a ship with its flame burning, trailing the exhaust of a
// fuel. The shop, the garage and the cleared screen's gift display show it.
//  - shop: the current ship; on entry (`roomayenigirdi`) the current fuel, afterwards the
//    fuel `tip` being looked at;
//  - garage and exhaust editor: the current ship and fuel;
//  - sector screen: the newest ship and fuel of the bags, which become the latest gift the
//    use button equips; it keeps its place on the screen while the view moves.
class PreviewShip : public GameEntity {
 public:
  enum Timer { kExhaust = 0 };
  double ship = 0;
  std::string tip;              // shop: the fuel previewed
  bool roomayenigirdi = false;  // shop: made on entering the screen

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void dump_vars(nlohmann::json& vars) const override;

  // The fuel whose exhaust it shows now.
  std::string fuel() const;
  // Shows another ship (the garage's ship tiles).
  void show_ship(double id);
  // The garage's choice of a fuel: the exhaust takes the fuel's own style at once, with its
  // own gravity, and one puff shows it; the regular updates go back to the preview style.
  void choose_fuel(double id);

 private:
  void refresh_exhaust();
  ExhaustEmitter exhaust_;
  std::string gift_fuel_;
};

// The picture of a ship id with its flame (`sp_Hero…_atesli_gidis`) or without; ship 8 has
// no flameless travelling picture and stands instead. "" for an id that names no ship.
std::string ship_picture(double id, bool flame);

void register_preview_ship(engine::KindRegistry& kinds);

}  // namespace game
