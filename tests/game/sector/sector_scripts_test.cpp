// Every sector of the level table played through the headless harness with the input
// script the level bot recorded for it (tests/data/sector/sector_NNN.txt): a regular sector
// ends cleared with all three stars and the gold medal, a bonus sector ends at its exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/harness.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/store/profile.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"
#include "game/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The frame of the last event of a script.
long last_frame(const fs::path& script) {
  std::ifstream in(script);
  std::string line;
  long last = 0;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    long f = 0;
    if (line.empty() || line[0] == '#' || !(s >> f)) continue;
    last = std::max(last, f);
  }
  return last;
}

fs::path script_of(int sector) {
  char name[32];
  std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  return fs::path(STARLANE_TEST_DATA_DIR) / "sector" / name;
}

// Plays `sector` from a fresh profile with its script, as `--start-screen 9` does (a bonus
// sector is chosen between the start-up and the sector screen, as the map's bonus node
// does), and returns the state dump written after the last frame.
nlohmann::json play(int sector) {
  test::TempDir dir;
  {
    game::Profile profile;
    profile.Set_Hero_Current_Level(sector < 254 ? sector : 1);
    profile.Set_Stars(0);
    game::SaveFile save(dir.path(), 1);
    game::write_profile(save, profile);
  }
  engine::Options o;
  o.headless = true;
  o.input = script_of(sector).string();
  o.frames = last_frame(script_of(sector)) + 240;
  o.dump_state = (dir / "dump.json").string();
  engine::InputScript script;
  if (std::string err = engine::load_input_script(o, script); !err.empty()) {
    ADD_FAILURE() << err;
    return {};
  }
  engine::RuntimeConfig rc;
  rc.headless = true;
  rc.seed = 1;
  engine::Runtime rt(rc);
  if (!rt.init_video()) {
    ADD_FAILURE() << "no renderer";
    return {};
  }
  game::GameConfig cfg;
  cfg.data_dir = STARLANE_BUILD_DATA_DIR;
  cfg.save_dir = dir.path();
  game::Game g(rt, cfg);
  g.load_content();
  game::register_screens(g);
  rt.enter_screen(game::kInit);
  if (sector >= 254) g.state.bonus_level = sector;
  rt.enter_screen(game::kGame);
  int code = engine::run_headless(rt, o, script, [&g](nlohmann::json& out) { g.dump(out); });
  EXPECT_EQ(code, 0);
  std::ifstream in(dir / "dump.json");
  if (!in) return {};
  return nlohmann::json::parse(in, nullptr, false);
}

bool has(const nlohmann::json& dump, const std::string& kind) {
  return std::any_of(dump["entities"].begin(), dump["entities"].end(),
                     [&](const auto& e) { return e["kind"] == kind; });
}

std::string describe(const nlohmann::json& dump) {
  std::string s;
  for (const auto& e : dump["entities"]) {
    std::string k = e["kind"];
    if (k == "o_Hero_v2" || k == "o_19" || k == "o_failed" || k == "END" ||
        k == "o_level_kac_saniye")
      s += k + " at " + std::to_string(static_cast<int>(e["x"].get<double>())) + "," +
           std::to_string(static_cast<int>(e["y"].get<double>())) + " " + e["vars"].dump() + "\n";
  }
  return s;
}

class SectorScripts : public ::testing::TestWithParam<int> {};

TEST_P(SectorScripts, FinishesWithEveryStarAndTheGoldMedal) {
  int sector = GetParam();
  ASSERT_TRUE(fs::exists(script_of(sector))) << script_of(sector);
  nlohmann::json dump = play(sector);
  ASSERT_TRUE(dump.is_object());
  EXPECT_FALSE(has(dump, "o_failed")) << describe(dump);
  EXPECT_FALSE(has(dump, "o_Hero_v2")) << describe(dump);
  if (sector >= 254) {
    // The bonus exit takes the hero and the exit away; no star is ever counted there.
    EXPECT_FALSE(has(dump, "END")) << describe(dump);
    EXPECT_GT(dump["state"]["oyunicicoin"].get<double>(), 0);
    EXPECT_EQ(dump["profile"]["parameter_Stars"], 0);
    return;
  }
  ASSERT_TRUE(has(dump, "o_complete")) << describe(dump);
  EXPECT_EQ(dump["state"]["staryeniden"], 3) << describe(dump);
  EXPECT_EQ(dump["profile"]["parameter_Stars"], 3);
  for (const auto& e : dump["entities"]) {
    if (e["kind"] == "o_level_kac_saniye") {
      EXPECT_EQ(e["vars"]["medal"], 3) << describe(dump);
    }
  }
  EXPECT_TRUE(has(dump, "o_level_kac_saniye")) << describe(dump);
}

// Every sector that has a level file.
std::vector<int> sectors() {
  std::vector<int> out;
  for (int n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.lvl", n);
    if (fs::exists(fs::path(STARLANE_BUILD_DATA_DIR) / "levels" / name)) out.push_back(n);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(LevelTable, SectorScripts, ::testing::ValuesIn(sectors()),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Sector" + std::to_string(p.param);
                         });

}  // namespace
