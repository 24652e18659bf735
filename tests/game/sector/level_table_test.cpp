/*
 * Checks how a sector number becomes a file name, a load status and a record text, and then holds
 * the shipped level files to the rules of their form. The fixture tests write small files into a
 * temporary folder of their own and point a LevelTable at it. The data tests read the real folders
 * named by the build's path macros and parse the text with read_level_record.
 */
#include "game/sector/level_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "game/sector/level_record.h"
#include "game/sector/objects/kind_table.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The folder name holds the test's name and the process id, so tests running side by side do not
// share files. SetUp empties the folder first, in case an earlier run left it behind.
class LevelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("starlane_levels_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    // Binary mode keeps the bytes as given, line breaks included. The temporary stream closes at
    // the end of the statement, so the file is complete before a table reads it.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  fs::path dir_;
};

TEST(LevelTableNames, ThreeDigitsForEveryNumberASectorCanHave) {
  EXPECT_EQ(LevelTable::file_name(1), "001.lvl");
  EXPECT_EQ(LevelTable::file_name(65), "065.lvl");
  EXPECT_EQ(LevelTable::file_name(254), "254.lvl");
  // Numbers outside 1 to 999 have no file name; load reports them as missing.
  EXPECT_EQ(LevelTable::file_name(0), "");
  EXPECT_EQ(LevelTable::file_name(-3), "");
  EXPECT_EQ(LevelTable::file_name(1000), "");
}

TEST_F(LevelTableTest, ReadsTheFileOfTheSectorWithoutLineBreaksOrMark) {
  write("001.lvl",
        "\xEF\xBB\xBFo_20|320|900|0|0||0|2|2|0|320|900|0|0|0|0|25|0#\r\n"
        "o_21|320|64|0|0||0|2|2|0|320|64|0|0|0|0|25|0\n");
  write("254.lvl", "o_30|64|64|0|0|24|0|2|2|0|64|64|0|0|0|0|50|0");
  LevelTable table(dir_);

  // Removing the line breaks joins the two lines, so the '#' at the end of the first is what keeps
  // the records apart.
  LevelTable::Entry one = table.load(1);
  EXPECT_EQ(one.status, LevelTable::Status::kOk);
  EXPECT_EQ(one.record,
            "o_20|320|900|0|0||0|2|2|0|320|900|0|0|0|0|25|0#"
            "o_21|320|64|0|0||0|2|2|0|320|64|0|0|0|0|25|0");
  auto records = read_level_record(one.record);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, "o_20");
  EXPECT_EQ(records[1].frame, 0);

  EXPECT_EQ(table.Levellar(254), "o_30|64|64|0|0|24|0|2|2|0|64|64|0|0|0|0|50|0");
}

// An empty record alone does not mean failure: the empty file 004.lvl is kOk. Only the status
// tells it from a missing file, a folder in the file's place (002) or a file one byte over the
// limit (003). Levellar returns just the text and so hides the difference.
TEST_F(LevelTableTest, MissingOrBadFilesReadAsTheEmptyRecord) {
  fs::create_directory(dir_ / "002.lvl");
  write("003.lvl", std::string(LevelTable::kMaxFileBytes + 1, 'x'));
  write("004.lvl", "");
  LevelTable table(dir_);

  struct Case {
    int number;
    LevelTable::Status status;
  };
  const Case cases[] = {
      {262, LevelTable::Status::kMissing},  {0, LevelTable::Status::kMissing},
      {-1, LevelTable::Status::kMissing},   {5000, LevelTable::Status::kMissing},
      {2, LevelTable::Status::kUnreadable}, {3, LevelTable::Status::kTooLarge},
      {4, LevelTable::Status::kOk},
  };
  for (const Case& c : cases) {
    LevelTable::Entry e = table.load(c.number);
    EXPECT_EQ(e.status, c.status) << c.number;
    EXPECT_EQ(e.record, "") << c.number;
    EXPECT_EQ(table.Levellar(c.number), "") << c.number;
  }

  LevelTable nowhere(dir_ / "no_such_folder");
  EXPECT_EQ(nowhere.load(1).status, LevelTable::Status::kMissing);
}

TEST(LevelTableData, TheBuildCopiesTheLevelFolder) {
  // Every level file shipped must be readable from the data directory the build assembles.
  fs::path data = fs::path(STARLANE_BUILD_DATA_DIR) / "levels";
  ASSERT_TRUE(fs::is_directory(data));
  fs::path source = fs::path(STARLANE_SOURCE_DIR) / "assets" / "levels";
  LevelTable table(data);
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().extension() != ".lvl") continue;
    // stoi reads base ten, so the leading zeros of "065" still give 65.
    int number = std::stoi(entry.path().stem().string());
    EXPECT_EQ(table.load(number).status, LevelTable::Status::kOk) << entry.path();
  }
}

// The time limit of every sector of the table, in seconds.
double time_limit(int n) {
  struct Span {
    int first, last;
    double seconds;
  };
  static const Span spans[] = {
      {1, 1, 25},    {2, 6, 30},    {7, 8, 50},     {9, 9, 60},     {10, 10, 66},  {11, 13, 60},
      {14, 14, 72},  {15, 15, 90},  {16, 16, 78},   {17, 17, 81},   {18, 25, 80},  {26, 26, 102},
      {27, 28, 90},  {29, 30, 120}, {31, 35, 240},  {36, 37, 90},   {38, 39, 120}, {40, 41, 150},
      {42, 42, 180}, {43, 65, 240}, {254, 255, 50}, {256, 261, 240}};
  for (const Span& s : spans)
    if (n >= s.first && n <= s.last) return s.seconds;
  // Numbers in no span, such as 66 to 253, end here, and the check for a limit above 0 then
  // rejects the file.
  return -1;
}

TEST(LevelTableData, EveryShippedSectorKeepsTheFormRules) {
  fs::path source = fs::path(STARLANE_SOURCE_DIR) / "assets" / "levels";
  LevelTable table(source);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().extension() != ".lvl") continue;
    ++files;
    int n = std::stoi(entry.path().stem().string());
    SCOPED_TRACE("sector " + std::to_string(n));
    ASSERT_GT(time_limit(n), 0) << "no sector has this number";
    // Indexing the map with a kind that never occurred gives 0, so the checks below also work for
    // absent kinds.
    std::map<std::string, int> count;
    for (const ObjectRecord& r : read_level_record(table.Levellar(n))) {
      ++count[r.kind];
      EXPECT_EQ(r.field_count, kObjectRecordFields) << r.kind;
      // The limit is repeated in every record of a sector, and all copies must agree: each record
      // of sector 20 must say 80.
      EXPECT_EQ(r.time, time_limit(n)) << r.kind;
      EXPECT_TRUE(r.kind == "o_20" || r.kind == "o_21" || find_kind(r.kind)) << r.kind;
      EXPECT_LT(std::abs(r.x), 100000) << r.kind;
      EXPECT_LT(std::abs(r.y), 100000) << r.kind;
    }
    EXPECT_EQ(count["o_20"], 1);
    EXPECT_EQ(count["o_21"], 1);
    // Sectors from 254 on hold no o_19 and at least one o_30; the others hold exactly three o_19.
    if (n >= 254) {
      EXPECT_EQ(count["o_19"], 0);
      EXPECT_GT(count["o_30"], 0);
    } else {
      EXPECT_EQ(count["o_19"], 3);
      if (n < 11) {
        EXPECT_EQ(count["o_30"], 0) << "coins start in sector 11";
      }
    }
  }
  // With an empty folder the loop would check nothing and the test would pass.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace game
