// Sectors 1 to 5 played through the headless harness with the recorded input scripts of
// tests/data/sector/: each one ends cleared with all three stars.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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

struct Outcome {
  int code = -1;
  nlohmann::json dump;
};

// Plays `sector` with a script in a fresh save directory and returns the state dump.
Outcome play(int sector, const fs::path& script, long frames) {
  test::TempDir dir;
  game::Profile profile;
  profile.Set_Hero_Current_Level(sector);
  profile.Set_Stars(0);
  game::SaveFile save(dir.path(), 1);
  game::Pref_Yaz(save, profile);
  fs::path dump = dir / "dump.json";
  std::string cmd = std::string(STARLANE_BINARY) + " --headless --frames " +
                    std::to_string(frames) + " --save-dir " + dir.path().string() +
                    " --start-screen 9 --input " + script.string() + " --dump-state " +
                    dump.string() + " > /dev/null 2>&1";
  Outcome out;
  int status = std::system(cmd.c_str());
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(dump);
  if (in) out.dump = nlohmann::json::parse(in, nullptr, false);
  return out;
}

std::string describe(const nlohmann::json& dump) {
  std::string s;
  if (!dump.is_object()) return "no dump";
  for (const auto& e : dump["entities"]) {
    std::string k = e["kind"];
    if (k == "o_Hero_v2" || k == "o_19" || k == "o_failed" || k == "o_complete")
      s += k + " at " + std::to_string(static_cast<int>(e["x"].get<double>())) + "," +
           std::to_string(static_cast<int>(e["y"].get<double>())) + " " + e["vars"].dump() + "\n";
  }
  return s;
}

class SectorScripts : public ::testing::TestWithParam<int> {};

TEST_P(SectorScripts, FinishesWithAllThreeStars) {
  int sector = GetParam();
  char name[32];
  std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  fs::path script = fs::path(STARLANE_TEST_DATA_DIR) / "sector" / name;
  ASSERT_TRUE(fs::exists(script)) << script;
  Outcome o = play(sector, script, last_frame(script) + 240);
  ASSERT_EQ(o.code, 0);
  ASSERT_TRUE(o.dump.is_object());
  bool cleared = false, failed = false;
  for (const auto& e : o.dump["entities"]) {
    cleared |= e["kind"] == "o_complete";
    failed |= e["kind"] == "o_failed";
  }
  EXPECT_TRUE(cleared) << describe(o.dump);
  EXPECT_FALSE(failed) << describe(o.dump);
  EXPECT_EQ(o.dump["state"]["staryeniden"], 3) << describe(o.dump);
  EXPECT_EQ(o.dump["profile"]["parameter_Stars"], 3);
}

INSTANTIATE_TEST_SUITE_P(TutorialRun, SectorScripts, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
