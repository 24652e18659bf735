// The garage: tiles from the bags, pages of twelve fuels, choosing, and keeping the choice.
#include <gtest/gtest.h>

#include "game/garage/garage_kinds.h"
#include "game/garage/garage_screen.h"
#include "game/garage/preview_ship.h"
#include "game/map/map_hud.h"
#include "store_fixture.h"

namespace {

using test::StoreRun;
namespace kind = game::kind;

// Ids run from 0 to n - 1, each with a bar in front, the form the profile setters are given:
// bag_of(3) is "|0|1|2", and bag_of(0) is an empty string.
std::string bag_of(int n) {
  std::string bag;
  for (int i = 0; i < n; ++i) bag += "|" + std::to_string(i);
  return bag;
}

// Null when no arrow has the role. The tests read fields straight from the result, so they may ask
// only for roles the screen has.
game::GarageArrow* arrow(StoreRun& run, const std::string& role) {
  for (engine::Entity* e : run.all(kind::o_garage_sagsol))
    if (static_cast<game::GarageArrow*>(e)->role == role) return static_cast<game::GarageArrow*>(e);
  return nullptr;
}

// Keeps the runtime's own order, since the tests compare the result as an ordered list.
std::vector<int> fuels_shown(StoreRun& run) {
  std::vector<int> out;
  for (engine::Entity* e : run.all(kind::o_efekt_garage))
    out.push_back(static_cast<game::GarageFuelTile*>(e)->fuel);
  return out;
}

// Thirteen is the smallest bag that needs a second page: fuels 0 to 11 fill the first and fuel 12
// stands alone on the next.
TEST(Garage, FuelsComeInPagesOfTwelve) {
  StoreRun run(game::kGarage, [](game::Profile& p) { p.Set_Fuel_Bag(bag_of(13)); });
  run.step(3);
  // Must stop the test on failure, because the first four tiles and the tile at index 11 are read
  // below without another check.
  ASSERT_EQ(fuels_shown(run).size(), 12u);
  EXPECT_DOUBLE_EQ(arrow(run, "FSOL")->image_alpha, 0.5);
  EXPECT_DOUBLE_EQ(arrow(run, "FSAG")->image_alpha, 1);
  EXPECT_DOUBLE_EQ(arrow(run, "HSOL")->image_alpha, 0.5) << "ship arrows are always dimmed";

  // The third and fourth columns leave the preview's aisle between them.
  std::vector<double> xs;
  for (engine::Entity* e : run.all(kind::o_efekt_garage)) xs.push_back(e->x);
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 4),
            (std::vector<double>{55, 155, 385, 485}));
  EXPECT_EQ(run.all(kind::o_efekt_garage)[11]->y, 715);

  // The arrows are looked up again after each page change, so the test does not rely on an old
  // pointer staying good.
  run.tap(arrow(run, "FSAG"));
  run.step(3);
  EXPECT_EQ(fuels_shown(run), (std::vector<int>{12})) << "the second page holds one tile";
  EXPECT_EQ(run.all(kind::o_efekt_garage)[0]->x, 55);
  // The page is kept as the index of its first fuel, not as a page number.
  EXPECT_EQ(run.g->state.garage_ef_baslangic, 12);
  EXPECT_DOUBLE_EQ(arrow(run, "FSAG")->image_alpha, 0.5);
  EXPECT_DOUBLE_EQ(arrow(run, "FSOL")->image_alpha, 1);
  EXPECT_EQ(run.all(kind::o_efekt_hero).size(), 1u) << "the ships are listed again";
  run.tap(arrow(run, "FSAG"));
  run.step(3);
  EXPECT_EQ(run.g->state.garage_ef_baslangic, 12) << "a dimmed arrow does nothing";
}

TEST(Garage, ListsEveryOwnedShipEightToARow) {
  StoreRun few(game::kGarage, [](game::Profile& p) { p.Set_Fuel_Bag(bag_of(5)); });
  few.step(3);
  EXPECT_EQ(fuels_shown(few).size(), 5u);
  EXPECT_DOUBLE_EQ(arrow(few, "FSAG")->image_alpha, 0.5);
  EXPECT_DOUBLE_EQ(arrow(few, "FSOL")->image_alpha, 0.5);

  StoreRun all(game::kGarage,
               [](game::Profile& p) { p.Set_Ship_Bag("|0|3|1|2|4|5|6|7|8|9|10|11|12|13|14"); });
  all.step(3);
  std::vector<engine::Entity*> ships = all.all(kind::o_efekt_hero);
  ASSERT_EQ(ships.size(), 15u);
  int first_row = 0;
  // The comparison adds 0 or 1, so this counts the ships in the row at y 150.
  for (engine::Entity* e : ships) first_row += e->y == 150;
  EXPECT_EQ(first_row, 8);
  // Index 8 is the ninth ship: it goes back to the first column, 105 units lower.
  EXPECT_EQ(ships[8]->x, 55);
  EXPECT_EQ(ships[8]->y, 255);
  EXPECT_EQ(static_cast<game::GarageShipTile*>(ships[1])->ship, 3) << "in the bag's order";
}

TEST(Garage, ChoicesSurviveARestartAndTheNewItemsAreSeen) {
  StoreRun run(game::kGarage, [](game::Profile& p) {
    p.Set_Ship_Bag("|0|4");
    p.Set_Fuel_Bag("|0|7|12");
  });
  // Set once the game is running, then the garage is entered again, so that its opening is what
  // meets the 2 and resets it.
  run.g->state.garaj_yeni_oge = 2;
  run.g->rt.goto_screen(game::kGarage);
  run.step(4);
  EXPECT_EQ(run.g->state.garaj_yeni_oge, 0) << "opening the garage clears the badge";

  // Positions count places in the bag, not ids: place 1 of "|0|4" is ship 4, and place 2 of
  // "|0|7|12" below is fuel 12.
  run.tap(run.at(kind::o_efekt_hero, game::garage_ship_x(1), game::garage_ship_y(1)));
  EXPECT_EQ(run.g->profile.Get_Hero_Skin_ID(), 4);
  EXPECT_EQ(run.sounds().back(), 15);
  auto* preview = run.first_as<game::PreviewShip>(kind::o_hero_ornek);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->sprite, game::ship_picture(4, true));
  run.tap(run.at(kind::o_efekt_garage, game::garage_fuel_x(2), game::garage_fuel_y(2)));
  EXPECT_EQ(run.g->profile.Get_Hero_Fuel_Type(), 12);
  // Read through the pointer taken before the fuel tap, so choosing a fuel must change the
  // existing preview, not replace it.
  EXPECT_EQ(preview->fuel(), "12");
  EXPECT_EQ(run.stored().Get_Hero_Skin_ID(), 0) << "kept in memory until the garage is left";

  run.tap(run.first("o_geri"));
  EXPECT_EQ(run.until_screen(game::kMap), game::kMap);
  run.step(20);
  auto* badge = run.first_as<game::GarageButton>("o_map_hud_garage");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->shake_steps, 0) << "the map's garage button no longer calls";
  // Destroys the game and its runtime, so badge and preview must not be used past here. What
  // follows can come only from the save file.
  run.restart(game::kMenu);
  EXPECT_EQ(run.g->profile.Get_Hero_Skin_ID(), 4);
  EXPECT_EQ(run.g->profile.Get_Hero_Fuel_Type(), 12);
  EXPECT_EQ(run.g->state.garaj_yeni_oge, 0);
}

// Leaves by the key instead of the on-screen control, and reads the file directly instead of
// restarting.
TEST(Garage, TheBackKeyKeepsTheChoiceToo) {
  StoreRun run(game::kGarage, [](game::Profile& p) { p.Set_Fuel_Bag("|0|7"); });
  run.step(3);
  run.tap(run.at(kind::o_efekt_garage, game::garage_fuel_x(1), game::garage_fuel_y(1)));
  run.back();
  EXPECT_EQ(run.until_screen(game::kMap), game::kMap);
  EXPECT_EQ(run.stored().Get_Hero_Fuel_Type(), 7);
}

}  // namespace
