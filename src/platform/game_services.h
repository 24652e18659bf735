#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PostedAchievement {
  std::string id;
  double percent = 0;  // 100 means unlocked
};

struct BoardScore {
  std::string board;
  std::int64_t best = 0;
};

// The game-services platform as the game sees it: sign-in, achievements and leaderboards.
// Identifiers are the platform's own texts; the game keeps its table of them.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool signed_in() const = 0;
  // Asks for a sign-in and returns at once; the answer may come later (see poll()).
  virtual void sign_in() = 0;
  // Lets pending work finish; the game calls it once a frame.
  virtual void poll() {}
  // True when posts can be made: a player is signed in and the service is reachable.
  virtual bool available() const = 0;

  // Returns true when the platform took the post.
  virtual bool post_achievement(std::string_view id, double percent) = 0;
  virtual bool post_score(std::string_view board, std::int64_t score) = 0;

  // What the achievements and leaderboards views list.
  virtual std::vector<PostedAchievement> achievements() const = 0;
  virtual std::vector<BoardScore> scores() const = 0;
  virtual std::optional<std::int64_t> best_score(std::string_view board) const = 0;

  // Set when the services' own record could not be read and was kept aside: the file it
  // was kept as, returned once so the player is told once. Services without a record of
  // their own have nothing to tell.
  virtual std::optional<std::filesystem::path> take_damage_notice() { return std::nullopt; }
};

}  // namespace platform
