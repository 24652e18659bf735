#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "game/game.h"
#include "game/sector/hero.h"
#include "game/sector/level_record.h"
#include "game/store/temp_dir.h"

namespace test {

// A game in a fresh save directory with the sector screen registered, driven frame by
// frame without a window. Pictures are not loaded, so every body has its fallback size.
class SectorRun {
 public:
  SectorRun();
  // With a runtime of its own configuration (a manual clock, say).
  explicit SectorRun(const engine::RuntimeConfig& config);

  // Builds the sector screen from a level record given as the snapshot (so no level file is
  // needed); the snapshot is consumed by the build as in play.
  void build(const std::string& record);
  // Builds a sector of the level table.
  void build_sector(int sector);

  void step(int frames = 1);
  void down(double sx = 270, double sy = 700);
  void up();
  // Holds the touch for `frames` frames, then releases it.
  void hold(int frames, double sx = 270, double sy = 700);

  game::Hero* hero() { return game::find_hero(rt); }
  template <class T = engine::Entity>
  T* first(const std::string& kind) {
    return dynamic_cast<T*>(rt.first(kind));
  }

  TempDir dir;
  engine::Runtime rt;
  std::unique_ptr<game::Game> g;
};

// One object record with the fields that matter in tests; the rest are 0.
std::string object(const std::string& kind, double x, double y, double time = 30,
                   const std::string& path = "", double path_hiz = 2, double rotasyon_hiz = 2,
                   double rotation = 0, double frame = 0);
std::string join(const std::vector<std::string>& records);

}  // namespace test
