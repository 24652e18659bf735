/*
 * Checks the list of achievements and leaderboards and the two functions that report to a game
 * service. PostGo sends an achievement and marks it in the save file once the service has taken
 * it, so that mark is what stops a second post. ScorePush finds the planet of the sector cleared
 * last and sends the sum of that planet's best scores. A recording service stands in for the
 * platform in most tests, and its two switches imitate a player who is not signed in and a post
 * that is refused.
 */
#include "game/store/achievements.h"

#include <gtest/gtest.h>

#include <set>

#include "game/store/profile_io.h"
#include "game/store/temp_dir.h"
#include "platform/local_game_services.h"

namespace {

// Records every call that reaches the platform.
class RecordingServices final : public platform::GameServices {
 public:
  // Signed in and available share one flag here, so a test turns both off together.
  bool signed_in() const override { return available_; }
  void sign_in() override {}
  bool available() const override { return available_; }
  bool post_achievement(std::string_view id, double percent) override {
    // Recorded before the answer is given, so a refused post is counted as well. Tests can thus
    // tell a call that was refused from one that was never made.
    posts.push_back({std::string(id), percent});
    return accept;
  }
  bool post_score(std::string_view board, std::int64_t score) override {
    scores_posted.push_back({std::string(board), score});
    return accept;
  }
  std::vector<platform::PostedAchievement> achievements() const override { return posts; }
  std::vector<platform::BoardScore> scores() const override { return scores_posted; }
  std::optional<std::int64_t> best_score(std::string_view) const override { return {}; }

  bool available_ = true;
  bool accept = true;
  std::vector<platform::PostedAchievement> posts;
  std::vector<platform::BoardScore> scores_posted;
};

class AchievementsTest : public ::testing::Test {
 protected:
  // Must be declared before the save file: members are built in this order, and the file takes its
  // path from the directory. Destruction runs the other way round, so the directory goes last.
  test::TempDir dir;
  game::SaveFile file{dir.path(), 5};
  RecordingServices services;
};

TEST(PostTable, HoldsEveryAchievementOnce) {
  std::set<std::string> want = {
      "alone",          "marsunlocked",   "jupiterunlocked", "saturnunlocked", "uranusunlocked",
      "neptununlocked", "plutonunlocked", "klingon1",        "undying",        "reverse",
      "satelliteroll",  "3meteors",       "mercuryunlocked", "venusunlocked",  "backtoearth",
      "goldmars",       "goldjupiter",    "goldsaturn",      "golduranus",     "goldneptun",
      "goldpluton",     "goldmercury",    "goldvenus"};
  // These ids are a prefix plus a count, so 750 gives "bringiton750". Adding a count to the game's
  // list extends the expected set by itself, but the table must then have the entry.
  for (int n : game::kBringItOnCounts) want.insert("bringiton" + std::to_string(n));
  for (int n : game::kCuteButDangerousCounts) want.insert("slime" + std::to_string(n));
  for (int n : game::kThisThingExplodesCounts) want.insert("mine" + std::to_string(n));

  std::set<std::string> ids, variables;
  for (const auto& a : game::PostList().achievements()) {
    // Checking the result of insert is what finds a repeated id. The set would silently swallow it
    // and still equal the wanted set below.
    EXPECT_TRUE(ids.insert(a.id).second) << "twice: " << a.id;
    EXPECT_TRUE(variables.insert(a.variable).second) << "twice: " << a.variable;
    EXPECT_FALSE(a.title.empty()) << a.id;
    EXPECT_FALSE(a.description.empty()) << a.id;
    EXPECT_TRUE(platform::LocalGameServices::valid_id(a.id)) << a.id;
  }
  EXPECT_EQ(ids, want);

  // The id cannot be worked out from the variable name: achievementThreeMeteors is "3meteors" and
  // achievementVaghPatlh is "klingon1". A name that is not in the table gives an empty id, which
  // PostGo turns down.
  struct Name {
    const char* variable;
    const char* id;
  } names[] = {
      {"achievementSoAlone", "alone"},
      {"achievementNeptunUnlocked", "neptununlocked"},
      {"achievementVaghPatlh", "klingon1"},
      {"achievementBringItOn750", "bringiton750"},
      {"achievementBringItOn3000", "bringiton3000"},
      {"achievementCuteButDangerous100", "slime100"},
      {"achievementThisThingExplodes1000", "mine1000"},
      {"achievementThreeMeteors", "3meteors"},
      {"achievementGoldenPluton", "goldpluton"},
      {"achievementNoSuchThing", ""},
  };
  for (const auto& n : names) EXPECT_EQ(game::PostList().achievement(n.variable), n.id);
  EXPECT_FALSE(game::PostList().find_achievement_by_id("backtoearth")->awarded_in_play);
  EXPECT_TRUE(game::PostList().find_achievement_by_id("3meteors")->awarded_in_play);
}

TEST(PostTable, LeaderboardsCoverTheirSectors) {
  // Most rows are chosen at the edge of a planet's range: 15 is still mars and 16 is jupiter, 35
  // is still jupiter and 36 is saturn. Sectors 0, 136 and -3 belong to no board, so the lookup
  // must give null.
  struct Case {
    double sector;
    const char* board;
  } cases[] = {{1, "mars"},    {15, "mars"},   {16, "jupiter"}, {35, "jupiter"},  {36, "saturn"},
               {65, "uranus"}, {66, "neptun"}, {90, "pluton"},  {105, "mercury"}, {120, "venus"},
               {135, "earth"}, {0, nullptr},   {136, nullptr},  {-3, nullptr}};
  for (const auto& c : cases) {
    const game::LeaderboardInfo* b = game::PostList().leaderboard_of_sector(c.sector);
    // The "(none)" text keeps a failed lookup from being dereferenced, so it shows up as an
    // ordinary mismatch.
    if (c.board)
      EXPECT_EQ(b ? b->id : "(none)", c.board) << c.sector;
    else
      EXPECT_EQ(b, nullptr) << c.sector;
  }
  EXPECT_EQ(game::PostList().leaderboards().size(), 9u);
}

TEST_F(AchievementsTest, PostsOncePerSaveFileAndAgainAfterAnErase) {
  const std::string id = game::PostList().achievement("achievementThreeMeteors");
  EXPECT_TRUE(game::PostGo(file, services, id, 100));
  EXPECT_FALSE(game::PostGo(file, services, id, 100));
  // A second SaveFile on the same directory knows only what is on disk, which shows that the mark
  // was saved and not just remembered.
  game::SaveFile after_restart(dir.path(), 6);
  EXPECT_FALSE(game::PostGo(after_restart, services, id, 100));
  ASSERT_EQ(services.posts.size(), 1u);
  EXPECT_EQ(services.posts[0].id, "3meteors");
  EXPECT_EQ(services.posts[0].percent, 100);

  game::Profile profile;
  game::GameState state;
  // Erasing the game data removes the marks too, so the same achievement can be posted once more.
  ASSERT_TRUE(game::erase_game_data(after_restart, profile, state));
  EXPECT_TRUE(game::PostGo(after_restart, services, id, 100));
  EXPECT_EQ(services.posts.size(), 2u);
}

TEST_F(AchievementsTest, NothingIsMarkedWhenThePlatformDoesNotTakeThePost) {
  services.available_ = false;
  // When the service is not available, PostGo returns before posting, so nothing is recorded. In
  // the refused case further down the call is made, but the mark is still not set.
  EXPECT_FALSE(game::PostGo(file, services, "mine50", 100));
  EXPECT_TRUE(services.posts.empty());
  EXPECT_FALSE(file.achievement_posted("mine50"));

  services.available_ = true;
  services.accept = false;
  EXPECT_FALSE(game::PostGo(file, services, "mine50", 100));
  EXPECT_FALSE(file.achievement_posted("mine50"));

  services.accept = true;  // the trigger fires again later
  EXPECT_TRUE(game::PostGo(file, services, "mine50", 100));
  EXPECT_TRUE(file.achievement_posted("mine50"));

  EXPECT_FALSE(game::PostGo(file, services, "", 100));  // an unknown variable's empty id
  EXPECT_EQ(services.posts.size(), 2u);                 // the refused post and the accepted one
}

TEST_F(AchievementsTest, ScorePushSumsThePlanetsBestScores) {
  // Twelve sectors of 20,000,000 add up to 240,000,000, and the board receives 240,000: the sum is
  // divided by 1000 before it is sent.
  for (int sector = 1; sector <= 12; ++sector) file.record_sector_result(sector, {0, 0, 20000000});
  // Sectors 16 and 20 both belong to jupiter, so their sum is 1500 + 1 = 1501. Cutting off the
  // fraction after the division would give 1.
  file.record_sector_result(16, {0, 0, 1500});
  file.record_sector_result(20, {0, 0, 1});
  game::Profile profile;

  // The profile holds the sector to play next, so the board is looked up for the one before it: 13
  // leads to 12 and mars, 17 to 16 and jupiter. A value of 1 leads to sector 0, which has no
  // board.
  profile.Set_Hero_Current_Level(13);  // sector 12 was just cleared
  EXPECT_TRUE(game::ScorePush(file, services, profile));
  profile.Set_Hero_Current_Level(17);
  EXPECT_TRUE(game::ScorePush(file, services, profile));
  profile.Set_Hero_Current_Level(1);  // nothing cleared yet
  EXPECT_FALSE(game::ScorePush(file, services, profile));
  services.available_ = false;
  profile.Set_Hero_Current_Level(13);
  EXPECT_FALSE(game::ScorePush(file, services, profile));

  // The two calls that returned false sent nothing.
  ASSERT_EQ(services.scores_posted.size(), 2u);
  EXPECT_EQ(services.scores_posted[0].board, "mars");
  EXPECT_EQ(services.scores_posted[0].best, 240000);
  EXPECT_EQ(services.scores_posted[1].board, "jupiter");
  EXPECT_EQ(services.scores_posted[1].best, 2);  // 1.501 ms rounds to 2
}

TEST_F(AchievementsTest, WorksWithTheLocalServices) {
  platform::LocalGameServices local(dir / platform::LocalGameServices::kFileName);
  // This failed try must leave no mark, or the post after signing in would be turned down as a
  // repeat.
  EXPECT_FALSE(game::PostGo(file, local, "alone", 100));  // nobody signed in
  local.sign_in();
  EXPECT_TRUE(game::PostGo(file, local, "alone", 100));
  ASSERT_EQ(local.achievements().size(), 1u);
  EXPECT_EQ(local.achievements()[0].id, "alone");
  // The local service keeps its records in a file of its own, and nothing under this word may turn
  // up in the save file.
  EXPECT_EQ(test::read_file(file.path()).find("services"), std::string::npos);
}

}  // namespace
