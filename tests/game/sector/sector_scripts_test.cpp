// Every sector of the level table played through the headless harness with the input
// scripts the level bot recorded for it: its own (tests/data/sector/sector_NNN.txt) and the
// human-like run of its measure (human_NNN.txt). A regular sector ends cleared with all
// three stars, and the bot's run with the gold medal; a bonus sector, started from its node
// on the map, ends at its finished panel with the coins the design sheet promises.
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
#include "game/map/bonus.h"
#include "game/map/map_kinds.h"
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

struct Flight {
  int sector;
  bool human;  // the human-like run's script
};

fs::path script_of(const Flight& r) {
  char name[32];
  std::snprintf(name, sizeof name, "%s_%03d.txt", r.human ? "human" : "sector", r.sector);
  return fs::path(STARLANE_TEST_DATA_DIR) / "sector" / name;
}

// The coins the design sheet promises for a bonus sector's script, from the bot's figures.
double promised_coins(const Flight& r) {
  std::ifstream in(fs::path(STARLANE_SOURCE_DIR) / "tools/level_design/bot_figures.json");
  nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
  if (!all.is_array()) return -1;
  for (const auto& f : all) {
    if (f.value("sector", 0) != r.sector) continue;
    if (!r.human) return f.value("coins", -1.0);
    if (f.contains("measure")) return f["measure"]["coins"].value("route", -1.0);
  }
  return -1;
}

// Plays a sector from a fresh profile with a script, as `--start-screen 9` does (a bonus
// sector as `--start-bonus N` does: from its node on the map), and returns the state dump
// written after the last frame.
nlohmann::json play(const Flight& r) {
  const int sector = r.sector;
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
  o.input = script_of(r).string();
  o.frames = last_frame(script_of(r)) + 240;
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
  if (sector >= 254) {
    o.start_bonus = sector;
  } else {
    o.start_screen = game::kGame;
  }
  if (!game::start(g, o.start_screen, o.start_bonus)) {
    ADD_FAILURE() << "bonus sector " << sector << " does not start from the map";
    return {};
  }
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

class SectorScripts : public ::testing::TestWithParam<Flight> {};

TEST_P(SectorScripts, FinishesWithEveryStarAndTheGoldMedal) {
  const Flight& r = GetParam();
  int sector = r.sector;
  ASSERT_TRUE(fs::exists(script_of(r))) << script_of(r);
  nlohmann::json dump = play(r);
  ASSERT_TRUE(dump.is_object());
  EXPECT_FALSE(has(dump, "o_failed")) << describe(dump);
  EXPECT_FALSE(has(dump, "o_Hero_v2")) << describe(dump);
  if (sector >= 254) {
    // The bonus exit takes the hero and the exit away and opens the finished panel; no star
    // is ever counted there.
    EXPECT_FALSE(has(dump, "END")) << describe(dump);
    ASSERT_TRUE(has(dump, game::kind::o_bonus_end_zemin)) << describe(dump);
    for (const auto& e : dump["entities"]) {
      if (e["kind"] == game::kind::o_bonus_end_zemin) {
        EXPECT_NE(e["vars"].dump().find("FINISHED"), std::string::npos) << e["vars"].dump();
      }
    }
    double promised = promised_coins(r);
    EXPECT_GT(promised, 0) << "the design sheet promises no coins";
    EXPECT_GE(dump["state"]["oyunicicoin"].get<double>(), promised);
    EXPECT_EQ(dump["profile"]["parameter_Stars"], 0);
    return;
  }
  ASSERT_TRUE(has(dump, "o_complete")) << describe(dump);
  EXPECT_EQ(dump["state"]["staryeniden"], 3) << describe(dump);
  EXPECT_EQ(dump["profile"]["parameter_Stars"], 3);
  // The bot's run makes gold; the human-like run's time against the gold line is a rule of
  // the level rules test (LevelRules.*), which knows the sectors still awaiting rework.
  if (r.human) return;
  for (const auto& e : dump["entities"]) {
    if (e["kind"] == "o_level_kac_saniye") {
      EXPECT_EQ(e["vars"]["medal"], 3) << describe(dump);
    }
  }
  EXPECT_TRUE(has(dump, "o_level_kac_saniye")) << describe(dump);
}

// Every sector that has a level file, with each of its scripts.
std::vector<Flight> flights() {
  std::vector<Flight> out;
  for (int n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.lvl", n);
    if (!fs::exists(fs::path(STARLANE_BUILD_DATA_DIR) / "levels" / name)) continue;
    out.push_back({n, false});
    out.push_back({n, true});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(LevelTable, SectorScripts, ::testing::ValuesIn(flights()),
                         [](const ::testing::TestParamInfo<Flight>& p) {
                           return std::string(p.param.human ? "Human" : "Bot") + "Sector" +
                                  std::to_string(p.param.sector);
                         });

}  // namespace
