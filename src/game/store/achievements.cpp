/*
 * Builds one fixed table of achievements and leaderboards and posts to the platform's game
 * services from it. A trigger looks up an identifier through PostList and hands it to PostGo,
 * which consults the save file, posts, and records the mark. ScorePush starts from the profile
 * instead: the sector just cleared picks a planet's leaderboard, and the save file supplies the
 * sum to send. The planet list feeds both halves of the table.
 */
#include "game/store/achievements.h"

#include <cmath>

namespace game {

namespace {

struct Planet {
  const char* name;     // as the game's variables spell it
  const char* id;       // identifier of its leaderboard
  const char* display;  // as the player reads it
  int first, last;
};

// The ranges are inclusive and follow one another without gap or overlap, so a whole sector from 1
// to 135 belongs to exactly one planet. The order matters too: the constructor pairs the first six
// rows with its unlock titles by position.
constexpr Planet kPlanets[] = {
    {"Mars", "mars", "Mars", 1, 15},
    {"Jupiter", "jupiter", "Jupiter", 16, 35},
    {"Saturn", "saturn", "Saturn", 36, 50},
    {"Uranus", "uranus", "Uranus", 51, 65},
    {"Neptun", "neptun", "Neptune", 66, 80},
    {"Pluton", "pluton", "Pluto", 81, 90},
    {"Mercury", "mercury", "Mercury", 91, 105},
    {"Venus", "venus", "Venus", 106, 120},
    {"Earth", "earth", "Earth", 121, 135},
};

}  // namespace

PostTable::PostTable() {
  auto add = [this](std::string variable, std::string id, std::string title,
                    std::string description, bool in_play = true) {
    achievements_.push_back({std::move(variable),
                             std::move(id),
                             std::move(title),
                             std::move(description),
                             in_play,
                             {},
                             {},
                             {}});
  };
  // The keys of the texts the player reads for the achievement added last.
  auto shown = [this](std::string title_key, std::string description_key, std::string fill = {}) {
    // Writes to the last element, so shown has to follow its own add directly; another add in
    // between would put the keys on the wrong achievement.
    AchievementInfo& a = achievements_.back();
    a.title_key = std::move(title_key);
    a.description_key = std::move(description_key);
    a.fill = std::move(fill);
  };

  add("achievementSoAlone", "alone", "Lone Flight",
      "Climb clear of the opening scene on your own.");
  shown("_ACH_ALONE", "_ACH_ALONE_D");
  const char* unlock_titles[] = {"Red Horizon",  "Storm Giant",      "Ring Road",
                                 "Tilted World", "Deep Blue Yonder", "The Far Rim"};
  const char* unlock_keys[] = {"_ACH_MARS",   "_ACH_JUPITER", "_ACH_SATURN",
                               "_ACH_URANUS", "_ACH_NEPTUNE", "_ACH_PLUTO"};
  for (int i = 0; i < 6; ++i) {
    // With i = 4 the variable becomes achievementNeptunUnlocked and the identifier neptununlocked,
    // while the description and the fill use the displayed spelling, Neptune.
    const Planet& p = kPlanets[i];
    std::string name = p.name;
    std::string lower = p.id;
    add("achievement" + name + "Unlocked", lower + "unlocked", unlock_titles[i],
        std::string("Gather enough stars to open the way to ") + p.display + ".");
    shown(unlock_keys[i], "_ACH_UNLOCK_D", p.display);
  }
  add("achievementVaghPatlh", "klingon1", "Warrior's Tongue",
      "Clear six sectors with the game set to Klingon.");
  shown("_ACH_KLINGON", "_ACH_KLINGON_D");
  add("achievementUndyingVoo", "undying", "Unbroken Run",
      "Clear ten sectors in a row without losing your ship.");
  shown("_ACH_UNDYING", "_ACH_UNDYING_D");
  for (int n : kBringItOnCounts) {
    std::string count = std::to_string(n);
    // The rungs of a ladder share their two text keys; the count passed as fill tells them apart
    // for the player.
    add("achievementBringItOn" + count, "bringiton" + count, "Back for More " + count,
        "Take off again after " + count + " lost ships.");
    shown("_ACH_BRINGITON", "_ACH_BRINGITON_D", count);
  }
  for (int n : kCuteButDangerousCounts) {
    std::string count = std::to_string(n);
    add("achievementCuteButDangerous" + count, "slime" + count, "Sticky Situation " + count,
        "Bump into the giant slime " + count + " times.");
    shown("_ACH_SLIME", "_ACH_SLIME_D", count);
  }
  for (int n : kThisThingExplodesCounts) {
    std::string count = std::to_string(n);
    add("achievementThisThingExplodes" + count, "mine" + count, "Demolition Crew " + count,
        "Set off " + count + " mine blasts.");
    shown("_ACH_MINE", "_ACH_MINE_D", count);
  }
  add("achievementReversePlease", "reverse", "Rewind", "Spin the menu globe backwards.");
  shown("_ACH_REVERSE", "_ACH_REVERSE_D");
  add("achievementSatelliteRollOver", "satelliteroll", "Station Keeping",
      "Give the space station on the main menu a nudge.");
  shown("_ACH_SATELLITE", "_ACH_SATELLITE_D");
  add("achievementThreeMeteors", "3meteors", "Rock Pile",
      "Push three meteors together on the main menu.");
  shown("_ACH_METEORS", "_ACH_METEORS_D");
  add("achievementMercuryUnlocked", "mercuryunlocked", "Close to the Sun",
      "Open the way to Mercury.", false);
  shown("_ACH_MERCURY", "_ACH_OPEN_D", "Mercury");
  add("achievementVenusUnlocked", "venusunlocked", "Behind the Clouds", "Open the way to Venus.",
      false);
  shown("_ACH_VENUS", "_ACH_OPEN_D", "Venus");
  add("achievementBackToEarth", "backtoearth", "Homecoming", "Fly all the way back to Earth.",
      false);
  shown("_ACH_EARTH", "_ACH_EARTH_D");
  for (const char* name :
       {"Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluton", "Mercury", "Venus"}) {
    const Planet* p = nullptr;
    // The names above must be spelled as in kPlanets: p is dereferenced right after the search,
    // and a name with no match would leave it null. The string_view makes this compare characters,
    // not addresses.
    for (const Planet& q : kPlanets)
      if (std::string_view(q.name) == name) p = &q;
    std::string lower = p->id;
    add(std::string("achievementGolden") + name, "gold" + lower,
        std::string(p->display) + " in Gold",
        std::string("Earn the gold medal in every sector of ") + p->display + ".", false);
    shown("_ACH_GOLD", "_ACH_GOLD_D", p->display);
  }

  for (const Planet& p : kPlanets) {
    leaderboards_.push_back({std::string("leaderboard") + p.name, p.id,
                             std::string(p.display) + " - total time left", p.first, p.last,
                             p.display});
  }
}

std::string PostTable::achievement(std::string_view variable) const {
  for (const auto& a : achievements_)
    if (a.variable == variable) return a.id;
  return {};
}

const AchievementInfo* PostTable::find_achievement_by_id(std::string_view id) const {
  for (const auto& a : achievements_)
    if (a.id == id) return &a;
  return nullptr;
}

const LeaderboardInfo* PostTable::leaderboard_of_sector(double sector) const {
  // Both ends count, so 15 is Mars and 16 is Jupiter. A value between two ranges, such as 15.5,
  // finds no board.
  for (const auto& b : leaderboards_)
    if (sector >= b.first_sector && sector <= b.last_sector) return &b;
  return nullptr;
}

const PostTable& PostList() {
  // Built on the first call and kept for the rest of the run, so the pointers its lookups return
  // stay valid.
  static const PostTable table;
  return table;
}

bool PostGo(SaveFile& save, platform::GameServices& services, std::string_view id, double percent) {
  // The mark is written after the platform has accepted, so a refused post leaves none and a later
  // trigger can try again.
  if (id.empty() || save.achievement_posted(id) || !services.available()) return false;
  if (!services.post_achievement(id, percent)) return false;
  save.mark_achievement_posted(id);
  return true;
}

bool ScorePush(SaveFile& save, platform::GameServices& services, const Profile& profile) {
  // Current sector 16 means sector 15 was cleared, which selects Mars. Current sector 1 gives 0,
  // which no range holds, and nothing is posted.
  const LeaderboardInfo* board =
      PostList().leaderboard_of_sector(profile.Get_Hero_Current_Level() - 1);
  if (!board || !services.available()) return false;
  double sum = save.score_sum(board->first_sector, board->last_sector);
  // Rounds to the nearest whole number, halves away from zero: a sum of 1234567 becomes 1235.
  auto score = static_cast<std::int64_t>(std::llround(sum / 1000));
  return services.post_score(board->id, score);
}

}  // namespace game
