#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "game/map/tap_node.h"

namespace game {

// The best stars and medal of every sector, read from the save file when the map is built
// (o_gez0). Sectors 1 to 119; anything absent reads 0.
class ResultsCache : public GameEntity {
 public:
  static constexpr int kSectors = 119;
  void on_create() override;
  double stars(double sector) const;
  double medal(double sector) const;

 private:
  std::array<double, kSectors + 1> stars_{};
  std::array<double, kSectors + 1> medals_{};
};

// A sector node o_gezegen: 0 locked, 1 open, 2 perfect; the state is its picture frame.
class SectorNode : public TapNode {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  // A tap on a locked node only plays the refusal, so the keyboard passes over it.
  bool focusable() const override { return ready && node_look != 0 && usable(); }

  double b = 0;
  // The node's look and state: 0 closed, 1 open, 2 cleared with every star (its frame).
  int node_look = 0;
  double yi = 0, pl = 0;
  bool ready = false;  // the state has been computed
  int arrow_frames = 0;

 protected:
  void tapped(bool still) override;
};

// A path marker o_map_noktalar: at its node, pointing at the next one.
class PathMarker : public GameEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  double b = 0;
};

// The state a sector node shows, before the planet lock.
int node_state(double sector, double last_reached, double stars, double medal);
// Starts a sector from the map: the current sector, a clean sector-run state, no menu music.
void start_sector_from_map(Game& g, double sector);

void register_sector_node_kinds(engine::KindRegistry& kinds);

}  // namespace game
