#include "game/garage/preview_ship.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/kinds.h"
#include "game/garage/garage_kinds.h"
#include "game/screens.h"
#include "game/sector/hero_skins.h"
#include "game/store/inventory.h"

namespace game {

namespace {

// The flame picture turns at 0.2 frames per game frame; the exhaust is refreshed and puffs
// every 5 frames, 60 units below the ship's centre.
constexpr double kAnimationSpeed = 0.2;
constexpr int kExhaustEvery = 5;
constexpr double kExhaustBelow = 60;
constexpr double kFlameBelow = 40;
// Its particles go in front of everything the screen draws in the world.
constexpr double kExhaustDepth = -900;

std::string decimal(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

std::string ship_picture(double id, bool flame) {
  HeroPictures pics;
  if (!hero_pictures(id, pics)) return "";
  return flame ? pics.go1 : pics.go2;
}

void PreviewShip::on_create() {
  touchable = false;
  xstart = x;
  ystart = y;
  const Profile& p = profile();
  if (rt().screen_id() == kGame) {
    // The gift display shows what was gained last; the use button equips exactly that.
    std::string newest = bag_newest(p.Get_Ship_Bag());
    gift_fuel_ = bag_newest(p.Get_Fuel_Bag());
    ship = std::atof(newest.c_str());
    state().son_hediye_roket = newest;
    state().son_hediye_fuel = gift_fuel_;
    depth = 40;
    x = rt().view.x + xstart;
    y = rt().view.y + ystart;
  } else {
    ship = p.Get_Hero_Skin_ID();
    depth = -10;
  }
  sprite = ship_picture(ship, true);
  image_speed = kAnimationSpeed;
  exhaust_.attach(rt().particles(), kExhaustDepth);
  alarm[kExhaust] = 1;
}

std::string PreviewShip::fuel() const {
  switch (rt().screen_id()) {
    case kGame:
      return gift_fuel_;
    case kShop:
      if (!roomayenigirdi) return tip;
      [[fallthrough]];
    default:
      return decimal(profile().Get_Hero_Fuel_Type());
  }
}

void PreviewShip::refresh_exhaust() {
  if (rt().screen_id() == kGame) state().son_hediye_fuel = gift_fuel_;
  RocketParticle(game(), exhaust_, fuel(), "y");
}

void PreviewShip::on_timer(int index) {
  if (index != kExhaust) return;
  refresh_exhaust();
  exhaust_.emit(x, y + kExhaustBelow * image_yscale, rt().random());
  alarm[kExhaust] = kExhaustEvery;
}

void PreviewShip::on_step() {
  if (rt().screen_id() == kGame) {
    x = rt().view.x + xstart;
    y = rt().view.y + ystart;
  }
  // The nozzle burns every frame between the smoke puffs.
  exhaust_.emit_flame(x, y + kFlameBelow * image_yscale, 270, rt().random());
}

void PreviewShip::show_ship(double id) {
  ship = id;
  sprite = ship_picture(ship, true);
}

void PreviewShip::choose_fuel(double id) {
  RocketParticle(game(), exhaust_, id, "");
  exhaust_.emit(x, y + kExhaustBelow * image_yscale, rt().random());
}

void PreviewShip::dump_vars(nlohmann::json& vars) const {
  vars["ship"] = decimal(ship);
  vars["fuel"] = fuel();
  vars["tip"] = tip;
  vars["roomayenigirdi"] = roomayenigirdi;
}

void register_preview_ship(engine::KindRegistry& kinds) {
  kinds.add<PreviewShip>(kind::o_hero_ornek);
}

}  // namespace game
