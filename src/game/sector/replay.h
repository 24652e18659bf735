#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/kinds.h"
#include "game/frame/frame_kinds.h"
#include "game/sector/record_check.h"
#include "game/store/game_state.h"
#include "game/store/profile.h"

namespace game {

class Game;
class SaveFile;

namespace kind {
inline constexpr char o_level_clr_replay[] = "o_level_clr_replay";
}  // namespace kind

// A recorded flight through a sector: everything the player did from the sector screen's
// first frame to the exit, and what the flight needs to go the same way again.
// A stored run is at most this large, and finishes within the longest clock a sector may
// have (ten hours of frames).
inline constexpr std::uintmax_t kMaxReplayBytes = 1u << 20;
inline constexpr std::int64_t kMaxReplayFrames =
    static_cast<std::int64_t>(record_limits::kTime) * 60;

struct Replay {
  int sector = 0;
  std::uint64_t level_hash = 0;  // of the level record flown
  std::string random_state;      // the game's random source as the sector was built
  double magnet_stock = 0, speed_stock = 0;
  int stars = 0;
  std::int64_t finish_frame = 0;  // frames from the first frame to the exit
  std::vector<engine::ScriptedEvent> events;

  // Better: more stars, then fewer frames.
  bool beats(const Replay& other) const;
};

// FNV-1a of a level record: a changed level file makes an old replay invalid.
std::uint64_t level_hash(std::string_view record);

// save_dir/replays/NNN.txt: an input script with the replay's facts in its header comments.
std::filesystem::path replay_file(const std::filesystem::path& save_dir, int sector);
std::string format_replay(const Replay& r);
// nullopt (and why) for a file that is not a whole replay.
std::optional<Replay> parse_replay(const std::string& text, std::string* error);

// Keeps the best run of every sector and plays it back on request.
//
// Recording: each fresh build of a regular sector (not a continue, a bonus sector or an
// editor test) records the input of the sector screen; a clear that beats the stored run
// replaces it. Playing back: the profile, the game state and the save file are set aside,
// the sector is built with the recorded random state and boosts, and the recorded input
// is fed frame by frame; any touch or key of the player ends it. Nothing the replay does
// reaches the save file, the achievements or the leaderboards.
class ReplayDirector {
 public:
  explicit ReplayDirector(Game& g);
  ~ReplayDirector();

  void screen_entered(int id);
  void input_applied(const engine::InputEvent& e);
  void frame_start();
  // The hero reached the exit. True when a replay is playing: the cleared screen must do
  // nothing then.
  bool sector_cleared();

  // Why the stored run of a sector cannot be watched; empty when it can.
  std::string check(int sector) const;
  // Starts watching the stored run of a sector; false (with a notice) when it cannot.
  bool watch(int sector);

  bool playing() const { return playing_; }
  bool recording() const { return recording_; }
  // Of the last replay watched to its end: whether it reached the exit on the recorded
  // frame with the recorded stars.
  std::optional<bool> last_verified() const { return verified_; }
  std::int64_t frames_since_start() const;
  // The sector the last clear was in (the profile has moved on to the next one by then).
  int last_cleared() const { return last_cleared_; }
  // How many times a stored run was read from its file.
  std::size_t files_read() const { return files_read_; }

 private:
  void finish();
  int current_stars() const;

  Game& g_;
  int entered_sector_ = 0;
  int last_cleared_ = 0;
  bool recording_ = false;
  Replay rec_;
  bool playing_ = false;
  bool started_ = false;
  Replay play_;
  std::size_t next_ = 0;
  std::int64_t enter_frame_ = 0;
  bool first_frame_pending_ = false;
  std::int64_t leave_at_ = -1;
  std::optional<bool> verified_;
  mutable std::size_t files_read_ = 0;
  // What is set aside while a replay plays.
  std::unique_ptr<SaveFile> real_save_;
  Profile real_profile_;
  GameState real_state_;
};

void register_replay_kinds(engine::KindRegistry& kinds);

}  // namespace game
