#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct GameState;
struct Profile;

// The two bags of the profile (`parameter_Ship_Bag`, `parameter_Roket_Bag`) hold every owned
// item in the order it was gained, each as "|" and its id in decimal: "|0|1|12".

// The entries of a bag, oldest first; the empty bag has none.
std::vector<std::string> bag_entries(const std::string& bag);
// Whether a bag holds an item, compared as decimal text.
bool bag_owns(const std::string& bag, std::string_view id);
bool bag_owns(const std::string& bag, int id);
// The newest entry of a bag ("" for an empty bag).
std::string bag_newest(const std::string& bag);
// Appends an item the bag does not hold yet; never removes or reorders. True when added.
bool bag_add(std::string& bag, std::string_view id);
bool bag_add(std::string& bag, int id);

// The gifts for clearing sector `n` at the frontier, in the order given: ('r', ship id) then
// ('f', fuel id).
std::vector<std::pair<char, int>> gift_schedule(int n);

// Gives one gift: kind "r" a ship, "f" a fuel, `id` the item's id as text. An
// item not yet owned joins its bag, becomes the latest gift (`son_hediye_roket` or
// `son_hediye_fuel`) and counts as new for the garage. True when the item was new. The
// profile is not written here.
bool give_gift(Profile& p, GameState& st, std::string_view kind, std::string_view id);

// A purchase: the shop's ship joins the ship bag without counting as new; a fuel joins the
// fuel bag and counts as new for the garage.
bool add_bought_ship(Profile& p, int id);
bool add_bought_fuel(Profile& p, GameState& st, int id);

}  // namespace game
