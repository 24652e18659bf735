/*
 * Runs the cleared screen, from the warp after the exit to the gift display. ClearController
 * speeds up the backdrop, then its first timer creates the panel, buttons, stars and score and
 * sweeps away what kKept does not list. The creation order matters: ClearedPanel and ClearRetry
 * read the current sector before ScoreDisplay records the result and moves the profile on by one.
 * ClearRetry later puts the old sector back, while ClearNext leaves the advanced one.
 */
#include "game/sector/hud/cleared.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/sector/hero_skins.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/gifts.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/hud/rules.h"
#include "game/sector/hud/sector_clock.h"
#include "game/sector/replay.h"
#include "game/sector/sector_kinds.h"
#include "game/store/achievements.h"
#include "game/store/profile_io.h"
#include "game/text/text_table.h"

namespace game {

namespace {

enum ControllerTimer { kOpen = 0, kGiftDisplay = 1 };

// What stays on the screen once the cleared screen has opened.
constexpr const char* kKept[] = {
    kind::o_game_init,        kind::o_hud_yildiz3,      kind::o_hud_yildizlar,
    kind::o_hud_timer,        kind::o_minik_pref,       kind::o_hud_background,
    kind::o_level_cleared,    kind::o_Show_FPS,         kind::o_level_cl_retry,
    kind::o_level_clr_next,   kind::o_level_clr_use,    kind::o_kac_star_toplandi,
    kind::o_level_clr_bonus1, kind::o_level_clr_bonus2, kind::o_hero_ornek,
    kind::o_level_kac_saniye, kind::o_complete,         kind::o_geri};

bool kept(const std::string& kind) {
  for (const char* k : kKept)
    if (kind == k) return true;
  return false;
}

double grow(double v, double by, double limit) {
  double out = v + (v < 0 ? -by : by);
  return std::clamp(out, -limit, limit);
}

std::string decimal(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

// ---------------------------------------------------------------- controller

void ClearController::on_create() {
  visible = false;
  touchable = false;
  // A replayed flight ends at the exit: no score, no bests, no gift.
  if (game().replays->sector_cleared()) {
    // Leaving before the alarm is set means the cleared screen never opens for a replay.
    destroy();
    return;
  }
  state().sec_miknatis = 0;
  state().sec_hizlanma = 0;
  alarm[kOpen] = 60;
  // A test flight of the level editor is not the player's sector: after the warp it goes
  // back to the editor, with no score, bests, sector advance, gift or achievement.
  test_flight = in_editor_test_play(game());
}

void ClearController::on_step() {
  // The warp: the tiled layers the hero's flight kept moving race on and grow.
  engine::Backdrop& b = rt().backdrop();
  engine::BackdropLayer& l1 = b.layer(1);
  engine::BackdropLayer& l2 = b.layer(2);
  // A layer that stands still on an axis is not stretched along it. Both layers take their scale
  // from layer 1, so they stay in step; from 1, sixty steps bring it to about 7.
  if (l1.hspeed != 0) {
    l1.xscale = l2.xscale = std::min(20.0, l1.xscale + 0.1);
    l1.hspeed = grow(l1.hspeed, 0.1, 25);
    l2.hspeed = grow(l2.hspeed, 0.1, 25);
  }
  if (l1.vspeed != 0) {
    l1.yscale = l2.yscale = std::min(20.0, l1.yscale + 0.1);
    l1.vspeed = grow(l1.vspeed, 0.1, 25);
    l2.vspeed = grow(l2.vspeed, 0.1, 25);
  }
}

void ClearController::on_timer(int index) {
  Game& g = game();
  engine::Runtime& r = rt();
  // Tested ahead of the normal opening, so a test flight leaves before any counter, achievement or
  // score is touched.
  if (index == kOpen && test_flight) {
    Goto(g, kEditor);
    return;
  }
  if (index == kOpen) {
    if (language_index(g.profile.Get_Pref_Language()) == 9) {
      // The count is read before it is raised, so from a counter at 0 the achievement is posted at
      // the sixth clear, when before is 5, and at later ones.
      double before = g.save.counter("kl_l_arti");
      g.save.increment_counter("kl_l_arti");
      if (before >= 5) g.post_achievement("achievementVaghPatlh");
    }
    g.state.hicolmedenbitirme += 1;
    if (g.state.hicolmedenbitirme >= 10) g.post_achievement("achievementUndyingVoo");

    // The panel and the retry button must come before the score display at the end of this group,
    // since its creation advances the current sector and stores the new bests.
    r.create(kind::o_level_cleared, 260, 326);
    r.create(kind::o_level_cl_retry, 162, 606);
    r.create(kind::o_level_clr_next, 360, 606);
    r.create(kind::o_kac_star_toplandi, 263, 279);
    r.create(kind::o_level_kac_saniye, 175, 442);
    g.write_profile();
    for (int i : {1, 2}) {
      engine::BackdropLayer& l = r.backdrop().layer(i);
      l.tile_x = l.tile_y = true;
      // Undoes the stretching of the warp. The controller is itself in kKept, so on_step grows the
      // scale again from 1 while a layer still moves.
      l.xscale = l.yscale = 1;
    }
    // Runs after the creations above, whose kinds are all listed in kKept and so survive the
    // sweep. Persistent entities survive it too.
    for (engine::Entity* e : r.entities())
      if (!kept(e->kind_name()) && !e->persistent) e->destroy();
  } else if (index == kGiftDisplay) {
    // The ship is placed and scaled by the fit here, whereas GiftFrame applies the fit in its own
    // on_create.
    EndFit fit = end_fit(g.state.boy);
    if (engine::Entity* ship = r.create(kind::o_hero_ornek, fit.x(182), fit.y(755))) {
      ship->image_xscale *= fit.k;
      ship->image_yscale *= fit.k;
    }
    r.create(kind::o_level_clr_use, 340, 825);
    r.create(kind::o_level_clr_bonus1, -50, 960);
    r.create(kind::o_level_clr_bonus2, -50, 1000);
    g.sound.play_sound(11);
  }
}

// ---------------------------------------------------------------- panel

void ClearedPanel::on_create() {
  sprite = "sprite176";
  EndScreenEntity::on_create();
  Game& g = game();
  // A pause opened during the warp would otherwise dim the panel with no way out.
  if (paused(g)) set_paused(g, false);
  rt().destroy_all(kind::o_pause);
  if (SectorClock* c = find_clock(rt())) c->take_second_stamp();
  const Profile& p = g.profile;
  // Still the sector just cleared; ScoreDisplay has not advanced it yet.
  const double n = p.Get_Hero_Current_Level();
  // The furthest sector reached stops at the game's last sector, so that sector stays "the
  // frontier" after it is cleared: its gift (and the gift display) comes with the first
  // clear only, not with every replay.
  const bool replayed_last = n >= g.state.oyun_siniri &&
                             (g.save.sector_best(n).score > 0 || g.save.sector_best(n).stars > 0);
  // With the furthest sector at 7, clearing 7 gives its gifts and replaying 5 gives none. The
  // bests read for replayed_last must be those from before this attempt, which holds because
  // ScoreDisplay records them later.
  if (p.Get_Hero_Last_Level() == n && !replayed_last) give_sector_gifts(g, static_cast<int>(n));
}

void ClearedPanel::on_draw(engine::Renderer& r) {
  EndScreenEntity::on_draw(r);
  // By the time this is drawn ScoreDisplay has moved the current sector on: after clearing 7 the
  // profile says 8, so one is taken off.
  const std::string title =
      fill_in(game().text.get("_LEVELCLEARED"), decimal(profile().Get_Hero_Current_Level() - 1));
  hud_text(r, rt(), language_font(game()), title, x, y - 200 * fit, engine::HAlign::Center,
           engine::VAlign::Middle, kPanelInk, fit);
}

// ---------------------------------------------------------------- buttons

void ClearRetry::on_create() {
  EndScreenEntity::on_create();
  // Remembered now, because the profile's current sector changes when the score display is
  // created.
  sector = profile().Get_Hero_Current_Level();
}

void ClearRetry::act() {
  Game& g = game();
  rt().particles().clear();
  // Takes back the advance made by ScoreDisplay, so the restarted screen plays the cleared sector
  // again. The furthest sector reached is left as it is.
  g.profile.Set_Hero_Current_Level(sector);
  if (HudStarCounter* c = find_star_counter(rt())) c->attempt_stars = 0;
  forget_attempt(g);
  // SectorCaption reads this and types its text without sound on a retry.
  g.state.sindi_retry = 1;
  g.sound.play_sound(kSoundClick);
  rt().restart_screen();
}

void ClearNext::on_create() {
  EndScreenEntity::on_create();
  disarm_on_leave();
}

void ClearNext::act() {
  Game& g = game();
  forget_attempt(g);
  g.sound.play_sound(kSoundClick);
  Goto(g, kMap);
}

// ---------------------------------------------------------------- stars

void StarsDisplay::on_create() {
  EndScreenEntity::on_create();
  const HudStarCounter* c = find_star_counter(rt());
  // Without a counter there are no stars, and the entity removes itself. The cap of 3 keeps the
  // value within the frame table and chimes of on_step.
  stars = c ? std::min(c->attempt_stars, 3) : 0;
  if (stars <= 0) {
    destroy();
    return;
  }
  sprite = "s_y_toplama" + std::to_string(stars);
}

void StarsDisplay::on_step() {
  // Frame counts indexed by the number of stars: one star runs through frames 0 to 13 and rests on
  // 13.
  static constexpr int kFrames[] = {0, 14, 18, 22};
  int last = kFrames[stars] - 1;
  image_index = std::min<double>(image_index + 0.5, last);
  int f = static_cast<int>(image_index);
  // At half a frame per step the same whole frame comes up in successive steps; this keeps its
  // chime from sounding twice.
  if (f == last_frame_) return;
  last_frame_ = f;
  struct Chime {
    int stars, frame, sound;
  };
  // Each row gives stars, frame and sound: three stars chime at frames 4, 9 and 16.
  static constexpr Chime kChimes[] = {{3, 4, 27}, {3, 9, 28},  {3, 16, 29},
                                      {2, 8, 27}, {2, 13, 28}, {1, 8, 27}};
  for (const Chime& c : kChimes)
    if (c.stars == stars && c.frame == f) game().sound.play_sound(c.sound);
}

// ---------------------------------------------------------------- score

void ScoreDisplay::on_create() {
  EndScreenEntity::on_create();
  Game& g = game();
  GameState& st = g.state;
  Profile& p = g.profile;
  SectorClock* clock = find_clock(rt());
  if (clock) clock->take_second_stamp();
  double n = p.Get_Hero_Current_Level();

  ClearScore s = clear_score(st.level_sure, st.puanicintimera, st.puanicintimerb);
  score = s.value;
  shown_target = static_cast<double>(s.shown);
  // The share of the sector's time, used as bar frames per count: 30 of 60 gives 0.5. A total of 0
  // leaves the bar at its first frame.
  bar_step = st.toplam_level_sure > 0 ? st.level_sure / st.toplam_level_sure : 0;
  // Sixteen counts cover the target: 1000 gives a step of 63, and the minimum in count_up stops it
  // at 1000. A target below 8 rounds to a step of 0 and appears only at the last count.
  count_step = std::round(shown_target / 16);
  const HudStarCounter* counter = find_star_counter(rt());
  double stars = counter ? std::min(counter->attempt_stars, 3) : 0;
  medal = clock ? medal_of_frame(clock->clock_frame()) : 0;

  SectorBest attempt{stars, static_cast<double>(medal), static_cast<double>(score)};
  // Recorded under n before the profile moves on; the earlier bests it hands back give the line
  // below its starting value.
  SectorBest before = g.save.record_sector_result(n, attempt);

  p.Set_Hero_Current_Level(n + 1);
  st.continue_ads_kac_kere_seyretsin = 0;
  // The furthest sector never goes down and never passes oyun_siniri: with a limit of 50, clearing
  // 50 makes the current sector 51 but leaves the furthest at 50.
  if (n + 1 > p.Get_Hero_Last_Level() && n + 1 <= st.oyun_siniri) p.Set_Hero_Last_Level(n + 1);
  g.write_profile();
  // Drops the last three digits, so 45678 starts as 45; count_up raises it once the running score
  // passes it.
  best = std::floor(before.score / 1000);
  ScorePush(g.save, *g.services, p);

  shown = 0;
  k = 0;
  alarm[0] = 40;
}

void ScoreDisplay::on_timer(int index) {
  if (index != 0) return;
  count_up();
  alarm[0] = 1;
}

void ScoreDisplay::count_up() {
  // The timer goes on firing every step after the count is done, and this turns those calls into
  // nothing.
  if (k >= kScoreBarFrames) return;
  ++k;
  if (k < kScoreBarFrames) {
    image_index = std::floor(bar_step * k);
    shown = std::min(shown + count_step, shown_target);
    best = std::max(best, shown);
  } else {
    image_index = std::floor(bar_step * (kScoreBarFrames - 1));
    // The last count sets the exact target, whatever the rounded steps added up to.
    shown = shown_target;
    best = std::max(best, shown_target);
  }
}

void ScoreDisplay::on_draw(engine::Renderer& r) {
  EndScreenEntity::on_draw(r);
  std::string text = number_format(shown);
  // Longer numbers shrink to fit: 6 characters draw at 0.9, 8 at 0.75 and 10 at 0.5. The best line
  // shares this scale, whatever its own length.
  double scale = text.size() > 9 ? 0.5 : text.size() > 7 ? 0.75 : text.size() > 5 ? 0.9 : 1;
  hud_text(r, rt(), "fnt_def", text, x + 152 * fit, y - 35 * fit, engine::HAlign::Center,
           engine::VAlign::Middle, kPanelInk, scale * 1.4 * fit);
  std::string line = game().text.get("_BEST") + ": " + number_format(best);
  hud_text(r, rt(), language_font(game()), line, x + 152 * fit, y - 5 * fit, engine::HAlign::Center,
           engine::VAlign::Middle, kPanelInk, scale * 0.7 * fit);
}

void ScoreDisplay::dump_vars(nlohmann::json& vars) const {
  EndScreenEntity::dump_vars(vars);
  vars["score"] = score;
  vars["shown"] = shown;
  vars["best"] = best;
  vars["medal"] = medal;
}

// ---------------------------------------------------------------- gift display

void UseButton::on_create() {
  EndScreenEntity::on_create();
  disarm_on_leave();
}

void UseButton::act() {
  Game& g = game();
  GameState& st = g.state;
  // An empty string means no such gift is waiting. Clearing it after use keeps a later tap from
  // equipping it again, and one tap can equip both a ship and a fuel.
  if (!st.son_hediye_roket.empty()) {
    g.profile.Set_Hero_Skin_ID(std::atof(st.son_hediye_roket.c_str()));
    st.son_hediye_roket.clear();
  }
  if (!st.son_hediye_fuel.empty()) {
    g.profile.Set_Hero_Fuel_Type(std::atof(st.son_hediye_fuel.c_str()));
    st.son_hediye_fuel.clear();
  }
  g.write_profile();
  for (const char* k : {kind::o_hero_ornek, kind::o_level_clr_bonus1, kind::o_level_clr_bonus2})
    rt().destroy_all(k);
  g.sound.play_sound(52);
  destroy();
}

void UseButton::on_draw(engine::Renderer& r) {
  EndScreenEntity::on_draw(r);
  const std::string font = language_font(game());
  const TextTable& text = game().text;
  hud_text(r, rt(), font, text.get("_USE"), x, y, engine::HAlign::Center, engine::VAlign::Middle,
           kPanelInk, fit);
  hud_text(r, rt(), font, text.get("_NEW_BONUS"), x, y - 80 * fit, engine::HAlign::Center,
           engine::VAlign::Middle, kPanelInk, fit);
  // The white copy, shifted up and left, turns the ink copy beneath it into a shadow.
  hud_text(r, rt(), font, text.get("_NEW_BONUS"), x - 2, y - 82 * fit, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, fit);
}

void GiftFrame::on_create() {
  sprite = kind_name();
  image_speed = 0;
  touchable = false;
  depth = kind_name() == kind::o_level_clr_bonus1 ? 60 : 55;
  // The band runs the screen's width at any height; only its place and height follow the
  // layout's fit.
  EndFit f = end_fit(state().boy);
  image_yscale = f.k;
  // From here on xstart and ystart are offsets from the view's corner, not world positions: with
  // the view at y 3000, a ystart of 960 puts the frame at 3960.
  xstart = x;
  ystart = f.y(y);
}

// It keeps its place under the view, so drawing (which skips what lies far from the view)
// always finds it there.
void GiftFrame::on_step() {
  x = rt().view.x + xstart;
  y = rt().view.y + ystart;
}

void GiftFrame::on_draw(engine::Renderer& r) {
  // Uses the view as it is now instead of x and y, which on_step may have set before the view last
  // moved.
  if (const engine::Picture* p = rt().sprites().find(sprite))
    r.draw_picture(*p, 0, rt().view.x + xstart, rt().view.y + ystart, 1, image_yscale);
}

engine::Rect GiftFrame::draw_bounds() const {
  engine::Rect b = bounds();
  // Shifts the bounds by what the view has moved since on_step, so they match the place on_draw
  // uses: a view 10 further down gives a dy of 10.
  double dx = rt().view.x + xstart - x, dy = rt().view.y + ystart - y;
  return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

}  // namespace game
