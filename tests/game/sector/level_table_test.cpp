#include "game/sector/level_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "game/sector/level_record.h"

namespace game {
namespace {

namespace fs = std::filesystem;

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
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  fs::path dir_;
};

TEST(LevelTableNames, ThreeDigitsForEveryNumberASectorCanHave) {
  EXPECT_EQ(LevelTable::file_name(1), "001.lvl");
  EXPECT_EQ(LevelTable::file_name(65), "065.lvl");
  EXPECT_EQ(LevelTable::file_name(254), "254.lvl");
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
    int number = std::stoi(entry.path().stem().string());
    EXPECT_EQ(table.load(number).status, LevelTable::Status::kOk) << entry.path();
  }
}

}  // namespace
}  // namespace game
