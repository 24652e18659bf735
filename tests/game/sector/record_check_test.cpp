/*
 * Feeds hand-written object records to the level record check and pins both results: the repaired
 * records and the wording of the reported problems. raw() writes one record as text, test::join()
 * strings several together, and mentions() searches the reports, which number records from 1 in
 * the order given. The last three tests go through the running game instead, with a snapshot, an
 * editor slot and a level file, and read the messages from stderr. Capture starts before the
 * screen is entered, because the messages are written on the way in.
 */
#include "game/sector/record_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/dialogs.h"
#include "engine/physics.h"
#include "engine/runtime.h"
#include "game/screens.h"
#include "game/sector/hero.h"
#include "sector_fixture.h"

namespace {

using game::CheckedLevel;
using game::read_checked_level_record;
namespace lim = game::record_limits;

// An object record with every field given as text, so that any value can be written.
std::string raw(const std::string& kind, const std::string& x, const std::string& y,
                const std::string& vx = "0", const std::string& vy = "0",
                const std::string& path = "", const std::string& pos = "0",
                const std::string& path_hiz = "2", const std::string& rotasyon_hiz = "2",
                const std::string& rotation = "0", const std::string& time = "30") {
  // Fields are told apart by position alone, so an argument in the wrong place tests another field
  // without any error. x and y are written twice, so a bad coordinate is bad in both places.
  return kind + "|" + x + "|" + y + "|" + vx + "|" + vy + "|" + path + "|" + pos + "|" + path_hiz +
         "|" + rotasyon_hiz + "|" + rotation + "|" + x + "|" + y + "|0|0|0|0|" + time + "|0";
}

bool mentions(const CheckedLevel& c, const std::string& words) {
  // Matches any part of the described text, so a reworded message breaks these tests just as a
  // changed rule does.
  for (const auto& p : c.problems)
    if (game::describe(p).find(words) != std::string::npos) return true;
  return false;
}

TEST(RecordCheck, HoldsEveryNumberToItsRangeAndSaysWhich) {
  struct Case {
    std::string record;
    std::string says;
    // A pointer to member, so that one loop can read a different field for each case.
    double game::ObjectRecord::*field;
    // The value expected after the check: the limit on the side that was passed, so a y of -1e308
    // comes back as -kCoordinate. 1e308 still fits a double, so it parses as a finite number and
    // the range has to catch it.
    double held;
  } cases[] = {
      {raw("o_15", "1e308", "10"), "x 1e+308 is outside", &game::ObjectRecord::x, lim::kCoordinate},
      {raw("o_15", "10", "-1e308"), "y -1e+308", &game::ObjectRecord::y, -lim::kCoordinate},
      {raw("o_4", "10", "10", "1e308"), "velocity x", &game::ObjectRecord::vx, lim::kVelocity},
      {raw("o_4", "10", "10", "0", "-1e308"), "velocity y", &game::ObjectRecord::vy,
       -lim::kVelocity},
      {raw("o_4", "10", "10", "0", "0", "3", "0", "1e308"), "path speed",
       &game::ObjectRecord::path_hiz, lim::kPathSpeed},
      {raw("o_4", "10", "10", "0", "0", "", "0", "2", "-1e308"), "rotation speed",
       &game::ObjectRecord::rotasyon_hiz, -lim::kRotationSpeed},
      {raw("o_4", "10", "10", "0", "0", "", "1e308"), "path position", &game::ObjectRecord::pos, 1},
      {raw("o_4", "10", "10", "0", "0", "", "0", "2", "2", "0", "1e9"), "time",
       &game::ObjectRecord::time, lim::kTime},
  };
  for (const Case& c : cases) {
    CheckedLevel checked = read_checked_level_record(c.record);
    ASSERT_EQ(checked.records.size(), 1u) << c.record;
    // Exact comparison holds because the expected value is the limit itself, not the result of
    // arithmetic.
    EXPECT_EQ(checked.records[0].*c.field, c.held) << c.record;
    EXPECT_TRUE(mentions(checked, c.says)) << c.record;
    EXPECT_TRUE(mentions(checked, "record 1 (")) << "the record is named";
  }
}

TEST(RecordCheck, RotationsTurnIntoOneRevolutionAndOnlyAbsurdOnesAreReported) {
  CheckedLevel many_turns =
      read_checked_level_record(raw("o_4", "1", "1", "0", "0", "", "0", "2", "2", "1090"));
  // 1090 is three full turns and 10 degrees: 1090 - 3 * 360 = 10. The angle is folded without a
  // report.
  EXPECT_DOUBLE_EQ(many_turns.records[0].rotation, 10);
  EXPECT_TRUE(many_turns.problems.empty()) << "a long-spinning ring's snapshot is fine";

  CheckedLevel absurd =
      read_checked_level_record(raw("o_4", "1", "1", "0", "0", "", "0", "2", "2", "1e308"));
  EXPECT_EQ(absurd.records[0].rotation, 0);
  EXPECT_TRUE(mentions(absurd, "rotation 1e+308 is not a usable angle; set to 0"));
}

TEST(RecordCheck, NamesBadKindsPathsAndNumbersButKeepsWhatSizesTheSector) {
  std::string record = test::join({
      raw("o_no_such", "5000", "10"),
      raw("o_4", "10", "10", "0", "0", "77"),
      raw("o_4", "10", "20", "0", "0", "path_x"),
      raw("o_17", "10", "30", "0", "0", "77"),  // stations ignore their path field
      raw("o_4", "12abc", "10"),
  });
  CheckedLevel checked = read_checked_level_record(record);
  // Even the record of unknown kind is kept, since its x of 5000 still counts towards the sector's
  // size.
  EXPECT_EQ(checked.records.size(), 5u);
  EXPECT_TRUE(mentions(checked, "record 1 (o_no_such): names no kind"));
  EXPECT_TRUE(mentions(checked, "record 2 (o_4): path \"77\" names no path"));
  EXPECT_TRUE(mentions(checked, "record 3 (o_4): path \"path_x\""));
  EXPECT_FALSE(mentions(checked, "record 4"));
  // Fields count from 1 with the kind first, so field 2 is x. Leading digits do not rescue
  // "12abc".
  EXPECT_TRUE(mentions(checked, "record 5 (o_4): field 2 \"12abc\" is not a usable number"));
  EXPECT_TRUE(
      game::check_level_record(test::join({raw("o_20", "1", "2"), raw("o_21", "3", "4")})).empty())
      << "a sound record has no problems";
}

TEST(RecordCheck, CopiesOnOneSpotAreLeftOutButPathTrainsStay) {
  std::vector<std::string> records = {raw("o_20", "100", "900")};
  for (int i = 0; i < 1000; ++i) records.push_back(raw("o_4", "300", "500"));
  // Rocks on one path at different positions are a train, not copies.
  for (const char* pos : {"0", "0.25", "0.5", "0.75"})
    records.push_back(raw("o_4", "300", "500", "0", "0", "3", pos));
  CheckedLevel checked = read_checked_level_record(test::join(records));
  // 1005 records go in: one o_20, 1000 equal rocks and four on a path. The o_20, one rock and the
  // four path rocks come out, and the report stands under record 2, the first of the copies.
  EXPECT_EQ(checked.records.size(), 1u + 1u + 4u);
  EXPECT_TRUE(mentions(checked, "record 2 (o_4): 999 exact copies"));
}

TEST(RecordCheck, ALevelOfTooManyObjectsKeepsTheFirstOnes) {
  std::vector<std::string> records;
  // Each record gets its own x, so none is dropped as a copy and the object limit alone decides.
  // The kept x values run from 0 to kObjects - 1.
  for (std::size_t i = 0; i < lim::kObjects + 10; ++i)
    records.push_back(raw("o_19", std::to_string(i), "0"));
  CheckedLevel checked = read_checked_level_record(test::join(records));
  EXPECT_EQ(checked.records.size(), lim::kObjects);
  EXPECT_EQ(checked.records.back().x, static_cast<double>(lim::kObjects - 1));
  EXPECT_TRUE(mentions(checked, "the last 10 were left out"));
}

// Records that used to abort the game in Box2D, or turn the hero and camera into NaN.
TEST(RecordCheck, ExtremeRecordsBuildASectorThatStaysFinite) {
  // The order matters: the message expected below names the o_15 as record 3.
  std::vector<std::string> rocks = {raw("o_20", "300", "900"), raw("o_21", "300", "100"),
                                    raw("o_15", "1e308", "400"),
                                    raw("o_30", "1e308", "-1e308", "1e308", "1e308")};
  // The x values run from 100 to 397 in steps of 3, which keeps the rocks from being exact copies,
  // so all 100 reach the physics world.
  for (int i = 0; i < 100; ++i)
    rocks.push_back(raw("o_4", std::to_string(100 + i * 3), "500", "1e308", "-1e308", "", "0",
                        "1e308", "1e308", "1e308"));
  test::SectorRun run;
  testing::internal::CaptureStderr();
  run.build(test::join(rocks));
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("station snapshot of sector 1: record 3 (o_15): x 1e+308"), std::string::npos)
      << told;
  // The touch is not released, so it stays down through all 240 frames.
  run.down();
  run.step(240);
  for (engine::Entity* e : run.rt.entities()) {
    ASSERT_TRUE(std::isfinite(e->x) && std::isfinite(e->y)) << e->kind_name();
    if (e->body) {
      engine::Vec2 p = e->body->position();
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << e->kind_name();
      ASSERT_TRUE(std::isfinite(e->body->rotation())) << e->kind_name();
    }
  }
  EXPECT_TRUE(std::isfinite(run.rt.view.x) && std::isfinite(run.rt.view.y));
  // The world ends 540 beyond the furthest object, so a held x gives at most kCoordinate + 540.
  EXPECT_LE(run.rt.world.right, lim::kCoordinate + 540);
}

TEST(RecordCheck, AnEditorSlotWithProblemsTellsThePlayer) {
  test::SectorRun run;
  run.g->state.editoraktif = 1;
  // The level number selects the slot, here B[3], so it has to be set before the screen is
  // entered.
  run.g->profile.Set_Hero_Current_Level(3);
  run.g->write_profile();
  run.g->save.set_level_slot(3, test::join({raw("o_20", "100", "1e308"), raw("o_21", "1", "1")}));
  testing::internal::CaptureStderr();
  run.rt.enter_screen(game::kGame);
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("editor slot B[3]: record 1 (o_20): y 1e+308"), std::string::npos) << told;
  // Stops the test here if no dialog is open, since the next line reads its prompt.
  ASSERT_TRUE(run.rt.dialogs().open());
  EXPECT_NE(run.rt.dialogs().prompt().find("y 1e+308 is outside"), std::string::npos);
}

TEST(RecordCheck, ALevelFileThatCannotBeReadIsNamed) {
  test::TempDir data, save;
  std::filesystem::create_directories(data / "levels" / "003.lvl");  // a folder, not a file
  engine::Runtime rt{engine::RuntimeConfig{}};
  game::GameConfig cfg;
  cfg.data_dir = data.path();
  cfg.save_dir = save.path();
  // The game is built on rt and declared after it, so it is destroyed first.
  game::Game g(rt, cfg);
  testing::internal::CaptureStderr();
  game::register_screens(g);
  g.profile.Set_Hero_Current_Level(3);
  g.write_profile();
  rt.enter_screen(game::kGame);
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("003.lvl: cannot be read; the sector is built empty"), std::string::npos)
      << told;
}

}  // namespace
