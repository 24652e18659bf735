#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/game_services.h"

namespace platform {

// The desktop stand-in for a phone's game services. It keeps its records in its own JSON
// file (services.json beside the save file), rewritten atomically after every change:
//
//   {"achievements": [{"id": "3meteors", "percent": 100}],
//    "leaderboards": [{"board": "mars", "best": 240000}]}
//
// An achievement keeps the highest percentage posted; a board keeps its best score.
class LocalGameServices final : public GameServices {
 public:
  static constexpr const char* kFileName = "services.json";
  // A file larger than this is not read (nor replaced).
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  enum class SignIn {
    kAtOnce,    // sign_in() signs the player in before it returns
    kNextPoll,  // like a real service: the sign-in completes on the next poll()
  };

  explicit LocalGameServices(std::filesystem::path file, SignIn mode = SignIn::kAtOnce);

  bool signed_in() const override { return signed_in_; }
  void sign_in() override;
  void poll() override;
  bool available() const override { return signed_in_ && online_; }

  // Refuses identifiers outside [A-Za-z0-9_.-] (at most 64 characters), percentages that
  // are not numbers, and anything while unavailable.
  bool post_achievement(std::string_view id, double percent) override;
  bool post_score(std::string_view board, std::int64_t score) override;

  std::vector<PostedAchievement> achievements() const override { return achievements_; }
  std::vector<BoardScore> scores() const override { return scores_; }
  std::optional<std::int64_t> best_score(std::string_view board) const override;

  // Stand-ins for a lost connection and a player who signs out.
  void set_online(bool online) { online_ = online; }
  void sign_out() { signed_in_ = sign_in_pending_ = false; }

  const std::filesystem::path& file() const { return file_; }
  // Set when the file could not be parsed and was kept aside; returned once.
  std::optional<std::filesystem::path> take_damage_notice() override;

  static bool valid_id(std::string_view id);

 private:
  void load();
  bool save() const;

  std::filesystem::path file_;
  SignIn mode_;
  bool signed_in_ = false;
  bool sign_in_pending_ = false;
  bool online_ = true;
  bool blocked_ = false;  // an unreadable file that could not be kept aside
  std::vector<PostedAchievement> achievements_;
  std::vector<BoardScore> scores_;
  std::optional<std::filesystem::path> damage_notice_;
};

}  // namespace platform
