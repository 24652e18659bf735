#include "game/sector/objects/ladders.h"

#include <string>

#include "game/game.h"
#include "game/sector/hud/pause_menu.h"

namespace game {

double count_towards_ladder(Game& g, std::string_view key, std::string_view prefix) {
  static constexpr int kSteps[] = {50, 100, 250, 500, 1000};
  // A test flight of the level editor counts towards no achievement.
  if (in_editor_test_play(g)) return g.save.counter(key);
  double n = g.save.increment_counter(key);
  for (int step : kSteps)
    if (n == step) g.post_achievement(std::string(prefix) + std::to_string(step));
  return n;
}

}  // namespace game
