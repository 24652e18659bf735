/*
 * Checks the way a profile travels between memory and the save file: reading, writing, erasing and
 * dumping it. A save text written by hand and a Profile filled with the same values serve as two
 * independent statements of one content, so reading isn't merely tested against writing. Each test
 * works in its own temporary folder and compares whole profiles through expect_profile. The tests
 * also fix the order of reading, with the language callback running partway through, and the
 * holding of sector numbers inside their limits.
 */
#include "game/store/profile_io.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/store/scramble.h"
#include "game/store/temp_dir.h"

namespace {

using game::Profile;

class ProfileIoTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Built from dir.path(), so dir must stay declared before it.
  game::SaveFile file{dir.path(), 9};
  game::GameState state;
  Profile profile;
};

// Written by hand: each value as Base64 of six digits + value + six digits.
constexpr const char* kHandMade =
    "[Pref]\n"
    "parameter_Hero_Skin_ID=MzYwNjM0NzczMjU0MA==\n"           // 7
    "parameter_Hero_Fuel_Type=NjgxNzc2MTIyNDc4Njk=\n"         // 12
    "parameter_Hero_Last_Level=NDk5MDM3NDA3NDQzNjc=\n"        // 40
    "parameter_Hero_Current_Level=NjA4MTkyMzM3NjcyMjY=\n"     // 33
    "parameter_Total_Score=NzIwMTc4MTIzNDE3OTgyMg==\n"        // 1234
    "parameter_Stars=NzQ2MTI4ODgxMjQ5MTg=\n"                  // 88
    "parameter_Pref_Language=OTg5MjYwMzYwMzEzNg==\n"          // 3
    "parameter_Pref_Sound=MzgzMDYzMDY4ODY1MA==\n"             // 0
    "parameter_Pref_Music=MzU2ODI0MDMxMjE2OQ==\n"             // 0
    "parameter_Pref_Battery_Friendly=ODYzMDk1MTYwNDIxOA==\n"  // 1
    "parameter_Pref_FPS=Njc4MzYzMjk4ODIwNA==\n"               // 2
    "parameter_From_Room=Njg3NDQxMTQ2MTA2MDM=\n"              // 14
    "parameter_Map_Location=NTI3NTM2NTc4MTIyMg==\n"           // 5
    "parameter_Coin=MjY5MDQzNzExMTExMTM1NDI5OA==\n"           // 7111111
    "parameter_Ship_Bag=Nzc2ODEwfDB8M3w1MjcwMDk4\n"           // |0|3|5
    "parameter_Roket_Bag=NjU5NzA2fDB8MjUxOTk4OQ==\n"          // |0|2
    "parameter_boost_magnet=ODg4MzY5NDEyNjk5Mw==\n"           // 4
    "parameter_boost_speed=ODE1MTM2MDkyNjEwMA==\n"            // 0
    "daha_once_calistimi=1\n";

// Compares value by value, so a failure names the getter that differs. A value added to the
// profile must be added here too, and to kHandMade and hand_made_values(), or no test in this
// group would notice its loss.
void expect_profile(const Profile& p, const Profile& want) {
  EXPECT_EQ(p.Get_Hero_Skin_ID(), want.Get_Hero_Skin_ID());
  EXPECT_EQ(p.Get_Hero_Fuel_Type(), want.Get_Hero_Fuel_Type());
  EXPECT_EQ(p.Get_Hero_Last_Level(), want.Get_Hero_Last_Level());
  EXPECT_EQ(p.Get_Hero_Current_Level(), want.Get_Hero_Current_Level());
  EXPECT_EQ(p.Get_Total_Score(), want.Get_Total_Score());
  EXPECT_EQ(p.Get_Stars(), want.Get_Stars());
  EXPECT_EQ(p.Get_Pref_Language(), want.Get_Pref_Language());
  EXPECT_EQ(p.Get_Pref_Sound(), want.Get_Pref_Sound());
  EXPECT_EQ(p.Get_Pref_Music(), want.Get_Pref_Music());
  EXPECT_EQ(p.Get_Pref_Battery_Friendly(), want.Get_Pref_Battery_Friendly());
  EXPECT_EQ(p.Get_Pref_FPS(), want.Get_Pref_FPS());
  EXPECT_EQ(p.Get_From_Room(), want.Get_From_Room());
  EXPECT_EQ(p.Get_Map_Location(), want.Get_Map_Location());
  EXPECT_EQ(p.Get_Coin(), want.Get_Coin());
  EXPECT_EQ(p.Get_Ship_Bag(), want.Get_Ship_Bag());
  EXPECT_EQ(p.Get_Fuel_Bag(), want.Get_Fuel_Bag());
  EXPECT_EQ(p.parameter_boost_magnet, want.parameter_boost_magnet);
  EXPECT_EQ(p.parameter_boost_speed, want.parameter_boost_speed);
  EXPECT_EQ(p.daha_once_calistimi, want.daha_once_calistimi);
}

// Must agree with the values noted beside kHandMade. The defaults can't stand in for a value that
// failed to load where the two differ, as with 7111111 coins against 25.
Profile hand_made_values() {
  Profile p;
  p.Set_Hero_Skin_ID(7);
  p.Set_Hero_Fuel_Type(12);
  p.Set_Hero_Last_Level(40);
  p.Set_Hero_Current_Level(33);
  p.Set_Total_Score(1234);
  p.Set_Stars(88);
  p.Set_Pref_Language(3);
  p.Set_Pref_Sound(0);
  p.Set_Pref_Music(0);
  p.Set_Pref_Battery_Friendly(1);
  p.Set_Pref_FPS(2);
  p.Set_From_Room("14");
  p.Set_Map_Location(5);
  p.Set_Coin(7111111);
  p.Set_Ship_Bag("|0|3|5");
  // The fuel bag is stored under the key parameter_Roket_Bag, while the ships have
  // parameter_Ship_Bag.
  p.Set_Fuel_Bag("|0|2");
  p.parameter_boost_magnet = 4;
  p.parameter_boost_speed = 0;
  p.daha_once_calistimi = 1;
  return p;
}

TEST_F(ProfileIoTest, ReadsAHandMadeProfile) {
  test::write_file(file.path(), kHandMade);
  game::read_profile(file, profile, state);
  expect_profile(profile, hand_made_values());
}

TEST_F(ProfileIoTest, NoFileReadsTheDefaults) {
  profile = hand_made_values();  // whatever was in memory is replaced
  std::vector<double> languages;
  // The callback runs even without a file, once, with the default language 0.
  game::read_profile(file, profile, state, [&](double l) { languages.push_back(l); });
  expect_profile(profile, Profile{});
  // Spelled out as literals, because the comparison with Profile{} above would still pass if a
  // default changed.
  EXPECT_EQ(profile.Get_Coin(), 25);
  EXPECT_EQ(profile.parameter_boost_magnet, 9);
  EXPECT_EQ(profile.Get_From_Room(), "Menu");
  EXPECT_EQ(profile.daha_once_calistimi, 0);
  EXPECT_EQ(languages, std::vector<double>{0});
  // Reading alone must not create the save file.
  EXPECT_FALSE(std::filesystem::exists(file.path()));
}

TEST_F(ProfileIoTest, SectorsAreHeldFromOneToTheLimit) {
  // Both sectors are held separately between 1 and the limit: last 120 and current 3 under a limit
  // of 65 become 65 and 3.
  struct Case {
    double last, current, limit, want_last, want_current;
  } cases[] = {
      {70, 70, 65, 65, 65},
      {65, 64, 65, 65, 64},
      {120, 3, 65, 65, 3},
      {70, 70, 100, 70, 70},  // the limit is the game state's, not a constant
      // A sector 0 or -1 was played as "sector -1" and its results stored under -1.
      {0, -1, 65, 1, 1},
      {-40, 0, 65, 1, 1},
  };
  for (const auto& c : cases) {
    Profile p;
    p.Set_Hero_Last_Level(c.last);
    p.Set_Hero_Current_Level(c.current);
    // Writing stores the numbers as they are. The holding happens on reading, as the row with
    // limit 100 shows by getting its 70 back.
    ASSERT_TRUE(game::write_profile(file, p));
    // The limit must be in the state before the read, which takes it from there.
    state.oyun_siniri = c.limit;
    game::read_profile(file, profile, state);
    EXPECT_EQ(profile.Get_Hero_Last_Level(), c.want_last) << c.last;
    EXPECT_EQ(profile.Get_Hero_Current_Level(), c.want_current) << c.current;
  }
}

TEST_F(ProfileIoTest, TheLanguageIsAppliedRightAfterItIsRead) {
  test::write_file(file.path(), kHandMade);
  // -1 marks values that haven't been read yet. Inside the callback the stars have already changed
  // to 88 while the sound preference still shows the mark, which pins the place of the language in
  // the order of reading.
  profile.Set_Stars(-1);
  profile.Set_Pref_Sound(-1);
  int calls = 0;
  game::read_profile(file, profile, state, [&](double language) {
    ++calls;
    EXPECT_EQ(language, 3);
    EXPECT_EQ(profile.Get_Pref_Language(), 3);
    EXPECT_EQ(profile.Get_Stars(), 88);       // read before the language
    EXPECT_EQ(profile.Get_Pref_Sound(), -1);  // read after it
  });
  // Without this count the test would pass if the callback never ran, since its checks are inside
  // it.
  EXPECT_EQ(calls, 1);
}

TEST_F(ProfileIoTest, WriteThenReadGivesTheSameProfile) {
  Profile written = hand_made_values();
  written.Set_Coin(123456789);
  written.Set_Hero_Current_Level(66);  // one past the limit, as after clearing sector 65
  ASSERT_TRUE(game::write_profile(file, written));
  game::read_profile(file, profile, state);
  // The file holds 66, but the read brings it down to the default limit of 65, so the expected
  // profile is adjusted before comparing.
  written.Set_Hero_Current_Level(65);
  expect_profile(profile, written);
  // This one key is written as a plain number, not scrambled like the others. The line breaks in
  // the search make sure it is a whole line.
  EXPECT_NE(test::read_file(file.path()).find("\ndaha_once_calistimi=1\n"), std::string::npos);
}

TEST_F(ProfileIoTest, EraseKeepsOnlyTheCoins) {
  Profile before = hand_made_values();
  before.Set_Coin(130);
  ASSERT_TRUE(game::write_profile(file, before));
  // Fills the parts of the save file that lie outside the profile, so that the erase has something
  // to remove in each.
  file.mark_achievement_posted("alone");
  file.record_sector_result(4, {3, 3, 9000000});
  file.set_level_slot(2, "o_15|1#");
  file.increment_counter("to_carp_say");
  // A best run of before the reset would play back after it.
  std::filesystem::create_directories(dir / "replays");
  test::write_file(dir / "replays" / "004.txt", "# sector 4\n");

  // The old values are also in memory, so the erase must reset the profile object as well as the
  // file.
  profile = before;
  std::vector<double> languages;
  ASSERT_TRUE(
      game::erase_game_data(file, profile, state, [&](double l) { languages.push_back(l); }));
  Profile want;
  want.Set_Coin(130);
  expect_profile(profile, want);
  EXPECT_EQ(profile.daha_once_calistimi, 0);
  EXPECT_EQ(languages, std::vector<double>{0});

  // The file holds the coin count and nothing else.
  std::vector<std::string> lines;
  std::istringstream in(test::read_file(file.path()));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  // Two lines must be there before they are indexed: the section header and the coins.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[Pref]");
  EXPECT_EQ(lines[1].rfind("parameter_Coin=", 0), 0u);
  // "parameter_Coin=" is 15 characters long, so the rest is the scrambled value. The scramble adds
  // random-looking digits around the number, so it is unscrambled before comparing.
  EXPECT_EQ(game::DeSecure(lines[1].substr(15)), "130");
  EXPECT_FALSE(file.achievement_posted("alone"));
  EXPECT_EQ(file.sector_best(4).stars, 0);
  EXPECT_EQ(file.level_slot(2), "");
  EXPECT_EQ(file.counter("to_carp_say"), 0);
  // The erase must leave no side file of its own behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "savedata.ini.erase"));
  EXPECT_FALSE(std::filesystem::exists(dir / "replays"));
}

TEST_F(ProfileIoTest, TheDumpNamesEveryValueByItsSaveFileKey) {
  test::write_file(file.path(), kHandMade);
  game::read_profile(file, profile, state);
  nlohmann::json dump = game::profile_dump(profile);
  // Every key of the file, and nothing else.
  std::istringstream in(kHandMade);
  std::size_t keys = 0;
  for (std::string line; std::getline(in, line);) {
    // Takes the first equals sign, since Base64 padding puts more of them at the end of a line.
    // The section header has none and is skipped.
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    ++keys;
    EXPECT_TRUE(dump.contains(line.substr(0, eq))) << line;
  }
  // Every key of the file was found in the dump, so equal counts mean the dump has no further
  // keys.
  EXPECT_EQ(dump.size(), keys);
  EXPECT_EQ(dump["parameter_Coin"], 7111111);
  EXPECT_EQ(dump["parameter_Ship_Bag"], "|0|3|5");
  EXPECT_EQ(dump["daha_once_calistimi"], 1);
}

TEST(NumberFormat, GroupsDigitsByThree) {
  // The minus sign is not counted as a digit: -123 gets no comma and -1234 becomes -1,234.
  // Fractions are rounded before grouping, so 1234.6 gives 1,235. The value of a million million
  // doesn't fit in 32 bits.
  struct Case {
    double n;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {123456, "123,456"},
      {1234567, "1,234,567"},
      {23456, "23,456"},
      {1000000000000, "1,000,000,000,000"},
      {-1, "-1"},
      {-123, "-123"},
      {-1234, "-1,234"},
      {-123456, "-123,456"},
      {1234.6, "1,235"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::number_format(c.n), c.text) << c.n;
}

}  // namespace
