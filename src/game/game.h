#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/entity.h"
#include "engine/harness.h"
#include "engine/runtime.h"
#include "game/sound/sound.h"
#include "game/store/game_state.h"
#include "game/store/profile.h"
#include "game/store/save_file.h"
#include "game/text/text_table.h"
#include "platform/adverts.h"
#include "platform/game_services.h"
#include "platform/social_network.h"

namespace game {

// Where the game finds its data and keeps the player's files, and what display it runs on.
struct GameConfig {
  std::filesystem::path data_dir;
  std::filesystem::path save_dir;
  int display_w = 0, display_h = 0;  // 0: the desktop rule (540 × 960)
  std::uint64_t seed = 1;
  // The language of a save file that has none yet; a window takes the desktop's, headless
  // runs stay in English so that scripts and screenshots repeat.
  int first_run_language = 0;
};

// The game: owns the game state, the profile, the save file and the game services, and
// reaches the runtime. Every entity of the game reaches it through GameEntity::game().
class ReplayDirector;

class Game {
 public:
  // Uses the local game-services stand-in beside the save file unless `services` is given.
  Game(engine::Runtime& rt, GameConfig config,
       std::unique_ptr<platform::GameServices> services = nullptr);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game& of(engine::Runtime& rt) { return *static_cast<Game*>(rt.context()); }

  engine::Runtime& rt;
  GameConfig config;
  GameState state;
  Profile profile;
  SaveFile save;
  std::unique_ptr<platform::GameServices> services;
  // The advertising service (the local house-advert stand-in unless a test gives another).
  std::unique_ptr<platform::Adverts> adverts;
  // The social-network service behind the settings screen's log-in button (the local
  // stand-in beside the save file unless a test gives another).
  std::unique_ptr<platform::SocialNetwork> social;
  TextTable text;
  Sound sound;
  // Best runs: recorded in every regular sector, played back on request.
  std::unique_ptr<ReplayDirector> replays;

  // Reads the profile from the save file (and switches the text table to its language).
  void read_profile();
  // Writes the profile to the save file; false if the write did not go through.
  bool write_profile();
  // Posts an achievement, named by the game's own variable, at 100 % once per save file.
  // True when it was posted now.
  bool post_achievement(std::string_view variable);

  struct Posted {
    std::int64_t frame;
    std::string id;
  };
  // Achievements posted in this run, for the state dump.
  const std::vector<Posted>& posted() const { return posted_; }

  // Dresses the hero in the profile's ship skin ; set by the sector code.
  std::function<void(Game&)> dress_hero;
  // Leaves the bonus sector being played, recording its countdown, and goes to the map; set
  // by the sector code, called by the back routes.
  std::function<void(Game&)> leave_bonus_sector;

  // Loads pictures, fonts, sounds and translations. Returns what was missing (one line
  // each), empty when everything the game needs was found.
  std::string load_content();
  // The game's part of the state dump: state, profile, sounds, posted achievements.
  void dump(nlohmann::json& out) const;

 private:
  // Once a frame: lets the services finish their work and tells the player about a save
  // file that could not be read or written.
  void frame_start();
  std::vector<Posted> posted_;
};

// Base of the game's kinds.
class GameEntity : public engine::Entity {
 public:
  Game& game() const { return Game::of(rt()); }
  GameState& state() const { return game().state; }
  Profile& profile() const { return game().profile; }
};

// The exit code of a start refused because another copy of the game holds the save folder.
inline constexpr int kExitAlreadyRunning = 3;

// Builds and runs the game from the command line. Returns the process exit code.
int run(const engine::Options& options);

}  // namespace game
