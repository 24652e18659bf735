#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/kinds.h"
#include "game/game.h"
#include "game/sector/level_table.h"
#include "game/sector/objects/paths.h"
#include "game/ui/armed_button.h"

namespace game {

// What every sector is built from: the level table and the movement paths, loaded once
// when the sector screen is registered.
struct SectorContent {
  explicit SectorContent(const std::filesystem::path& data_dir);
  LevelTable levels;
  PathSet paths;
  // Path files that were missing or unusable (their followers hold still); also written to
  // stderr when loaded.
  std::vector<std::string> problems;
  // Level records whose problems were already told this run, by a hash of where they came
  // from and what they held.
  std::set<std::size_t> reported_sources;
};

// Base of the sector screen's kinds: they reach the level table and the paths.
class Hero;

class SectorEntity : public GameEntity {
 public:
  SectorContent* content = nullptr;

  // What this entity does when the hero touches it: a station catches the rocket, an arrow
  // turns it, a rock wrecks it, a star is picked up ... Each kind answers in its own file;
  // the hero only passes its contacts on. Nothing by default.
  virtual void touched_by(Hero& hero) {}

 protected:
  // For one-shot animations: true in the frame whose animation step brings the picture to
  // its last frame, so that the entity goes with that frame instead of on the wrap after it.
  bool reaches_last_frame() const {
    int n = frame_count();
    return n > 0 && image_index + image_speed >= n - 1 - 1e-9;
  }
};

// Base of the sector screen's buttons.
class SectorButton : public ArmedButton {
 public:
  SectorContent* content = nullptr;
};

// Registers kind T under `name`, handing every new entity the sector content.
template <class T>
void add_sector_kind(engine::KindRegistry& kinds, std::string name, std::string parent,
                     const std::shared_ptr<SectorContent>& content) {
  kinds.add(std::move(name), std::move(parent), [content] {
    auto e = std::make_unique<T>();
    e->content = content.get();
    return e;
  });
}

}  // namespace game
