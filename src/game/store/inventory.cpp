/*
 * Keeps the ship and fuel bags as text and adds gifts and purchases to them. The adding functions
 * copy a bag out of the profile, let bag_add reject an id already there, and store the copy back
 * only when it grew. Gifts and bought fuels also raise the garage counter in GameState.
 */
#include "game/store/inventory.h"

#include <array>

#include "game/store/game_state.h"
#include "game/store/profile.h"

namespace game {

std::vector<std::string> bag_entries(const std::string& bag) {
  std::vector<std::string> out;
  if (bag.empty()) return out;
  // Index 1 steps over the leading bar: "|0|12" gives "0", then "12".
  std::size_t start = 1;
  while (start <= bag.size()) {
    std::size_t end = bag.find('|', start);
    if (end == std::string::npos) end = bag.size();
    out.push_back(bag.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

bool bag_owns(const std::string& bag, std::string_view id) {
  if (bag.empty()) return false;
  std::size_t start = 1;
  while (start <= bag.size()) {
    std::size_t end = bag.find('|', start);
    if (end == std::string::npos) end = bag.size();
    // Whole entries are compared, so "1" is not found in "|0|12"; a plain substring search would
    // match it.
    if (std::string_view(bag).substr(start, end - start) == id) return true;
    start = end + 1;
  }
  return false;
}

bool bag_owns(const std::string& bag, int id) {
  return bag_owns(bag, std::to_string(id));
}

// With no bar at all the text comes back whole, which also covers the empty bag.
std::string bag_newest(const std::string& bag) {
  std::size_t bar = bag.rfind('|');
  return bar == std::string::npos ? bag : bag.substr(bar + 1);
}

bool bag_add(std::string& bag, std::string_view id) {
  if (bag_owns(bag, id)) return false;
  bag += '|';
  bag += id;
  return true;
}

bool bag_add(std::string& bag, int id) {
  return bag_add(bag, std::to_string(id));
}

// Sector 42 gives ('r', 7) and ('f', 21), sector 5 only ('r', 1), and sector 7 nothing.
std::vector<std::pair<char, int>> gift_schedule(int n) {
  static constexpr std::array<std::pair<int, int>, 10> kShips = {
      {{5, 1}, {9, 2}, {15, 3}, {25, 4}, {29, 5}, {35, 6}, {42, 7}, {50, 8}, {60, 9}, {65, 10}}};
  std::vector<std::pair<char, int>> out;
  for (auto [sector, ship] : kShips)
    if (sector == n) out.emplace_back('r', ship);
  if (n > 0 && n % 2 == 0) out.emplace_back('f', n / 2);
  return out;
}

// An unknown kind or an owned id changes nothing, so the latest gift and the counter keep their
// values.
bool give_gift(Profile& p, GameState& st, std::string_view kind, std::string_view id) {
  bool added = false;
  if (kind == "r") {
    std::string bag = p.Get_Ship_Bag();
    if (bag_add(bag, id)) {
      p.Set_Ship_Bag(std::move(bag));
      st.son_hediye_roket = std::string(id);
      added = true;
    }
  } else if (kind == "f") {
    std::string bag = p.Get_Fuel_Bag();
    if (bag_add(bag, id)) {
      p.Set_Fuel_Bag(std::move(bag));
      st.son_hediye_fuel = std::string(id);
      added = true;
    }
  }
  if (added) st.garaj_yeni_oge += 1;
  return added;
}

// Takes no GameState, so a bought ship cannot touch the garage counter; false means it was already
// owned and the bag is unchanged.
bool add_bought_ship(Profile& p, int id) {
  std::string bag = p.Get_Ship_Bag();
  if (!bag_add(bag, id)) return false;
  p.Set_Ship_Bag(std::move(bag));
  return true;
}

bool add_bought_fuel(Profile& p, GameState& st, int id) {
  std::string bag = p.Get_Fuel_Bag();
  if (!bag_add(bag, id)) return false;
  p.Set_Fuel_Bag(std::move(bag));
  st.garaj_yeni_oge += 1;
  return true;
}

}  // namespace game
