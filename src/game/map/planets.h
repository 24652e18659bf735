#pragma once

#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/game.h"

namespace game {

// One of the six planets of the map: it opens when the star total reaches its threshold.
struct PlanetInfo {
  const char* kind;
  double threshold;
  const char* closed_picture;
  const char* opened_picture;
  const char* back_picture;  // drawn behind it, or nullptr
  double fps;                // its animation, frames per second
  const char* achievement;   // the game's variable for the achievement it posts
  double GameState::*run_flag;
};
std::span<const PlanetInfo> planet_table();
const PlanetInfo* find_planet(std::string_view kind);

// Recomputes the star total toplamstar from the best stars in the save file.
void recount_star_total(Game& g);
// Whether a planet is open by the star total (0 Mars ... 5 Pluto).
bool planet_open(const Game& g, int index);
// The planet lock: node 16 stays locked while Mars is closed, node 36 while Jupiter is.
// A player whose last and current sector is the locked one gets the sector before it as
// the current sector (in memory; the next profile write stores it).
double apply_planet_lock(Game& g, double sector, double state);

// A planet entity: its closed or opened picture, and the progress counter while closed.
class Planet : public GameEntity {
 public:
  void on_create() override;
  // Opens it when the star total allows and posts its achievement once a run.
  void evaluate();
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  bool opened = false;

 private:
  const PlanetInfo* info_ = nullptr;
};

void register_planet_kinds(engine::KindRegistry& kinds);

}  // namespace game
