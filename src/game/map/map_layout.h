#pragma once

#include <span>
#include <vector>

#include "engine/runtime.h"
#include "engine/types.h"

namespace game::map {

// The galaxy map's field: sector 1 near the bottom, the way leading upward through the
// planets to the nebula; the sectors beyond the game's limit wait above the nebula.
inline constexpr double kFieldWidth = 540;
inline constexpr double kFieldHeight = 11758;
// Presses in the top band of the view belong to the HUD, never to a node.
inline constexpr double kHudBand = 85;
// The view's top edge never goes below this (the field's lowest part is empty space).
inline constexpr double kLowestViewTop = 8750;
// The view is placed with its top this far above the current sector's node.
inline constexpr double kViewAboveCurrent = 480;
inline constexpr int kFirstNode = 1;
inline constexpr int kLastNode = 90;
inline constexpr int kDecorationPaths = 30;
inline constexpr int kFlyingDecorations = 50;

// Where the node of a sector (1 to 90) stands.
engine::Vec2 node_position(int sector);

struct PlanetPlace {
  const char* kind;
  double x, y;
};
// The six planets, each between the groups of sectors named after it and the next.
std::span<const PlanetPlace> planet_places();

// One bonus node of the layout: its bonus sector, countdown in seconds, the last sector
// that opens it, its picture and its place beside the node of that sector.
struct BonusPlace {
  int b;
  double sure;
  double la;
  const char* picture;
  double x, y;
};
std::span<const BonusPlace> bonus_places();

engine::Vec2 nebula_position();

// Slow animated planets drifting in the regions (pure decoration).
std::span<const engine::Vec2> small_planet_places();

// The 30 decoration paths, as waypoints relative to where a decoration starts.
const std::vector<std::vector<engine::Vec2>>& decoration_paths();

// Every entity of the map in creation order (the nodes of 1 to 90 with the bonus nodes of
// 262 to 264 after them, then the planets, the nebula and the HUD).
std::vector<engine::Placement> map_placements();

}  // namespace game::map
