#pragma once

#include <string_view>

namespace game {

struct Profile;

// What the shop sells and what it costs.
inline constexpr int kShopFirstShip = 1;
inline constexpr int kShopLastShip = 14;
inline constexpr int kShipCount = 15;
inline constexpr int kFuelPrice = 1;
inline constexpr int kFuelPageSize = 8;
inline constexpr double kBoostStockLimit = 9;

struct ShipOffer {
  std::string_view name;  // shown on the ship display
  int price;              // in coins
  std::string_view hint;  // how else it is won, "" for ships only sold
  int gift_sector;        // the sector whose first clear gives it, 0 for ships only sold
};

// The catalogue row of a ship id (0 to 14); ids outside give ship 0's row.
const ShipOffer& ship_offer(int id);

// The three boost items, shown one at a time.
enum BoostItem : int { kBoostMagnet = 0, kBoostMagnet3 = 1, kBoostSpeed = 2 };
inline constexpr int kBoostItems = 3;

struct BoostOffer {
  std::string_view name;         // shown above the item
  std::string_view description;  // in English; the shop shows `description_key`'s text
  int price;                     // in coins
  int adds;                      // stock added
  std::string_view description_key;
};
const BoostOffer& boost_offer(int item);

// The stock an item raises: the magnet stock for items 0 and 1, the speed stock for item 2.
double boost_stock(const Profile& p, int item);
// Whether an item can be bought at this stock: never when the stock would pass 9.
bool boost_available(const Profile& p, int item);

// Whether the balance pays a price; when it does, the price is taken off.
bool pay(Profile& p, double price);

// Whether a fuel id is sold at all (the exhaust styles 0 to the style limit).
bool fuel_on_sale(int id);

}  // namespace game
