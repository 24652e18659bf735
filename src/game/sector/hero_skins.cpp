/*
 * Turns a skin number into the names of the hero's pictures and copies them into the game state,
 * where the hero reads them. It also holds the small random pick that the hero's sounds use.
 */
#include "game/sector/hero_skins.h"

#include <cmath>

#include "engine/random.h"
#include "game/store/game_state.h"

namespace game {

namespace {

std::string base(int skin) {
  return skin == 0 ? std::string("sp_Hero") : "sp_Hero" + std::to_string(skin);
}

}  // namespace

// Accepts whole numbers from 0 to 14; the negated range test also turns away NaN. On false `p` is
// untouched.
bool hero_pictures(double skin_id, HeroPictures& p) {
  if (!(skin_id >= 0 && skin_id <= 14) || skin_id != std::floor(skin_id)) return false;
  int s = static_cast<int>(skin_id);
  std::string b = base(s);
  const std::string burst = "sp_Hero2_die";
  p.idle = b + "_dururken";
  p.go1 = b + "_atesli_gidis";
  // Skin 8 coasts with its idle picture, and only skin 0 has a turning picture of its own.
  p.go2 = s == 8 ? p.idle : b + "_atessiz_gidis";
  p.rot = s == 0 ? b + "_rot" : p.idle;
  switch (s) {
    case 0:
      p.die_ust = b + "_die_ust";
      p.die_ust_fast = b + "_die_ust_fast";
      p.die_sol = b + "_die_sol";
      p.die_alt = p.die_sol;
      break;
    case 1:
      p.die_ust = b + "_die_ust";
      p.die_ust_fast = p.die_ust;
      p.die_sol = b + "_die_sol";
      p.die_alt = p.die_sol;
      break;
    case 2:
    case 14:
      p.die_ust = p.die_ust_fast = p.die_sol = p.die_alt = burst;
      break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
      p.die_ust = p.die_ust_fast = p.die_alt = burst;
      p.die_sol = b + "_die_sol";
      break;
    case 13:
      p.die_ust = p.die_ust_fast = p.die_sol = p.die_alt = b + "_die2";
      break;
    default:  // 3 to 7
      p.die_ust = b + "_die_ust";
      p.die_ust_fast = b + "_die_ust_fast";
      p.die_sol = b + "_die_sol";
      p.die_alt = p.die_ust;
      break;
  }
  // Set after the switch because each case fills die_sol; Hero::on_draw flips it for the right
  // side.
  p.die_sag = p.die_sol;
  return true;
}

// A bad skin number leaves the earlier choice in place.
void pick_hero_pictures(GameState& st, double skin_id) {
  HeroPictures p;
  if (!hero_pictures(skin_id, p)) return;
  st.hero_select_idle = p.idle;
  st.hero_select_go1 = p.go1;
  st.hero_select_go2 = p.go2;
  st.hero_select_rot = p.rot;
  st.hero_select_die_ust = p.die_ust;
  st.hero_select_die_ust_fast = p.die_ust_fast;
  st.hero_select_die_sol = p.die_sol;
  st.hero_select_die_sag = p.die_sag;
  st.hero_select_die_alt = p.die_alt;
}

// Gives 0 to n - 1, with the two ends half as likely as the rest: for n = 3, 0 and 2 come up a
// quarter of the time each and 1 half the time.
int rounded_pick(engine::Random& rng, int n) {
  if (n <= 1) return 0;
  return static_cast<int>(std::lround(rng.random(static_cast<double>(n - 1))));
}

}  // namespace game
