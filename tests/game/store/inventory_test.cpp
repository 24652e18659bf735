// The bags, the ownership rule and the gifts.
#include <gtest/gtest.h>

#include "game/store/game_state.h"
#include "game/store/inventory.h"
#include "game/store/profile.h"

namespace {

TEST(Inventory, EntriesAreComparedAsWholeDecimalTexts) {
  // The leading bar opens the first entry and yields no empty one before it.
  EXPECT_EQ(game::bag_entries("|0|1|12"), (std::vector<std::string>{"0", "1", "12"}));
  EXPECT_TRUE(game::bag_entries("").empty());
  EXPECT_FALSE(game::bag_owns("|0|12", 1)) << "12 does not own 1";
  EXPECT_FALSE(game::bag_owns("|0|1", 12)) << "nor 1 own 12";
  // Texts are compared, not numbers, so "01" differs from "1".
  EXPECT_FALSE(game::bag_owns("|0|1", "01"));
  std::string bag = "|0|12";
  EXPECT_TRUE(game::bag_add(bag, 1));
  EXPECT_FALSE(game::bag_add(bag, 12));
  EXPECT_EQ(bag, "|0|12|1") << "added at the end, never twice";
  EXPECT_EQ(game::bag_newest(bag), "1");
}

TEST(Inventory, GiftsJoinTheirBagOnceAndCountAsNew) {
  game::Profile p;
  game::GameState st;
  p.Set_Ship_Bag("|0|1");
  p.Set_Fuel_Bag("|0|12");
  EXPECT_TRUE(game::give_gift(p, st, "f", "1"));
  // Fuel 1 is new although the bag holds 12, and it goes to the end.
  EXPECT_EQ(p.Get_Fuel_Bag(), "|0|12|1");
  EXPECT_EQ(st.son_hediye_fuel, "1");
  EXPECT_EQ(st.garaj_yeni_oge, 1);

  // A refused gift must change nothing: not the bag, not the latest-gift text, not the counter of
  // new items.
  EXPECT_FALSE(game::give_gift(p, st, "r", "1")) << "ship 1 was bought already";
  EXPECT_EQ(p.Get_Ship_Bag(), "|0|1");
  EXPECT_EQ(st.son_hediye_roket, "");
  EXPECT_EQ(st.garaj_yeni_oge, 1);

  // Sector 42: a ship and a fuel, two new items.
  for (auto [k, id] : game::gift_schedule(42))
    game::give_gift(p, st, std::string(1, k), std::to_string(id));
  // The schedule gives kind and number pairs, here ship 7 and fuel 21, which take the counter from
  // 1 to 3.
  EXPECT_EQ(p.Get_Ship_Bag(), "|0|1|7");
  EXPECT_EQ(p.Get_Fuel_Bag(), "|0|12|1|21");
  EXPECT_EQ(st.garaj_yeni_oge, 3);

  // Ship 7 came as a gift just above, so it can't be bought again.
  EXPECT_FALSE(game::add_bought_ship(p, 7));
  EXPECT_TRUE(game::add_bought_ship(p, 2));
  EXPECT_EQ(st.garaj_yeni_oge, 3) << "a bought ship does not count";
  EXPECT_TRUE(game::add_bought_fuel(p, st, 40));
  EXPECT_EQ(st.garaj_yeni_oge, 4) << "a bought fuel does";
}

}  // namespace
