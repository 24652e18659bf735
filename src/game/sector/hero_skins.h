#pragma once

#include <string>

namespace engine {
class Random;
}

namespace game {

struct GameState;

// The nine pictures a ship skin gives the hero, by role.
struct HeroPictures {
  std::string idle, go1, go2, rot, die_ust, die_ust_fast, die_sol, die_sag, die_alt;
};

// The pictures of a skin id (0 to 14); nothing for any other id.
bool hero_pictures(double skin_id, HeroPictures& out);

// Puts the skin's pictures into the game state (`hero_select_idle` ...). An id that names
// no skin leaves the previous selection in place.
void pick_hero_pictures(GameState& state, double skin_id);

// The rounded uniform pick among n variants: a uniform real in [0, n - 1] rounded to the
// nearest whole number, so the first and last variants are half as likely as the others.
int rounded_pick(engine::Random& rng, int n);

}  // namespace game
