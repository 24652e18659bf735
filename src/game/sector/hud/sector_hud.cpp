/*
 * Ties the sector HUD together in three stages: names are bound to classes, a fixed set of those
 * names is placed on the screen, and the pieces that depend on the built sector are finished
 * afterwards. The names link the stages, so a placed or created kind has to be registered under
 * the same string. The last stage also writes to the shared game state, where it trims the stars
 * carried over from an earlier attempt.
 */
#include "game/sector/hud/sector_hud.h"

#include <algorithm>

#include "game/sector/hud/bonus_end.h"
#include "game/sector/hud/boost_button.h"
#include "game/sector/hud/cleared.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/end_screen.h"
#include "game/sector/hud/failed.h"
#include "game/sector/hud/house_advert.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/hud/sector_clock.h"
#include "game/sector/objects/object_kinds.h"

namespace game {

void register_hud_kinds(engine::KindRegistry& kinds, const std::shared_ptr<SectorContent>& c) {
  add_sector_kind<SectorClock>(kinds, kind::o_hud_timer, "", c);
  add_sector_kind<HudStarCounter>(kinds, kind::o_hud_yildiz3, "", c);
  add_sector_kind<CoinCounter>(kinds, kind::o_hud_yildizlar, "", c);
  add_sector_kind<HudBackground>(kinds, kind::o_hud_background, "", c);
  add_sector_kind<SectorCaption>(kinds, kind::o_yazi_yaz_yokol, "", c);
  add_sector_kind<BoostButton>(kinds, "button_boost", "", c);
  add_sector_kind<BoostButton>(kinds, "button_magnet", "", c);
  add_sector_kind<PauseButton>(kinds, kind::o_minik_pref, "", c);
  // One class serves all four names, so a button's role has to come from its kind name.
  for (const char* k :
       {kind::o_minik_retry, kind::o_minik_cik, kind::o_minik_ses, kind::o_minik_music})
    add_sector_kind<PauseMenuButton>(kinds, k, "", c);
  add_sector_kind<PausePicture>(kinds, kind::o_pause, "", c);
  register_bonus_end_kinds(kinds);

  kinds.add_family(kEndScreenFamily);
  add_sector_kind<ClearController>(kinds, kind::o_complete, "", c);
  add_sector_kind<ClearedPanel>(kinds, kind::o_level_cleared, kEndScreenFamily, c);
  add_sector_kind<ClearRetry>(kinds, kind::o_level_cl_retry, kEndScreenFamily, c);
  add_sector_kind<ClearNext>(kinds, kind::o_level_clr_next, kEndScreenFamily, c);
  add_sector_kind<StarsDisplay>(kinds, kind::o_kac_star_toplandi, kEndScreenFamily, c);
  add_sector_kind<ScoreDisplay>(kinds, kind::o_level_kac_saniye, kEndScreenFamily, c);
  add_sector_kind<UseButton>(kinds, kind::o_level_clr_use, kEndScreenFamily, c);
  // The gift frames, like the two controllers, are registered outside the end screen family, so
  // code that addresses that family as a whole does not reach them.
  add_sector_kind<GiftFrame>(kinds, kind::o_level_clr_bonus1, "", c);
  add_sector_kind<GiftFrame>(kinds, kind::o_level_clr_bonus2, "", c);

  add_sector_kind<FailureController>(kinds, kind::o_failed, "", c);
  add_sector_kind<FailedPanel>(kinds, kind::o_level_failed, kEndScreenFamily, c);
  add_sector_kind<FailedRetry>(kinds, kind::o_level_fl_retry, kEndScreenFamily, c);
  add_sector_kind<CoinContinue>(kinds, kind::o_level_fl_yildizver, kEndScreenFamily, c);
  add_sector_kind<AdvertContinue>(kinds, kind::o_level_fl_ads, kEndScreenFamily, c);
  add_sector_kind<HouseAdvert>(kinds, kind::o_house_advert, "", c);
}

std::vector<engine::Placement> hud_placements() {
  return {{kind::o_hud_background, 0, 0}, {kind::o_hud_timer, 116, 50},
          {kind::o_hud_yildiz3, 236, 48}, {kind::o_hud_yildizlar, 414, 50},
          {kind::o_minik_pref, 500, 50},  {"button_boost", 478, 790},
          {"button_magnet", 478, 892}};
}

void hud_screen_setup(engine::Runtime& rt) {
  Game& g = Game::of(rt);
  GameState& st = g.state;
  // The lookup can come back null, and the rest of the setup still runs without a clock.
  if (SectorClock* clock = find_clock(rt)) clock->start();
  // Counts the star objects present now, so the sector must already be built; an earlier call
  // would find too few and leave the carried count too high.
  double left = static_cast<double>(rt.count(kind::star));
  if (st.staryeniden > 0) {
    // Keeps carried plus remaining stars within three: 2 carried with 2 still in the sector
    // becomes 1, while 1 and 1 stays as it is. With more than three in the sector the result is 0,
    // not negative. The trimmed value stays in the game state even if no counter exists to show
    // it.
    if (st.staryeniden + left > 3) st.staryeniden = std::max(0.0, 3 - left);
    if (HudStarCounter* c = find_star_counter(rt))
      c->attempt_stars = static_cast<int>(st.staryeniden);
  }
  rt.create(kind::o_yazi_yaz_yokol, 30, 560);
  hud(rt);
}

}  // namespace game
