#pragma once

#include <string>
#include <vector>

#include "../sector/hud/hud_fixture.h"
#include "engine/clock.h"
#include "game/map/bonus.h"
#include "game/map/sector_node.h"

namespace test {

// A game with the real pictures and a clock that moves with the frames, entered on the
// galaxy map. Progress is given as a save file written before the map is entered.
class MapRun : public HudRun {
 public:
  // With the sound files, so what was played can be told.
  MapRun();
  // The player's progress: furthest and current sector, and the best stars of sectors
  // 1, 2, ... in order (medals gold unless given).
  void progress(double last, double current, const std::vector<int>& stars = {},
                const std::vector<int>& medals = {});
  // Enters the map and lets the nodes settle (they read their results and states over two
  // frames).
  void enter_map();
  // Steps until the screen is `id`; false if it never came.
  bool until_screen(int id, int limit = 120);

  game::SectorNode* node(double b);
  game::BonusNode* bonus(double b);
  // Where an entity of the world is on the screen.
  double screen_x(const engine::Entity& e) const { return e.x - rt.view.x; }
  double screen_y(const engine::Entity& e) const { return e.y - rt.view.y; }
  void move(double sx, double sy);
  // The device back key, pressed and released in one frame.
  void key_back();
  // Puts the view's top edge at `top` and keeps it there for the scroller.
  void look_at(double top);
  // Sets the calendar second of the year.
  void set_second(std::int64_t s);
  std::int64_t second() { return rt.clock().second_of_year(); }
  // Sound ids played since the last call.
  std::vector<int> sounds();

 private:
  size_t sounds_seen_ = 0;
};

}  // namespace test
