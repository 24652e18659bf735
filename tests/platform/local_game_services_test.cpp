/*
 * Tests a game service that keeps achievements and best scores in a local JSON file. Each test
 * works in its own temporary directory, and building a second object on the same file plays the
 * part of the next run. Posting needs a sign-in first, and reading the records back shows what was
 * kept, merged or refused.
 */
#include "platform/local_game_services.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using platform::LocalGameServices;

class LocalGameServicesTest : public ::testing::Test {
 protected:
  LocalGameServicesTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starlane-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    file = dir / LocalGameServices::kFileName;
  }
  ~LocalGameServicesTest() override { std::filesystem::remove_all(dir); }

  std::string contents() const {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir, file;
};

TEST_F(LocalGameServicesTest, SignsInAtOnceOrOnTheNextPoll) {
  LocalGameServices now(file);
  EXPECT_FALSE(now.signed_in());
  EXPECT_FALSE(now.available());
  now.sign_in();
  EXPECT_TRUE(now.signed_in());
  EXPECT_TRUE(now.available());
  // Going offline keeps the sign-in; being available takes both.
  now.set_online(false);
  EXPECT_TRUE(now.signed_in());
  EXPECT_FALSE(now.available());

  // In this mode sign_in only asks, and the following poll completes it.
  LocalGameServices later(file, LocalGameServices::SignIn::kNextPoll);
  later.sign_in();
  EXPECT_FALSE(later.signed_in());
  later.poll();
  EXPECT_TRUE(later.signed_in());
  later.sign_out();
  EXPECT_FALSE(later.available());
}

TEST_F(LocalGameServicesTest, KeepsItsRecordsAcrossRuns) {
  {
    LocalGameServices s(file);
    EXPECT_FALSE(s.post_achievement("alone", 100));  // not signed in
    EXPECT_FALSE(s.post_score("mars", 5));
    s.sign_in();
    EXPECT_TRUE(s.post_achievement("alone", 100));
    EXPECT_TRUE(s.post_achievement("mine50", 40));
    EXPECT_TRUE(s.post_achievement("mine50", 20));  // progress never goes back
    EXPECT_TRUE(s.post_score("mars", 240000));
    EXPECT_TRUE(s.post_score("mars", 1000));  // the board keeps its best
    EXPECT_TRUE(s.post_score("jupiter", 7));
  }
  // The first object is gone by now, so all that this one knows comes from the file.
  LocalGameServices s(file);
  ASSERT_EQ(s.achievements().size(), 2u);
  EXPECT_EQ(s.achievements()[0].id, "alone");
  EXPECT_EQ(s.achievements()[0].percent, 100);
  EXPECT_EQ(s.achievements()[1].id, "mine50");
  // The later post of 20 was accepted, yet the stored 40 stands; scores likewise keep 240000 over
  // 1000.
  EXPECT_EQ(s.achievements()[1].percent, 40);
  EXPECT_EQ(s.best_score("mars"), 240000);
  EXPECT_EQ(s.best_score("jupiter"), 7);
  EXPECT_EQ(s.best_score("saturn"), std::nullopt);
  EXPECT_EQ(s.scores().size(), 2u);
  EXPECT_TRUE(nlohmann::json::parse(contents()).is_object());
  EXPECT_FALSE(std::filesystem::exists(dir / "savedata.ini"));
}

TEST_F(LocalGameServicesTest, RefusesIdentifiersThatCouldBreakTheRecord) {
  LocalGameServices s(file);
  s.sign_in();
  // These cover an empty id, a space, a line break, brackets, an equals sign, a quote, letters
  // outside ASCII and an overlong id.
  for (const char* id : {"", "a b", "x\ny", "[Achi]", "a=b", "\"quote", "ünïcode",
                         "0123456789012345678901234567890123456789012345678901234567890123456"}) {
    EXPECT_FALSE(s.post_achievement(id, 100)) << id;
    EXPECT_FALSE(s.post_score(id, 1)) << id;
  }
  // NaN is refused outright, unlike 250 below, which can be clamped into range.
  EXPECT_FALSE(s.post_achievement("alone", std::nan("")));
  EXPECT_TRUE(s.achievements().empty());
  EXPECT_TRUE(s.post_achievement("Mixed_Case.id-9", 250));  // clamped to 100
  EXPECT_EQ(s.achievements()[0].percent, 100);
}

TEST_F(LocalGameServicesTest, AnUnreadableRecordIsKeptAsideAndTheRestSkipped) {
  {
    std::ofstream out(file);
    out << "{ not json";
  }
  LocalGameServices s(file);
  // The notice holds the path of the copy set aside, and taking it clears it, so a second call
  // returns nothing.
  auto notice = s.take_damage_notice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(s.take_damage_notice(), std::nullopt);
  s.sign_in();
  EXPECT_TRUE(s.post_achievement("alone", 100));
  // Read after a new achievement was posted, to show that later writes leave the copy alone.
  std::ifstream kept(*notice);
  std::string text((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(text, "{ not json");

  // Entries of the wrong shape are skipped, the good ones kept.
  {
    std::ofstream out(file);
    // The "best" of venus is a string, and that of earth is 2^64 - 1, beyond a signed 64-bit
    // integer; both boards end up with no score.
    out << R"({"achievements": [{"id": "alone", "percent": 100}, {"id": 5}, "x",
                                {"id": "bad id", "percent": 1}],
               "leaderboards": [{"board": "mars", "best": 12}, {"board": "venus", "best": "9"},
                                {"board": "earth", "best": 18446744073709551615}]})";
  }
  LocalGameServices t(file);
  // The file is valid JSON, so bad entries alone raise no damage notice.
  EXPECT_EQ(t.take_damage_notice(), std::nullopt);
  ASSERT_EQ(t.achievements().size(), 1u);
  EXPECT_EQ(t.best_score("mars"), 12);
  EXPECT_EQ(t.best_score("venus"), std::nullopt);
  EXPECT_EQ(t.best_score("earth"), std::nullopt);
}

}  // namespace
