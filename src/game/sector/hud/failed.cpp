/*
 * Carries a failed attempt from the moment of failure to the player's choice of how to go on. The
 * controller counts the failure, then opens the panel and its buttons by timers, with the two
 * continue buttons offered just when a continue point is stored. All three buttons end in
 * restart_screen(); they differ in what they leave in the game state first. Retry wipes the stored
 * attempt, while the coin and advert continues leave it for the rebuilt screen. The counter
 * continue_ads_kac_kere_seyretsin is shared by all three and decides whether the advert button
 * carries its label.
 */
#include "game/sector/hud/failed.h"

#include <nlohmann/json.hpp>

#include "engine/particles.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/sector/hud/bonus_end.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/hud/rules.h"
#include "game/sector/hud/sector_clock.h"
#include "game/sector/sector_kinds.h"
#include "game/text/text_fit.h"
#include "game/text/text_table.h"

namespace game {

namespace {

// The width of the advert button's face, inside its rim.
constexpr double kAdvertFace = 104;

// The point (0, 0) stands for no continue point, which is the state forget_attempt leaves behind.
bool has_continue_point(const GameState& st) {
  return st.son_ss_x != 0 || st.son_ss_y != 0;
}

// Once five advert continues were taken since the last clear, every other way on counts
// too, so that the advert button's label comes back after a while.
void count_other_way_on(GameState& st) {
  // Below 5 just the advert continues raise the counter. From 5 on the label is gone and retries
  // and coin taps raise it too, until it reaches 10 and AdvertContinue::on_create starts it again
  // at 1.
  if (st.continue_ads_kac_kere_seyretsin >= 5) st.continue_ads_kac_kere_seyretsin += 1;
}

}  // namespace

// Also called by HouseAdvert::close, since the advert page removes the back controls when it
// opens. On a screen 960 high the control lands at y 835.
void create_failed_back_control(engine::Runtime& rt) {
  rt.create(kind::o_geri, 70, Game::of(rt).state.boy - 125);
}

// ---------------------------------------------------------------- controller

void FailureController::on_create() {
  visible = false;
  touchable = false;
  Game& g = game();
  GameState& st = g.state;
  if (in_editor_test_play(g)) {
    // A crash in a test flight of the level editor counts nowhere: back to the editor.
    test_flight = true;
    alarm[kOpen] = 15;
    return;
  }
  alarm[kOpen] = 15;
  g.write_profile();
  st.hicolmedenbitirme = 0;
  // This branch does not return, so a failure in a bonus sector still reaches the to_carp_say
  // count below.
  if (st.bonus_level > 0) {
    // The bonus end panel of the bonus sectors takes over.
    destroy();
    rt().destroy_all(kind::exit_door);
    rt().destroy_all(kind::o_minik_pref);
    open_bonus_end_panel(rt(), false);
    g.sound.play_sound_once(7);
    g.sound.fade_sound(7);
    g.sound.play_sound(26);
  }
  // Read before the increment, so the rung is tested against the failures before this one: on the
  // eleventh, bring_it_on_rung gets 10 and the achievement's name ends in 10. The cast to int
  // keeps decimals out of that name.
  double earlier = g.save.counter("to_carp_say");
  g.save.increment_counter("to_carp_say");
  if (bring_it_on_rung(earlier))
    g.post_achievement("achievementBringItOn" + std::to_string(static_cast<int>(earlier)));
}

void FailureController::on_timer(int index) {
  engine::Runtime& r = rt();
  if (test_flight) {
    if (index == kOpen) Goto(game(), kEditor);
    return;
  }
  switch (index) {
    case kOpen:
      r.create(kind::o_level_failed, 272, 288);
      // With a continue point the retry button comes 60 frames after the two continues and sits
      // below their row, at 728. Without one it comes after 10 frames and takes the higher place
      // at 578.
      if (has_continue_point(state())) {
        r.create(kind::o_level_fl_ads, 176, 518);
        r.create(kind::o_level_fl_yildizver, 368, 518);
        alarm[kRetryLate] = 60;
      } else {
        alarm[kRetrySoon] = 10;
      }
      create_failed_back_control(r);
      break;
    case kRetryLate:
      r.create(kind::o_level_fl_retry, 272, 728);
      break;
    case kRetrySoon:
      r.create(kind::o_level_fl_retry, 272, 578);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- panel

void FailedPanel::on_create() {
  sprite = "sprite136";
  EndScreenEntity::on_create();
  Game& g = game();
  // Clearing the pause and removing its picture are two separate steps, paired here as in
  // PauseButton::toggle.
  if (paused(g)) set_paused(g, false);
  rt().destroy_all(kind::o_pause);
  if (SectorClock* c = find_clock(rt())) c->take_second_stamp();
}

void FailedPanel::on_draw(engine::Renderer& r) {
  EndScreenEntity::on_draw(r);
  // Offsets from the entity are multiplied by fit because the layout shrinks with it: at a fit of
  // 0.8 the title sits 104 above the centre instead of 130.
  hud_text(r, rt(), language_font(game()), game().text.get("_LEVELFAILED"), x, y - 130 * fit,
           engine::HAlign::Center, engine::VAlign::Middle, kPanelInk, fit);
}

// ---------------------------------------------------------------- retry

void FailedRetry::act() {
  Game& g = game();
  rt().particles().clear();
  rt().destroy_all(kind::o_hero_duman);
  count_other_way_on(g.state);
  // Must come before the restart: with the continue point, the summed time and the saved strings
  // cleared, the new build has nothing to continue from.
  forget_attempt(g);
  if (HudStarCounter* c = find_star_counter(rt())) c->attempt_stars = 0;
  g.state.sindi_retry = 1;
  g.sound.play_sound(kSoundClick);
  rt().restart_screen();
}

// ---------------------------------------------------------------- coins

void CoinContinue::on_create() {
  EndScreenEntity::on_create();
  // Fixed once at creation, so the price drawn on the button is the price that act() charges.
  price = continue_price(profile().Get_Hero_Current_Level());
}

void CoinContinue::act() {
  Game& g = game();
  rt().particles().clear();
  count_other_way_on(g.state);
  // A balance equal to the price is enough and leaves zero coins.
  if (g.profile.Get_Coin() >= price) {
    g.profile.Set_Coin(g.profile.Get_Coin() - price);
    g.sound.play_sound(52);
    rt().restart_screen();
  } else if (auto* coins = dynamic_cast<CoinCounter*>(rt().first(kind::o_hud_yildizlar))) {
    coins->shake_strong();  // what the player lacks: the balance shakes
  }
}

void CoinContinue::on_draw(engine::Renderer& r) {
  EndScreenEntity::on_draw(r);
  hud_text(r, rt(), language_font(game()), std::to_string(price), x, y + 12 * fit,
           engine::HAlign::Center, engine::VAlign::Middle, kPanelInk, fit);
}

void CoinContinue::dump_vars(nlohmann::json& vars) const {
  EndScreenEntity::dump_vars(vars);
  vars["price"] = price;
}

// ---------------------------------------------------------------- advert

void AdvertContinue::on_create() {
  EndScreenEntity::on_create();
  GameState& st = state();
  // Requested as soon as the button appears; on_step then polls ready() and keeps the button on
  // its waiting frame until the advert can be shown.
  game().adverts->load_interstitial();
  taps = 0;
  button.pressed_frame = false;
  disarm();
  image_index = 2;
  // Starting at one tap makes the first release count as the second: act() raises taps to 2 and
  // restarts without showing an advert. The timer is refilled here so that the next button asks
  // for an advert again.
  if (st.reklam_timer <= 0) {
    taps = 1;
    st.reklam_timer = st.reklam_kac_olsun;
  }
  label = st.continue_ads_kac_kere_seyretsin < 5 ? "WATCH#ADS" : "";
  // Comes after the label is chosen, so at 10 the button is still blank this once and the label
  // returns with the next button.
  if (st.continue_ads_kac_kere_seyretsin >= 10) st.continue_ads_kac_kere_seyretsin = 1;
}

void AdvertContinue::on_step() {
  if (!armed() && image_index == 2 && game().adverts->ready()) image_index = 0;
}

bool AdvertContinue::may_arm() const {
  return image_index == 0 && !game().adverts->showing();
}

void AdvertContinue::on_armed_changed() {
  if (pressed()) {
    // Just frame 1 falls back to 0. Frame 2 must stay as it is, or the button could be armed
    // before an advert is ready.
    image_index = 1;
  } else if (image_index == 1) {
    image_index = 0;
  }
}

void AdvertContinue::released_unarmed() {
  if (!game().adverts->showing()) image_index = 0;
}

void AdvertContinue::act() {
  Game& g = game();
  GameState& st = g.state;
  // The first tap takes taps from 0 to 1 and goes on to show the advert; the second reaches 2 and
  // restarts the screen.
  if (++taps >= 2) {
    st.continue_ads_kac_kere_seyretsin += 1;
    taps = 0;
    g.sound.play_sound(52);
    rt().restart_screen();
    return;
  }
  label = "GO";
  // A true result from show() means that the page for the advert has to be created here.
  if (g.adverts->show()) rt().create(kind::o_house_advert, 0, 0);
  rt().destroy_all(kind::o_level_fl_yildizver);
  rt().destroy_all(kind::o_level_fl_retry);
  // Alone on the panel now: the one way on stands in the middle, below the panel.
  if (engine::Entity* panel = rt().first(kind::o_level_failed)) x = panel->x;
  st.reklam_timer = st.reklam_kac_olsun;
}

void AdvertContinue::on_draw(engine::Renderer& r) {
  EndScreenEntity::on_draw(r);
  std::string font = language_font(game());
  // The label sits on the button's face, clear of its rim, in the player's language; a
  // long one is broken or drawn smaller to stay on the face.
  double scale = label == "GO" ? 0.9 : 0.45;
  if (!label.empty()) {
    engine::FontBank& fonts = rt().fonts();
    const FittedText& shown = label_fit_.fit(
        game().text.get(label == "GO" ? "_GO" : "_WATCH_ADS"), scale * fit, kAdvertFace * fit,
        [&](const std::string& line) { return fonts.text_width(font, line); });
    // The scale from the fit already contains fit, so it is not multiplied again.
    hud_text(r, rt(), font, shown.text, x, y - 22 * fit, engine::HAlign::Center,
             engine::VAlign::Middle, kPanelInk, shown.scale);
  }
  // The question stays in the panel's footer over the one button left after the advert.
  bool both = rt().count(kind::o_level_fl_yildizver) > 0;
  // With the button at 176 and the coin button at 368, the full-size layout puts the text at 276,
  // about halfway between them. Once the coin button is gone, act() has moved x to the panel's
  // centre and the text follows it.
  double mid = both ? x + 100 * fit : x;
  hud_text(r, rt(), font, game().text.get("_CONTINUE"), mid, y - 90 * fit, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, fit);
  if (!both) return;
  hud_text(r, rt(), font, game().text.get("_OR"), mid, y + 90 * fit, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, fit);
}

void AdvertContinue::dump_vars(nlohmann::json& vars) const {
  EndScreenEntity::dump_vars(vars);
  vars["taps"] = taps;
  vars["label"] = label;
}

}  // namespace game
