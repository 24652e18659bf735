// The shop through the whole game: tabs and their slide, paying and refusing, the gift
// pack, the fuel pages and the boost limits, all from hand-made save files.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/garage/garage_kinds.h"
#include "game/garage/preview_ship.h"
#include "game/garage/shop.h"
#include "game/garage/shop_catalogue.h"
#include "game/sector/hud/counters.h"
#include "store_fixture.h"

namespace {

using test::StoreRun;
namespace kind = game::kind;

// Asks the runtime on each call, so a test that leaves the shop and reopens it does not go on
// using the earlier catalogue.
game::ShopCatalogue& catalogue(StoreRun& run) {
  auto* c = game::shop_catalogue(*run.rt);
  EXPECT_NE(c, nullptr);
  return *c;
}

// The three tabs share one arrow class and differ only in the kind passed as k. A null result is
// reported by the tap that receives it.
engine::Entity* right_arrow(StoreRun& run, const char* k) {
  for (engine::Entity* e : run.all(k))
    if (static_cast<game::ShopArrow*>(e)->right) return e;
  return nullptr;
}
engine::Entity* left_arrow(StoreRun& run, const char* k) {
  for (engine::Entity* e : run.all(k))
    if (!static_cast<game::ShopArrow*>(e)->right) return e;
  return nullptr;
}

// Matches the tab's own number: 1 is ships, 2 fuels and 3 boosts.
engine::Entity* tab_button(StoreRun& run, int number) {
  for (engine::Entity* e : run.all(kind::o_shop_tab))
    if (static_cast<game::ShopTab*>(e)->number == number) return e;
  return nullptr;
}

// Taps a tab and lets the view arrive.
void open_tab(StoreRun& run, int number) {
  run.tap(tab_button(run, number));
  // Taps on world entities are converted through the view's position, so the slide has to be over
  // before a test aims at anything on the new tab.
  run.step(90);
}

// The balance runs 25 - 5 = 20, then 20 is refused against a price of 30, then it is set to 30 and
// ends at 0.
TEST(Shop, ShipsAreBoughtWhenTheBalancePaysAndRefusedWithAStrongShakeWhenNot) {
  StoreRun run(game::kShop);
  game::Game& g = *run.g;
  EXPECT_EQ(catalogue(run).shown_ship, 1) << "ship 0 is never shown";
  run.tap(run.first(kind::o_shop_1_harca));
  EXPECT_EQ(g.profile.Get_Coin(), 20) << "Moony costs 5 of the 25 a new player has";
  EXPECT_EQ(g.profile.Get_Ship_Bag(), "|0|1");
  EXPECT_EQ(g.state.garaj_yeni_oge, 0) << "a bought ship is not a new garage item";
  EXPECT_EQ(g.profile.Get_Hero_Skin_ID(), 0) << "nor is it equipped";
  // stored() reads the file while the shop is still open, so this passes only if buying writes the
  // profile without waiting for the screen to close.
  EXPECT_EQ(run.stored().Get_Ship_Bag(), "|0|1") << "written at once";
  EXPECT_EQ(run.stored().Get_Coin(), 20);
  EXPECT_EQ(run.sounds().back(), 52);
  // The button's picture is checked a frame after the purchase, which gives it a step to catch up
  // with the new bag.
  run.step();
  EXPECT_EQ(run.first(kind::o_shop_1_harca)->image_index, 2) << "owned";

  run.tap(right_arrow(run, kind::o_shop_1_solsag));
  ASSERT_EQ(catalogue(run).shown_ship, 2);
  run.step();
  run.tap(run.first(kind::o_shop_1_harca));
  EXPECT_EQ(run.sounds().back(), 52) << "the confirmation plays before the balance is looked at";
  EXPECT_EQ(g.profile.Get_Coin(), 20) << "Torin costs 30";
  EXPECT_EQ(g.profile.Get_Ship_Bag(), "|0|1");
  auto* coins = run.first_as<game::CoinCounter>("o_hud_yildizlar");
  ASSERT_NE(coins, nullptr);
  run.step(3);
  EXPECT_GT(coins->shake_steps, 0) << "the strong shake runs";

  // A balance of exactly the price pays.
  g.profile.Set_Coin(30);
  run.step(60);
  run.tap(run.first(kind::o_shop_1_harca));
  EXPECT_EQ(g.profile.Get_Coin(), 0);
  // New ships go on the end of the bag, behind those already owned.
  EXPECT_EQ(g.profile.Get_Ship_Bag(), "|0|1|2");
}

TEST(Shop, ShipArrowsStopAtTheFirstAndLastShip) {
  StoreRun run(game::kShop);
  engine::Entity* left = left_arrow(run, kind::o_shop_1_solsag);
  engine::Entity* right = right_arrow(run, kind::o_shop_1_solsag);
  run.step();
  EXPECT_DOUBLE_EQ(left->image_alpha, 0.2);
  run.tap(left);
  EXPECT_EQ(catalogue(run).shown_ship, 1);
  // Going from ship 1 to ship 14 takes 13 taps. The other seven must do nothing, so wrapping round
  // or running past the end would show here.
  for (int i = 0; i < 20; ++i) run.tap(right);
  EXPECT_EQ(catalogue(run).shown_ship, 14);
  EXPECT_DOUBLE_EQ(right->image_alpha, 0.2);
  EXPECT_EQ(run.first(kind::o_shop_sergi_gemi)->image_index, 14) << "the display shows its frame";
}

// The pack's frames as checked here: 0 is no pack, 1 closed, 4 and up opening, 8 open.
TEST(Shop, ThreeTapsOpenABoughtPackWithTheLightBurst) {
  StoreRun run(game::kShop);
  // Kept for the whole test: the same entity has to serve each ship shown and change only its
  // frame.
  engine::Entity* pack = run.first(kind::o_shop_paket);
  run.step();
  EXPECT_EQ(pack->image_index, 0) << "no pack for a ship not owned";
  run.tap(run.first(kind::o_shop_1_harca));
  run.step();
  ASSERT_EQ(pack->image_index, 1);
  run.step(25);
  EXPECT_FALSE(static_cast<game::GiftPack*>(pack)->words.empty()) << "the closed pack says TAP";

  // Each tap has a sound of its own, so the order matters as well as the number of taps.
  for (int expected_sound : {63, 64, 65}) {
    run.tap(pack);
    EXPECT_EQ(run.sounds().back(), expected_sound);
  }
  // A lower bound, not an exact frame, because the tap itself runs two steps and the opening may
  // already have moved on.
  EXPECT_GE(pack->image_index, 4) << "opening";
  bool burst = false;
  for (int i = 0; i < 30; ++i) {
    run.step();
    // The burst is short-lived, so the loop remembers whether it was seen on any of the 30 frames
    // instead of depending on one exact moment.
    burst = burst || run.first(kind::o_isik) != nullptr;
  }
  EXPECT_TRUE(burst) << "the light burst comes as the pack opens";
  EXPECT_EQ(pack->image_index, 8);
  run.step(60);
  EXPECT_EQ(run.first(kind::o_isik), nullptr) << "the burst is gone a second later";

  // Another ship and back: owned, so the open pack.
  run.tap(right_arrow(run, kind::o_shop_1_solsag));
  run.step();
  EXPECT_EQ(pack->image_index, 0);
  run.tap(left_arrow(run, kind::o_shop_1_solsag));
  run.step();
  EXPECT_EQ(pack->image_index, 8);
}

// Owning fuel 49 puts all three tile states on the last page: 49 is owned, 50 can be bought and 55
// is not for sale.
TEST(Shop, TheLastFuelPageShowsTheEndOfTheSaleAndATileBuysItsFuel) {
  StoreRun run(game::kShop, [](game::Profile& p) { p.Set_Fuel_Bag("|0|49"); });
  game::Game& g = *run.g;
  open_tab(run, 2);
  EXPECT_DOUBLE_EQ(run.rt->view.x, 1000);
  engine::Entity* left = left_arrow(run, kind::o_shop_2_solsag);
  engine::Entity* right = right_arrow(run, kind::o_shop_2_solsag);
  EXPECT_DOUBLE_EQ(left->image_alpha, 0.5);
  // Six taps lead from page 0 to page 48 in steps of eight; the remaining four check that the last
  // page holds.
  for (int i = 0; i < 10; ++i) run.tap(right);
  ASSERT_EQ(catalogue(run).fuel_page, 48) << "pages start at 0, 8, ... 48";
  EXPECT_DOUBLE_EQ(right->image_alpha, 0.5);

  std::vector<int> ids;
  for (engine::Entity* e : run.all(kind::o_efekt))
    ids.push_back(static_cast<game::FuelTile*>(e)->fuel);
  EXPECT_EQ(ids, (std::vector<int>{48, 49, 50, 51, 52, 53, 54, 55}));
  auto tile = [&](int id) {
    for (engine::Entity* e : run.all(kind::o_efekt))
      if (static_cast<game::FuelTile*>(e)->fuel == id) return e;
    // The cast gives both returns the same type, which a lambda with a deduced return type needs;
    // a bare nullptr would not compile.
    return static_cast<engine::Entity*>(nullptr);
  };
  run.step();
  EXPECT_EQ(tile(55)->image_index, 2) << "not for sale";
  EXPECT_EQ(tile(49)->image_index, 1) << "owned";
  EXPECT_EQ(tile(50)->image_index, 0);
  run.tap(tile(55));
  // 0 is still the starting choice, so the refused tap has left it untouched.
  EXPECT_EQ(catalogue(run).chosen_fuel, 0) << "a tile not for sale cannot be chosen";

  run.tap(tile(50));
  EXPECT_EQ(catalogue(run).chosen_fuel, 50);
  // Fetched only after the tile is tapped, since choosing a fuel brings in a new preview and an
  // earlier pointer could be to the old one.
  auto* preview = run.first_as<game::PreviewShip>(kind::o_hero_ornek);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->fuel(), "50") << "the new preview shows the fuel looked at";
  run.step();
  run.tap(run.first(kind::o_shop_2_harca));
  EXPECT_EQ(g.profile.Get_Fuel_Bag(), "|0|49|50");
  // Fuel 50 costs one coin of the starting 25.
  EXPECT_EQ(g.profile.Get_Coin(), 24);
  EXPECT_EQ(g.state.garaj_yeni_oge, 1) << "a bought fuel is a new garage item";
  EXPECT_EQ(g.profile.Get_Hero_Fuel_Type(), 0) << "not equipped";
  EXPECT_EQ(run.stored().Get_Fuel_Bag(), "|0|49|50");
  run.step(2);
  EXPECT_GT(run.first_as<game::ShopGarageButton>(kind::o_shop_garage)->shake_steps, 0);
  run.step();
  EXPECT_EQ(run.first(kind::o_shop_2_harca)->image_index, 2);
}

// With seven magnets in stock a single one fits (7 + 1 = 8) but the pack of three does not (7 + 3
// = 10). The speed stock starts full.
TEST(Shop, BoostsRaiseTheirStockUpToNine) {
  StoreRun run(game::kShop, [](game::Profile& p) {
    p.parameter_boost_magnet = 7;
    p.parameter_boost_speed = 9;
  });
  game::Game& g = *run.g;
  open_tab(run, 3);
  engine::Entity* buy = run.first(kind::o_shop_3_harca);
  engine::Entity* right = right_arrow(run, kind::o_shop_3_sagsol);
  run.tap(right);
  ASSERT_EQ(catalogue(run).shown_boost, 1);
  run.step();
  EXPECT_EQ(buy->image_index, 2) << "Magnet x 3 would pass 9";
  // The button is tapped although it shows as unavailable: neither the stock nor the balance may
  // change.
  run.tap(buy);
  EXPECT_EQ(g.profile.parameter_boost_magnet, 7);
  EXPECT_EQ(g.profile.Get_Coin(), 25);

  run.tap(left_arrow(run, kind::o_shop_3_sagsol));
  run.step();
  ASSERT_EQ(buy->image_index, 0);
  run.tap(buy);
  EXPECT_EQ(g.profile.parameter_boost_magnet, 8);
  // The single magnet costs two coins, 25 - 2 = 23, which also shows that the refused pack took
  // nothing.
  EXPECT_EQ(g.profile.Get_Coin(), 23);
  EXPECT_EQ(run.stored().parameter_boost_magnet, 8);

  // Two taps pass from the single magnet, boost 0, over the pack of three, boost 1, to the speed
  // boost, 2.
  run.tap(right);
  run.tap(right);
  run.step();
  EXPECT_EQ(catalogue(run).shown_boost, 2);
  EXPECT_EQ(buy->image_index, 2) << "the speed stock is full";
}

// Checks the rule on bare profiles, with no game running. A purchase may land exactly on nine: 6 +
// 3 and 8 + 1 are allowed, 7 + 3 and 9 + 1 are not.
TEST(Shop, BoostLimits) {
  struct Case {
    double magnet, speed;
    bool magnet1, magnet3, speed1;
  } cases[] = {
      {9, 0, false, false, true},
      {7, 9, true, false, false},
      {6, 8, true, true, true},
      {0, 9, true, true, false},
  };
  for (const Case& c : cases) {
    game::Profile p;
    p.parameter_boost_magnet = c.magnet;
    p.parameter_boost_speed = c.speed;
    // The stock is printed on failure, since the loop would otherwise not tell which case broke.
    EXPECT_EQ(game::boost_available(p, game::kBoostMagnet), c.magnet1) << c.magnet;
    EXPECT_EQ(game::boost_available(p, game::kBoostMagnet3), c.magnet3) << c.magnet;
    EXPECT_EQ(game::boost_available(p, game::kBoostSpeed), c.speed1) << c.speed;
  }
}

TEST(Shop, ReopensOnItsLastTabAndTheBackKeyGoesToTheMenu) {
  StoreRun run(game::kShop);
  game::Game& g = *run.g;
  open_tab(run, 1);
  // Taken before the switch to tab 3, which does play sound 21 and would spoil the count.
  std::vector<int> sounds = run.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 21), 0) << "the current tab makes no sound";
  open_tab(run, 3);
  EXPECT_EQ(run.sounds().back(), 21);
  EXPECT_EQ(g.state.tab, 3);
  // The tabs lie 1000 units apart, so the third one starts at (3 - 1) * 1000 = 2000.
  EXPECT_EQ(g.state.tabyeri, 2000);
  EXPECT_DOUBLE_EQ(run.rt->view.x, 2000);

  run.tap(run.first("o_geri"));
  EXPECT_EQ(run.until_screen(game::kMap), game::kMap) << "the back control goes to the map";
  g.rt.goto_screen(game::kShop);
  // Long enough for both the screen change and the slide to the remembered tab.
  run.step(90);
  EXPECT_EQ(g.state.tab, 3);
  EXPECT_DOUBLE_EQ(run.rt->view.x, 2000) << "slid back to the boosts";
  EXPECT_EQ(catalogue(run).shown_ship, 1) << "the rest starts again";

  // The key and the on-screen control part ways here: the key leads to the menu, the control above
  // to the map.
  run.back();
  EXPECT_EQ(run.until_screen(game::kMenu), game::kMenu);
}

}  // namespace
