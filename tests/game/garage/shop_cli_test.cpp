// The shop through the command-line harness: a hand-made save file, an input script and the
// state dump, as the level bot and outside tools drive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/store/profile.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"
#include "game/store/temp_dir.h"

namespace {

TEST(ShopCli, BuysMoonyThenCannotPayForTorin) {
  test::TempDir dir;
  {
    game::Profile p;
    p.Set_Ship_Bag("|0");
    p.Set_Fuel_Bag("|0");
    game::SaveFile save(dir.path(), 1);
    ASSERT_TRUE(game::write_profile(save, p));
  }
  // Buy, next ship, buy again: the taps land on the ships tab's buy button and right arrow.
  std::ofstream(dir / "shop.txt") << "5 down 270 810\n6 up\n10 down 484 520\n11 up\n"
                                     "15 down 270 810\n16 up\n";
  std::string cmd = std::string(STARLANE_BINARY) + " --headless --frames 30 --start-screen 7" +
                    " --save-dir " + dir.path().string() + " --input " +
                    (dir / "shop.txt").string() + " --dump-state " + (dir / "dump.json").string() +
                    " > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "dump.json"));
  EXPECT_EQ(dump["screen"]["name"], "Shop");
  EXPECT_EQ(dump["profile"]["parameter_Coin"], 20);
  EXPECT_EQ(dump["profile"]["parameter_Ship_Bag"], "|0|1");
  int confirmations = 0;
  for (const auto& s : dump["sounds"]) confirmations += s["id"] == 52;
  EXPECT_EQ(confirmations, 2) << "both buy taps confirm; only the first pays";

  game::SaveFile save(dir.path(), 1);
  game::Profile stored;
  game::read_profile(save, stored, game::GameState{}, {});
  EXPECT_EQ(stored.Get_Coin(), 20) << "the purchase is in the save file";
}

}  // namespace
