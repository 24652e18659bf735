/*
 * Holds the shop's fixed offers and the rules for stock, payment and sale that its buttons ask
 * about. Lookups go by position in the tables, and an id out of range falls back to row 0, so
 * callers get a valid reference.
 */
#include "game/garage/shop_catalogue.h"

#include <array>

#include "game/sector/exhaust_styles.h"
#include "game/store/profile.h"

namespace game {

namespace {

// The row number is the ship id, so new ships go at the end. A sector stands both in the hint and
// in the last number; keep them equal.
constexpr std::array<ShipOffer, kShipCount> kShips = {{
    {"Voo", 1, "", 0},
    {"Moony", 5, "FINISH SECTOR 5#OR", 5},
    {"Torin", 30, "FINISH SECTOR 9#OR", 9},
    {"Q-T", 40, "FINISH SECTOR 15#OR", 15},
    {"Tripy", 60, "FINISH SECTOR 25#OR", 25},
    {"Guan", 80, "FINISH SECTOR 29#OR", 29},
    {"Torto", 90, "FINISH SECTOR 35#OR", 35},
    {"Fuzyi", 100, "FINISH SECTOR 42#OR", 42},
    {"N-Gie", 120, "FINISH SECTOR 50#OR", 50},
    {"Mir", 130, "FINISH SECTOR 60#OR", 60},
    {"Shoto", 140, "FINISH SECTOR 65#OR", 65},
    {"Grie", 150, "", 0},
    {"Camy", 160, "", 0},
    {"Turqus", 180, "", 0},
    {"Sharko", 220, "", 0},
}};

// Rows follow the order of BoostItem.
constexpr std::array<BoostOffer, kBoostItems> kBoosts = {{
    {"Magnet", "Attract those shiny stars and coins", 2, 1, "_BOOST_MAGNET_D"},
    {"Magnet x 3", "3 Attract those shiny stars and coins", 5, 3, "_BOOST_MAGNET3_D"},
    {"Speedo Boosto", "Maximize your speed", 2, 1, "_BOOST_SPEED_D"},
}};

}  // namespace

const ShipOffer& ship_offer(int id) {
  if (id < 0 || id >= kShipCount) id = 0;
  return kShips[static_cast<std::size_t>(id)];
}

const BoostOffer& boost_offer(int item) {
  if (item < 0 || item >= kBoostItems) item = 0;
  return kBoosts[static_cast<std::size_t>(item)];
}

double boost_stock(const Profile& p, int item) {
  return item == kBoostSpeed ? p.parameter_boost_speed : p.parameter_boost_magnet;
}

bool boost_available(const Profile& p, int item) {
  // Reaching the limit exactly is allowed: with 3 to add, a stock of 6 passes and 7 does not.
  return boost_stock(p, item) + boost_offer(item).adds <= kBoostStockLimit;
}

bool pay(Profile& p, double price) {
  // A price equal to the balance is paid; a refusal leaves the balance untouched.
  if (price > p.Get_Coin()) return false;
  p.Set_Coin(p.Get_Coin() - price);
  return true;
}

bool fuel_on_sale(int id) {
  return id >= 0 && id <= kExhaustStyleLimit;
}

}  // namespace game
