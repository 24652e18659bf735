/*
 * Exercises SaveFile on real files in a temporary directory, checking both what its getters return
 * and the raw text on disk. Numbers are stored wrapped and Base64-coded under INI sections, so
 * several tests read the file back through a small independent parser instead of trusting the code
 * that wrote it. Reads leave the disk alone; a write is the point where a damaged file is copied
 * aside or a failure is remembered, and the take_ calls then report that once. The order of calls
 * inside a test therefore matters. The last test kills saving processes to check that a save lands
 * whole or not at all.
 */
#include "game/store/save_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <set>

#include "game/store/base64.h"
#include "game/store/game_state.h"
#include "game/store/profile_io.h"
#include "game/store/scramble.h"
#include "game/store/temp_dir.h"

namespace {

using game::SaveFile;
namespace save = game::save;

// A reader that knows nothing of our code: "[section]" lines and "key=value" lines, the
// value being everything after the first '='.
using PlainIni = std::map<std::string, std::map<std::string, std::string>>;

// Blank lines and a trailing '\r' are ignored, a repeated key keeps its last value, and keys ahead
// of the first header land under the empty section name. Lines that fit neither form go to
// bad_lines if the caller passed it; otherwise they are dropped silently, so a test that cares
// about stray lines must pass the vector.
PlainIni read_plain_ini(const std::string& text, std::vector<std::string>* bad_lines = nullptr) {
  PlainIni ini;
  std::string section;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      // Creates the entry even if no key follows, so that a header with nothing under it still
      // shows up when a test compares the set of sections.
      ini[section];
      continue;
    }
    auto eq = line.find('=');
    // An '=' in first place leaves no key name, so such a line counts as bad too.
    if (eq == std::string::npos || eq == 0) {
      if (bad_lines) bad_lines->push_back(line);
      continue;
    }
    // Splitting at the first '=' only keeps Base64 padding in the value: "3=MTIzNDU2MzY1NDMyMQ=="
    // gives key "3" and a value that still ends in "==".
    ini[section][line.substr(0, eq)] = line.substr(eq + 1);
  }
  return ini;
}

class SaveFileTest : public ::testing::Test {
 protected:
  // Must stay declared before file, whose initialiser calls dir.path(); members are built in
  // declaration order.
  test::TempDir dir;
  SaveFile file{dir.path(), 42};
};

TEST_F(SaveFileTest, NoFileGivesEveryDefaultAndCreatesNothing) {
  game::SectorBest best = file.sector_best(12);
  EXPECT_EQ(best.stars, 0);
  EXPECT_EQ(best.medal, 0);
  EXPECT_EQ(best.score, 0);
  EXPECT_EQ(file.bonus_opening(254), save::kNoBonusCountdown);
  EXPECT_FALSE(file.achievement_posted("3meteors"));
  EXPECT_EQ(file.counter("mayexp"), 0);
  EXPECT_EQ(file.level_slot(7), "");
  EXPECT_EQ(file.star_total(), 0);
  EXPECT_EQ(file.read_text(save::kPref, "parameter_From_Room", "Menu"), "Menu");
  // Checked after the getters have run, so a read that wrote its default back to disk would be
  // caught here.
  EXPECT_FALSE(std::filesystem::exists(file.path()));
  EXPECT_EQ(file.path(), dir / "savedata.ini");
}

TEST_F(SaveFileTest, ReadsAHandMadeFile) {
  // Each value wrapped as six digits + value + six digits, in Base64.
  test::write_file(file.path(),
                   "[Level_Yildiz]\n"
                   "3=MTIzNDU2MzY1NDMyMQ==\n"  // 123456 3 654321
                   "4=MTIzNDU2MjY1NDMyMQ==\n"  // 2
                   "[Level_Plaket]\n"
                   "3=MTIzNDU2MjY1NDMyMQ==\n"  // 2
                   "[Level_Puan]\n"
                   "3=MTExMTExMjM0NTY3ODk5OTk5OTk=\n"  // 111111 23456789 999999
                   "[Bonus]\n"
                   "254=MTExMTExNzExMTExMTk5OTk5OQ==\n"  // 111111 7111111 999999
                   "[Achi]\n"
                   "3meteors=MTIzNDU2MTY1NDMyMQ==\n"  // 1
                   "[ac]\n"
                   "mayexp=MTIzNDU2NDk2NTQzMjE=\n"  // 49
                   "to_carp_say=25\n"               // plain where a scrambled value belongs
                   "[Levels]\n"
                   "B[7]=o_15|1|2#o_19|3|4\n");
  game::SectorBest best = file.sector_best(3);
  EXPECT_EQ(best.stars, 3);
  EXPECT_EQ(best.medal, 2);
  EXPECT_EQ(best.score, 23456789);
  // Sums the Level_Yildiz values only, 3 + 2; the 2 under Level_Plaket is a medal and does not
  // count.
  EXPECT_EQ(file.star_total(), 5);
  EXPECT_EQ(file.bonus_opening(254), 7111111);
  EXPECT_TRUE(file.achievement_posted("3meteors"));
  EXPECT_EQ(file.counter("mayexp"), 49);
  // The bare 25 has no wrapping to remove, so the counter falls back to 0 and does not pass 25 on.
  EXPECT_EQ(file.counter("to_carp_say"), 0);
  EXPECT_EQ(file.level_slot(7), "o_15|1|2#o_19|3|4");
  // One value above could not be unwrapped, but nothing has been written, so no copy was made and
  // there is nothing to report.
  EXPECT_EQ(file.take_damage_notice(), std::nullopt);
}

TEST_F(SaveFileTest, AWriterOfOneKeyLeavesTheOthersAlone) {
  ASSERT_TRUE(file.write_number(save::kLevelPuan, "5", 1000));
  ASSERT_TRUE(file.set_level_slot(3, "abc"));
  // Holds the stored text, not the decoded number. Comparing text also catches a writer that wraps
  // an untouched value again with different digits, which decoding would hide.
  std::string before = read_plain_ini(test::read_file(file.path()))["Level_Puan"]["5"];
  ASSERT_TRUE(file.write_number(save::kBonus, "256", 99));
  PlainIni after = read_plain_ini(test::read_file(file.path()));
  EXPECT_EQ(after["Level_Puan"]["5"], before);
  EXPECT_EQ(after["Levels"]["B[3]"], "abc");
  EXPECT_EQ(file.bonus_opening(256), 99);
}

TEST_F(SaveFileTest, SectorResultsKeepOnlyTheBest) {
  game::SectorBest before = file.record_sector_result(12, {2, 1, 30000000});
  EXPECT_EQ(before.score, 0);
  // The call returns the best as it stood before this result, and each field is merged by itself:
  // stars rise from 2 to 3, while medal 1 and score 30000000 survive the lower 0 and 20000000.
  before = file.record_sector_result(12, {3, 0, 20000000});
  EXPECT_EQ(before.stars, 2);
  EXPECT_EQ(before.medal, 1);
  EXPECT_EQ(before.score, 30000000);
  game::SectorBest now = file.sector_best(12);
  EXPECT_EQ(now.stars, 3);
  EXPECT_EQ(now.medal, 1);
  EXPECT_EQ(now.score, 30000000);
  // Sector 12 lies inside 1 to 15 and outside 16 to 35, so its score appears in the first sum
  // only.
  EXPECT_EQ(file.score_sum(1, 15), 30000000);
  EXPECT_EQ(file.score_sum(16, 35), 0);
}

TEST_F(SaveFileTest, CountersAndMarks) {
  EXPECT_EQ(file.increment_counter("cutebut"), 1);
  EXPECT_EQ(file.increment_counter("cutebut"), 2);
  EXPECT_EQ(file.counter("cutebut"), 2);
  EXPECT_EQ(file.counter("mayexp"), 0);
  EXPECT_TRUE(file.mark_achievement_posted("slime50"));
  EXPECT_TRUE(file.achievement_posted("slime50"));
  EXPECT_FALSE(file.achievement_posted("slime100"));
}

TEST_F(SaveFileTest, LevelRecordsAreStoredPlainAndComeBackUnchanged) {
  // The record deliberately carries '=', brackets, '|' and a closing '#', characters that an INI
  // reader or writer could split on, trim or escape.
  const std::string record =
      "o_15|120.5|-64|0|1|1|0|0|0|0|0|0|0|0|0|0|0|0#o_19|a=b|[x]|.|-3|0|0|0|0|0|0|0|0|0|0|0|0|0#";
  ASSERT_TRUE(file.set_level_slot(7, record));
  EXPECT_EQ(file.level_slot(7), record);
  EXPECT_EQ(read_plain_ini(test::read_file(file.path()))["Levels"]["B[7]"], record);
  // Slots outside 1..276 are refused.
  EXPECT_FALSE(file.set_level_slot(0, "x"));
  EXPECT_FALSE(file.set_level_slot(277, "x"));
  EXPECT_TRUE(file.set_level_slot(276, "x"));
  EXPECT_EQ(SaveFile::level_slot_key(12), "B[12]");
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideOnceAndTheNoticeComesOnce) {
  const std::string damaged =
      "[Level_Yildiz]\n"
      "3=MTIzNDU2MzY1NDMyMQ==\n"
      "\x01\x02 garbage without an equals sign\n";
  test::write_file(file.path(), damaged);
  EXPECT_EQ(file.sector_best(3).stars, 3);             // what can be read is read
  EXPECT_EQ(file.take_damage_notice(), std::nullopt);  // nothing written yet, nothing moved

  ASSERT_TRUE(file.write_number(save::kLevelYildiz, "4", 1));
  auto notice = file.take_damage_notice();
  ASSERT_TRUE(notice.has_value());
  // The notice is the path of the copy, and that copy must match the damaged file byte for byte,
  // control characters included.
  EXPECT_EQ(test::read_file(*notice), damaged);
  EXPECT_EQ(file.take_damage_notice(), std::nullopt);

  // The fresh file is clean, holds what was readable, and is not kept aside again.
  ASSERT_TRUE(file.write_number(save::kLevelYildiz, "5", 2));
  EXPECT_EQ(file.take_damage_notice(), std::nullopt);
  // 3 rescued from the damaged file, plus the 1 and 2 written since.
  EXPECT_EQ(file.star_total(), 6);
  std::vector<std::string> bad;
  read_plain_ini(test::read_file(file.path()), &bad);
  EXPECT_TRUE(bad.empty());
}

// A byte or two changed inside a value used to read as another number (coins 25 -> 0) and
// the start-up write made it permanent.
TEST_F(SaveFileTest, AValueThatDoesNotDecodeReadsAsItsDefaultAndTheFileIsKeptAside) {
  engine::Random r(5);
  // 130 wrapped is 6 + 3 + 6 = 15 characters, which Base64 turns into exactly 20 without padding.
  // Dropping the last one leaves 19, no longer a whole number of groups of four.
  const std::string coins = game::Secur(130, r);
  struct Case {
    const char* what;
    std::string stored;
  } cases[] = {
      {"a character outside Base64", "!" + coins.substr(1)},
      {"a character lost", coins.substr(0, coins.size() - 1)},
      {"padding that is not six digits", game::base64_encode("12a456130654321")},
      {"a value that is not a number", game::base64_encode("123456x3o654321")},
      {"a plain number", "130"},
      {"an empty value", ""},
  };
  for (const Case& c : cases) {
    // Each case gets its own directory and SaveFile, because notices are handed out once per
    // object and a kept copy must not carry over to the next case.
    test::TempDir d;
    SaveFile f(d.path(), 1);
    // An intact parameter_Stars follows the bad coin value, to show that one unreadable value does
    // not cost its neighbours.
    const std::string text =
        "[Pref]\nparameter_Coin=" + c.stored + "\nparameter_Stars=" + game::Secur(7, r) + "\n";
    test::write_file(f.path(), text);
    game::Profile p;
    game::GameState st;
    game::read_profile(f, p, st, nullptr);
    EXPECT_EQ(p.Get_Coin(), 25) << c.what << ": the default, not 0";
    EXPECT_EQ(p.parameter_Stars, 7) << c.what;
    EXPECT_EQ(f.take_damage_notice(), std::nullopt) << c.what << ": nothing written yet";

    ASSERT_TRUE(game::write_profile(f, p)) << c.what;
    auto kept = f.take_damage_notice();
    ASSERT_TRUE(kept.has_value()) << c.what;
    EXPECT_EQ(test::read_file(*kept), text) << c.what;
    // The first write replaced the bad value with a readable one, so this second write finds
    // nothing to keep aside.
    ASSERT_TRUE(game::write_profile(f, p));
    EXPECT_EQ(f.take_damage_notice(), std::nullopt) << c.what << ": told once, copied once";
  }
}

TEST_F(SaveFileTest, SmallMutationsOfAValueNeverReadAsZero) {
  engine::Random r(9);
  std::mt19937 pick(11);
  int silent = 0, damaged = 0;
  const int kMutations = 300;
  for (int i = 0; i < kMutations; ++i) {
    std::string value = game::Secur(130, r);
    // One to three positions are overwritten with printable characters from 33 to 126. A position
    // may be picked twice or receive the character it already had, so the value can still read as
    // 130; such rounds count as neither damaged nor silent.
    int bytes = 1 + static_cast<int>(pick() % 3);
    for (int b = 0; b < bytes; ++b)
      value[pick() % value.size()] = static_cast<char>(33 + pick() % 94);
    test::write_file(file.path(), "[Pref]\nparameter_Coin=" + value + "\n");
    // The fallback 25 differs from both the true 130 and the forbidden 0, so the result tells
    // which way the read went.
    double coins = file.read_number(save::kPref, save::kCoin, 25);
    if (coins == 25)
      ++damaged;
    else if (coins != 130)
      ++silent;
    EXPECT_NE(coins, 0) << value;
  }
  // A change that keeps six digits on both sides and a number between them is not seen;
  // without a checksum that is all that goes through.
  EXPECT_LT(silent, kMutations / 20) << damaged << " reads fell back to the default";
}

TEST_F(SaveFileTest, ASymlinkedSaveFileIsWrittenThroughToItsTarget) {
  test::TempDir elsewhere;
  std::filesystem::path target = elsewhere / "real.ini";
  test::write_file(target, "");
  std::filesystem::create_symlink(target, file.path());
  ASSERT_TRUE(file.write_number(save::kPref, save::kCoin, 44));
  // A second write, so that a link replaced by a regular file during the first would not go
  // unnoticed.
  ASSERT_TRUE(file.write_number(save::kLevelYildiz, "2", 3));
  EXPECT_TRUE(std::filesystem::is_symlink(file.path()));
  // Reads the target by its own path, which proves the data arrived there and not in a new file
  // beside the link.
  EXPECT_NE(test::read_file(target).find("[Level_Yildiz]"), std::string::npos);
  EXPECT_EQ(file.read_number(save::kPref, save::kCoin, 0), 44);

  ASSERT_TRUE(file.erase_keeping_coins(44));
  EXPECT_TRUE(std::filesystem::is_symlink(file.path())) << "erasing keeps the link too";
  EXPECT_EQ(test::read_file(target).find("[Level_Yildiz]"), std::string::npos);
  EXPECT_EQ(file.read_number(save::kPref, save::kCoin, 0), 44);
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsNeverReplacedAndThePlayerIsToldOnce) {
  // A directory cannot be read as a file even by a privileged user, which makes this failure more
  // dependable than removing permissions.
  std::filesystem::create_directory(file.path());  // a directory where the file should be
  EXPECT_EQ(file.take_save_failure_notice(), std::nullopt);
  EXPECT_FALSE(file.write_number(save::kAc, "mayexp", 3));
  // The increment could not be stored, so it returns 0 instead of the new count 1.
  EXPECT_EQ(file.increment_counter("mayexp"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(file.path()));
  EXPECT_EQ(file.take_save_failure_notice(), file.path());
  EXPECT_FALSE(file.write_number(save::kAc, "mayexp", 3));
  EXPECT_EQ(file.take_save_failure_notice(), std::nullopt);  // still the same trouble

  std::filesystem::remove(file.path());
  // A successful write ends the run of failures; without it the failure further down would count
  // as the same trouble and stay unreported.
  EXPECT_TRUE(file.write_number(save::kAc, "mayexp", 3));
  EXPECT_EQ(file.take_save_failure_notice(), std::nullopt);
  std::filesystem::remove(file.path());
  std::filesystem::create_directory(file.path());
  EXPECT_FALSE(file.write_number(save::kAc, "mayexp", 4));
  EXPECT_EQ(file.take_save_failure_notice(), file.path());  // a new run of failures
}

TEST_F(SaveFileTest, APlainIniReaderSeesExactlyTheListedSectionsAndKeys) {
  game::Profile profile;
  game::GameState state;
  profile.Set_Ship_Bag("|0");
  profile.Set_Fuel_Bag("|0");
  ASSERT_TRUE(game::write_profile(file, profile));
  file.record_sector_result(1, {3, 3, 12345678});
  file.set_bonus_opening(254, 7111111);
  file.mark_achievement_posted("3meteors");
  for (const char* c : {"cutebut", "kl_l_arti", "to_carp_say", "mayexp"}) file.increment_counter(c);
  file.set_level_slot(7, "o_15|1|2#");

  std::vector<std::string> bad;
  PlainIni ini = read_plain_ini(test::read_file(file.path()), &bad);
  EXPECT_TRUE(bad.empty());
  std::set<std::string> sections;
  for (const auto& [name, keys] : ini) sections.insert(name);
  EXPECT_EQ(sections, (std::set<std::string>{"Pref", "Level_Yildiz", "Level_Plaket", "Level_Puan",
                                             "Bonus", "Achi", "ac", "Levels"}));

  const std::set<std::string> pref_keys = {
      "parameter_Hero_Skin_ID",    "parameter_Hero_Fuel_Type",
      "parameter_Hero_Last_Level", "parameter_Hero_Current_Level",
      "parameter_Total_Score",     "parameter_Stars",
      "parameter_Pref_Language",   "parameter_Pref_Sound",
      "parameter_Pref_Music",      "parameter_Pref_Battery_Friendly",
      "parameter_Pref_FPS",        "parameter_From_Room",
      "parameter_Map_Location",    "parameter_Coin",
      "parameter_Ship_Bag",        "parameter_Roket_Bag",
      "parameter_boost_magnet",    "parameter_boost_speed",
      "daha_once_calistimi"};
  std::set<std::string> seen;
  for (const auto& [key, value] : ini["Pref"]) seen.insert(key);
  EXPECT_EQ(seen, pref_keys);
  EXPECT_EQ(ini["Pref"]["daha_once_calistimi"], "1");

  // Alphabet characters in whole groups of four, the last one padded with at most two '='.
  auto is_base64 = [](const std::string& v) {
    // For a value made only of '=' or an empty one, find_last_not_of gives npos, and adding 1
    // wraps to 0. The body is then empty and the value is rejected.
    std::string body = v.substr(0, v.find_last_not_of('=') + 1);
    return !body.empty() && v.size() % 4 == 0 && v.size() - body.size() <= 2 &&
           body.find_first_not_of(
               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") ==
               std::string::npos;
  };
  for (const auto& [name, keys] : ini) {
    for (const auto& [key, value] : keys) {
      // Level records and this one flag are stored as plain text, so the Base64 rule does not
      // apply to them.
      if (name == "Levels" || key == "daha_once_calistimi") continue;
      EXPECT_TRUE(is_base64(value)) << name << "/" << key << "=" << value;
      // The two six-digit wrappers alone take 12 characters.
      EXPECT_GE(game::base64_decode(value).size(), 12u);
    }
  }
  EXPECT_EQ(game::DeSecure(ini["Level_Puan"]["1"]), "12345678");
  EXPECT_EQ(game::DeSecure(ini["Bonus"]["254"]), "7111111");
  EXPECT_EQ(game::DeSecure(ini["Achi"]["3meteors"]), "1");
  EXPECT_EQ(ini["ac"].size(), 4u);
  EXPECT_EQ(ini["Levels"]["B[7]"], "o_15|1|2#");
}

// Every value of generation `gen` is `gen`, so a file mixing two saves is caught.
game::Profile generation(int gen) {
  game::Profile p;
  for (double* v :
       {&p.parameter_Hero_Skin_ID, &p.parameter_Hero_Fuel_Type, &p.parameter_Hero_Last_Level,
        &p.parameter_Hero_Current_Level, &p.parameter_Total_Score, &p.parameter_Stars,
        &p.parameter_Pref_Language, &p.parameter_Pref_Sound, &p.parameter_Pref_Music,
        &p.parameter_Pref_Battery_Friendly, &p.parameter_Pref_FPS, &p.parameter_Map_Location,
        &p.parameter_Coin, &p.parameter_boost_magnet, &p.parameter_boost_speed})
    *v = gen;
  p.parameter_From_Room = std::to_string(gen);
  p.parameter_Ship_Bag = "|" + std::to_string(gen);
  p.parameter_Roket_Bag = "|" + std::to_string(gen) + "|0";
  return p;
}

// Each round forks a child that saves ever higher generations, kills it at a random moment, and
// checks that the file left behind holds one complete generation.
TEST_F(SaveFileTest, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  game::GameState state;
  state.oyun_siniri = 1e12;  // no caps: every value must read back as written
  // From generation 1: sectors read below 1 are held to 1.
  ASSERT_TRUE(game::write_profile(file, generation(1)));
  std::mt19937 pick(1234);
  int previous = 1;
  for (int round = 0; round < 12; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveFile own(dir.path(), static_cast<std::uint64_t>(round));
      // Never returns, so the child cannot fall through into the parent's checks or clean up the
      // shared directory; only the kill ends it.
      for (int gen = previous + 1;; ++gen) game::write_profile(own, generation(gen));
    }
    // Waits 0.2 to 40 milliseconds, so kills land at different stages of a save, possibly before
    // the first one.
    usleep(std::uniform_int_distribution<useconds_t>(200, 40000)(pick));
    kill(child, SIGKILL);
    int status = 0;
    // Collects the child before the file is read, so no write can still be under way during the
    // checks.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::vector<std::string> bad;
    read_plain_ini(test::read_file(file.path()), &bad);
    ASSERT_TRUE(bad.empty()) << "round " << round;
    game::Profile read;
    game::read_profile(file, read, state);
    // The coin value names the generation, and the other fields are compared with it: coins from 9
    // beside a frame-rate setting from 8 would fail.
    int gen = static_cast<int>(read.Get_Coin());
    // Equality is allowed because a child may die before finishing any save, leaving the previous
    // generation in place.
    EXPECT_GE(gen, previous) << "round " << round;
    game::Profile expected = generation(gen);
    expected.daha_once_calistimi = 1;
    for (auto [got, want] : {std::pair{read.Get_Hero_Skin_ID(), expected.Get_Hero_Skin_ID()},
                             {read.Get_Hero_Current_Level(), expected.Get_Hero_Current_Level()},
                             {read.Get_Pref_FPS(), expected.Get_Pref_FPS()},
                             {read.parameter_boost_speed, expected.parameter_boost_speed},
                             {read.daha_once_calistimi, 1.0}})
      EXPECT_EQ(got, want) << "round " << round;
    EXPECT_EQ(read.Get_From_Room(), expected.Get_From_Room());
    EXPECT_EQ(read.Get_Fuel_Bag(), expected.Get_Fuel_Bag());
    EXPECT_EQ(file.take_damage_notice(), std::nullopt);
    // The next child starts one above what survived, so generations never go backwards across
    // rounds.
    previous = gen;
  }
  // Starting from 1, passing 12 takes at least 12 completed generations over the 12 rounds.
  EXPECT_GT(previous, 12);  // the children did get saves through between the kills
}

}  // namespace
