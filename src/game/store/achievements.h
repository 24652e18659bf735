#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/store/profile.h"
#include "game/store/save_file.h"
#include "platform/game_services.h"

namespace game {

struct AchievementInfo {
  std::string variable;         // the game's own name, e.g. "achievementThreeMeteors"
  std::string id;               // the platform identifier, e.g. "3meteors"
  std::string title;            // shown in the achievements view
  std::string description;      // how to earn it
  bool awarded_in_play = true;  // false for the few no rule of the game awards
  // What the player reads, through the text table: the keys of the title and description,
  // and what fills their "@" (a count) or "$" (a planet's name, kept as written).
  std::string title_key;
  std::string description_key;
  std::string fill;
};

struct LeaderboardInfo {
  std::string variable;  // e.g. "leaderboardMars"
  std::string id;        // e.g. "mars"
  std::string title;
  int first_sector = 0;  // the sectors whose best scores are summed
  int last_sector = 0;
  std::string planet;  // the planet's name as the player reads it ("Neptune")
};

// Counts at which the ladder achievements are awarded.
inline constexpr std::array<int, 12> kBringItOnCounts = {50,   100,  250,  500,  750,  1000,
                                                         1500, 2000, 2500, 3000, 3500, 5000};
inline constexpr std::array<int, 5> kCuteButDangerousCounts = {50, 100, 250, 500, 1000};
inline constexpr std::array<int, 5> kThisThingExplodesCounts = {50, 100, 250, 500, 1000};

// The identifier table of this build, with the catalogue the views list.
class PostTable {
 public:
  PostTable();
  const std::vector<AchievementInfo>& achievements() const { return achievements_; }
  const std::vector<LeaderboardInfo>& leaderboards() const { return leaderboards_; }
  // The platform identifier of an achievement variable; empty when the name is unknown.
  std::string achievement(std::string_view variable) const;
  const AchievementInfo* find_achievement_by_id(std::string_view id) const;
  // The leaderboard whose sector range holds `sector`, or null.
  const LeaderboardInfo* leaderboard_of_sector(double sector) const;

 private:
  std::vector<AchievementInfo> achievements_;
  std::vector<LeaderboardInfo> leaderboards_;
};

// The identifier table; every trigger calls it right before PostGo:
//   PostGo(save, services, PostList().achievement("achievementThreeMeteors"), 100);
const PostTable& PostList();

// Posts an achievement once per save file: only when section Achi has no mark for it and
// the platform is available, and marks it once the platform took it. Returns true when it
// was posted now. An empty identifier posts nothing.
bool PostGo(SaveFile& save, platform::GameServices& services, std::string_view id, double percent);

// Posts the planet leaderboard score of the sector just cleared (the current sector minus
// one): the sum of the best scores of the planet's sectors, in whole milliseconds. Returns
// true when a score was posted.
bool ScorePush(SaveFile& save, platform::GameServices& services, const Profile& profile);

}  // namespace game
