#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/entity.h"
#include "engine/harness.h"
#include "engine/runtime.h"
#include "game/frame/game_state.h"
#include "game/store/profile.h"

namespace game {

// Where the game finds its data and keeps the player's files, and what display it runs on.
struct GameConfig {
  std::filesystem::path data_dir;
  std::filesystem::path save_dir;
  int display_w = 0, display_h = 0;  // 0: the desktop rule (540 × 960)
  std::uint64_t seed = 1;
};

// The game: owns the game state and the profile and reaches the runtime. Every entity of
// the game reaches it through GameEntity::game().
class Game {
 public:
  Game(engine::Runtime& rt, GameConfig config);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game& of(engine::Runtime& rt) { return *static_cast<Game*>(rt.context()); }

  engine::Runtime& rt;
  GameConfig config;
  GameState state;
  Profile profile;

  // Loads pictures and fonts from the data directory. Returns an error text, empty when
  // everything the game needs was found.
  std::string load_content();
  // The game's part of the state dump: state, profile, sounds, posted achievements.
  void dump(nlohmann::json& out) const;
};

// Base of the game's kinds.
class GameEntity : public engine::Entity {
 public:
  Game& game() const { return Game::of(rt()); }
  GameState& state() const { return game().state; }
  Profile& profile() const { return game().profile; }
};

// Builds and runs the game from the command line. Returns the process exit code.
int run(const engine::Options& options);

}  // namespace game
