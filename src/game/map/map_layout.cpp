/*
 * Computes where things on the galaxy map stand, from the winding row of sector nodes to the
 * planets, bonus nodes and decoration paths. node_position is the base: the first four planets
 * take their height from nodes, and most bonus nodes stand beside the node that opens them. The
 * tables are built on first use and kept, so the spans handed out stay valid. map_placements
 * gathers the positions into one list, whose order matters because setup in map_screen.cpp numbers
 * the nodes one after another.
 */
#include "game/map/map_layout.h"

#include <array>
#include <cmath>
#include <numbers>

#include "game/map/map_kinds.h"

namespace game::map {

namespace {

// The visible way: 108 units between sectors, a wider gap where a planet stands.
constexpr double kFirstNodeY = 9560;
constexpr double kNodeStep = 108;
constexpr double kPlanetGap = 440;
// Sectors after which a planet widens the gap; planet_places uses the same 15, 35 and 50, so they
// must change together.
constexpr int kGroupEnds[] = {15, 35, 50};
constexpr int kLastVisible = 65;

double winding_x(int sector) {
  // Swings between 105 and 435, starting at 270 for sector 1; a full wave takes about 12.6
  // sectors.
  return 270 + 165 * std::sin((sector - 1) * 0.5);
}

const std::array<BonusPlace, 11>& bonus_table() {
  static const std::array<BonusPlace, 11> table = [] {
    std::array<BonusPlace, 11> t{{
        {254, 300, 7, "s_ay", 0, 0},
        {255, 480, 12, kind::o_bonus, 0, 0},
        {256, 600, 24, "s_bonus_2", 0, 0},
        {257, 720, 29, "s_bonus_2", 0, 0},
        {258, 900, 37, "s_bonus_3", 0, 0},
        {259, 1080, 49, "s_bonus_3", 0, 0},
        {260, 1080, 57, "s_bonus_4", 0, 0},
        {261, 1080, 62, "s_bonus_4", 0, 0},
        {262, 1080, 49, "s_bonus_5", 0, 0},
        {263, 1080, 49, "s_bonus_5", 0, 0},
        {264, 1080, 49, kind::o_bonus, 0, 0},
    }};
    for (BonusPlace& p : t) {
      if (p.b >= 262) {
        // No level record exists for these: they wait above the nebula with the sectors
        // beyond the limit.
        p.x = 120 + (p.b - 262) * 150;
        p.y = 330;
        continue;
      }
      // Sector 12 has an x of about 154, left of the middle, so bonus 255 goes to about 369, with
      // y at 8372 - 12 = 8360.
      engine::Vec2 n = node_position(static_cast<int>(p.la));
      // Across the way from the node that opens it, inside the field.
      p.x = n.x > 270 ? std::max(78.0, n.x - 215) : std::min(462.0, n.x + 215);
      p.y = n.y - 12;
    }
    return t;
  }();
  return table;
}

}  // namespace

engine::Vec2 node_position(int sector) {
  if (sector <= kLastVisible) {
    // Upward means smaller y: sector 15 is at 8048, while 16 loses 15 * 108 and one gap of 440 and
    // lands at 7500.
    double y = kFirstNodeY - (sector - 1) * kNodeStep;
    for (int end : kGroupEnds)
      if (sector > end) y -= kPlanetGap;
    return {winding_x(sector), y};
  }
  // Beyond the limit: a tight spiral above the nebula, never in view.
  int k = sector - kLastVisible - 1;
  // Rows of five, 90 apart: 66 is at (70, 520) and 90 at (470, 160), above the 560 that limit_view
  // keeps as the highest view top.
  return {70.0 + (k % 5) * 100.0, 520.0 - (k / 5) * 90.0};
}

std::span<const PlanetPlace> planet_places() {
  static const std::array<PlanetPlace, 6> places = [] {
    auto between = [](int below, double x) {
      engine::Vec2 a = node_position(below), b = node_position(below + 1);
      // The height is midway between the two nodes: 8048 and 7500 put o_mars at 7774. The kind
      // stays null until it is filled in below.
      return PlanetPlace{nullptr, x, (a.y + b.y) / 2};
    };
    std::array<PlanetPlace, 6> p{};
    p[0] = between(15, 270);
    p[0].kind = kind::o_mars;
    p[1] = between(35, 270);
    p[1].kind = kind::o_jupiters;
    p[2] = between(50, 270);
    p[2].kind = kind::o_saturn;
    p[3] = {kind::o_uranus, 270, node_position(65).y - 290};
    p[4] = {kind::o_neptun, 270, 250};
    p[5] = {kind::o_pluton, 270, 60};
    return p;
  }();
  return places;
}

std::span<const BonusPlace> bonus_places() {
  return bonus_table();
}

engine::Vec2 nebula_position() {
  return {270, 660};
}

std::span<const engine::Vec2> small_planet_places() {
  static const std::array<engine::Vec2, 5> places{{
      {460, 8820},
      {80, 6420},
      {470, 4700},
      {70, 3060},
      {455, 1900},
  }};
  return places;
}

const std::vector<std::vector<engine::Vec2>>& decoration_paths() {
  // Thirty loops and drifts of our own: ellipses, figure eights and lazy zigzags, each
  // ending a little away from where it began so the decorations wander over the field.
  static const std::vector<std::vector<engine::Vec2>> paths = [] {
    std::vector<std::vector<engine::Vec2>> out;
    for (int i = 0; i < kDecorationPaths; ++i) {
      std::vector<engine::Vec2> path;
      double rx = 60 + (i * 37) % 180;
      double ry = 50 + (i * 53) % 220;
      double drift_x = ((i * 29) % 61) - 30;
      double drift_y = ((i * 17) % 81) - 40;
      int shape = i % 3;
      int steps = 24;
      double turn = (i % 2 == 0) ? 1 : -1;
      // This gives 25 points, the first at (0, 0) for each shape; the ellipse subtracts 1 from its
      // cosine for that reason.
      for (int s = 0; s <= steps; ++s) {
        double t = 2 * std::numbers::pi * s / steps;
        double fx = 0, fy = 0;
        if (shape == 0) {
          fx = rx * (std::cos(t) - 1);
          fy = ry * std::sin(t) * turn;
        } else if (shape == 1) {
          fx = rx * std::sin(t);
          fy = ry * std::sin(2 * t) / 2 * turn;
        } else {
          fx = rx * std::sin(3 * t) / 2;
          fy = ry * (t / (2 * std::numbers::pi)) * turn - ry * std::sin(t) / 3;
        }
        // The drift grows from nothing to its full amount, so it adds no jump. Path 2, a zigzag,
        // ends at (28, 150).
        double k = static_cast<double>(s) / steps;
        path.push_back({fx + drift_x * k, fy + drift_y * k});
      }
      out.push_back(std::move(path));
    }
    return out;
  }();
  return paths;
}

std::vector<engine::Placement> map_placements() {
  std::vector<engine::Placement> p;
  p.push_back({kind::o_scroll, 0, 0});
  p.push_back({kind::o_gez0, 0, 0});
  p.push_back({kind::o_map_field, 0, 0});
  for (engine::Vec2 at : small_planet_places()) p.push_back({kind::o_gezegen1_9, at.x, at.y});
  // The placements carry no sector number; setup hands out 1, 2, 3 and so on as it meets the
  // nodes, so this loop must stay ascending.
  for (int s = kFirstNode; s <= kLastNode; ++s) {
    engine::Vec2 at = node_position(s);
    p.push_back({kind::o_gezegen, at.x, at.y});
  }
  for (const BonusPlace& b : bonus_places()) p.push_back({kind::o_bonus, b.x, b.y});
  for (const PlanetPlace& pl : planet_places()) p.push_back({pl.kind, pl.x, pl.y});
  engine::Vec2 neb = nebula_position();
  p.push_back({kind::o_bulutsu, neb.x, neb.y});
  // The HUD, on the screen overlay.
  p.push_back({kind::o_hud_background, 0, 0});
  p.push_back({kind::o_geri, 44, 44});
  p.push_back({kind::o_map_hud_2, 270, 42});
  p.push_back({kind::o_hud_yildizlar, 420, 44});
  p.push_back({kind::o_map_hud_garage, 270, 884});
  p.push_back({kind::o_alisveriss, 468, 884});
  return p;
}

}  // namespace game::map
