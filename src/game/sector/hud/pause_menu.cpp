#include "game/sector/hud/pause_menu.h"

#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/sector/hud/bonus_end.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"

namespace game {

namespace {

// Looks through all entities under the touch, not just the front one, so a button counts even when
// something overlaps it.
bool on_kind(engine::Runtime& rt, const engine::Touch& t, std::string_view kind) {
  for (engine::Entity* e : rt.at_point(t.screen_x, t.screen_y, true))
    if (e->kind_name() == kind) return true;
  return false;
}

}  // namespace

// The origin screen is kept in the save file; a run that ended during a test-play leaves it
// at the editor, so it counts only while the editor is active in this run.
bool in_editor_test_play(const Game& g) {
  const std::string& from = g.profile.Get_From_Room();
  return g.state.editoraktif == 1 && (from == "14" || from == "editor");
}

void forget_attempt(Game& g) {
  GameState& st = g.state;
  st.son_ss_x = st.son_ss_y = 0;
  st.staryeniden = 0;
  st.toplam_level_sure = 0;
  st.bolum_save.clear();
  st.save_string.clear();
}

// The buttons take their x from the pause button, so that one has to exist first; without it no
// menu is created.
void hud(engine::Runtime& rt) {
  engine::Entity* pause = rt.first(kind::o_minik_pref);
  if (!pause) return;
  double px = pause->x;
  rt.create(kind::o_minik_retry, px, 120);
  rt.create(kind::o_minik_cik, px, 200);
  rt.create(kind::o_minik_ses, px, 280);
  rt.create(kind::o_minik_music, px, 350);
}

// ---------------------------------------------------------------- pause button

void PauseButton::on_create() {
  ui = true;
  depth = kPauseDepth;
  image_speed = 0;
  sprite = state().bonus_level > 0 ? "s_geri" : kind::o_minik_pref;
  lock(game(), *this, "right", "");
  // A new build runs its physics world, whatever the last one was left at.
  set_paused(game(), false);
}

void PauseButton::on_step() {
  // Opens the way for the next toggle; the flag only has to outlive the handling of one release.
  toggled = false;
  // Returning to the starting x before locking gives lock() the same base each step instead of the
  // result of the previous one.
  x = xstart;
  lock(game(), *this, "right", "");
}

void PauseButton::pause_on_focus_lost() {
  const GameState& st = state();
  // A bonus sector has no pause (its button leaves the sector); an editor test flight
  // would go back to the editor.
  if (st.hudmenu != 0 || st.bonus_level > 0 || in_editor_test_play(game())) return;
  toggle();
}

void PauseButton::toggle() {
  // Set before the end panel test, so a release that is refused there also counts as handled.
  toggled = true;
  if (end_panel_open(rt())) return;
  GameState& st = state();
  if (!paused(game())) {
    set_paused(game(), true);
    // The first three backdrop layers are stopped separately, by setting their scroll speeds to
    // zero.
    for (int i : {0, 1, 2}) {
      rt().backdrop().layer(i).hspeed = 0;
      rt().backdrop().layer(i).vspeed = 0;
    }
    if (rt().count(kind::o_pause) == 0) rt().create(kind::o_pause, st.en / 2, st.boy / 2);
  } else {
    set_paused(game(), false);
    rt().destroy_all(kind::o_pause);
  }
  // In a test flight either direction of the toggle leads back to the editor, and the pause is
  // lifted so that it does not carry over.
  if (in_editor_test_play(game())) {
    Goto(game(), kEditor);
    set_paused(game(), false);
  }
}

std::optional<double> PauseButton::veil_depth() const {
  // The veil is drawn with the pause button, under the button itself and its menu.
  if (state().hudmenu != 1) return std::nullopt;
  return depth;
}

bool PauseButton::can_pause() const {
  const GameState& st = state();
  return st.hudmenu == 0 && st.bonus_level <= 0 && !end_panel_open(rt()) &&
         !in_editor_test_play(game());
}

void PauseButton::tapped() {
  Game& g = game();
  GameState& st = g.state;
  if (st.bonus_level > 0) {
    // In a bonus sector the pause button is the way back to the map.
    g.sound.play_sound(kSoundClick);
    st.sec_miknatis = st.sec_hizlanma = 0;
    leave_bonus_sector(g);
    return;
  }
  if (!toggled) toggle();
}

void PauseButton::on_touch_released(const engine::Touch& t) {
  // Only a paused sector reacts to a release elsewhere; during play such touches must not open the
  // menu.
  if (state().hudmenu != 1 || toggled) return;
  // The buttons of the menu act on their own release; the pause button toggles on its own.
  for (const char* kind : {kind::o_minik_pref, kind::o_minik_ses, kind::o_minik_music,
                           kind::o_minik_retry, kind::o_minik_cik})
    if (on_kind(rt(), t, kind)) return;
  // Reached when the release hit neither the pause button nor a menu button, so this resumes play.
  toggle();
}

void PauseButton::on_draw(engine::Renderer& r) {
  const GameState& st = state();
  if (const engine::Picture* frame = rt().sprites().find("CinemaScreen"))
    r.draw_picture(*frame, 0, 0, 0, st.en / frame->w, st.boy / frame->h);
  // The dimming is drawn before the button, which therefore stays bright while paused.
  if (st.hudmenu == 1) r.fill_rect(0, 0, st.en, st.boy, engine::kBlack, 0.75);
  // A held button is drawn one unit left and one unit down as press feedback.
  double off = pressed() && rt().touch_held() ? 1 : 0;
  draw_named(r, rt(), sprite, 0, x - off, y + off);
}

void PauseButton::dump_vars(nlohmann::json& vars) const {
  vars["toggled"] = toggled;
}

// ---------------------------------------------------------------- menu buttons

void PauseMenuButton::on_create() {
  ui = true;
  depth = kPauseMenuDepth;
  image_speed = 0;
  const std::string& k = kind_name();
  sprite = k == kind::o_minik_music ? "sprite94" : k;
  active = k == kind::o_minik_retry && state().bonus_level > 0 ? 0 : 1;
  // Running one step now sets touchability and the on or off frame before the button is first
  // drawn.
  on_step();
}

void PauseMenuButton::on_step() {
  bool paused = state().hudmenu == 1;
  touchable = paused;
  // Disarming outside the pause keeps a touch armed in one pause from acting in a later one.
  if (!paused) disarm();
  if (kind_name() == kind::o_minik_music) image_index = profile().Get_Pref_Music() == 1 ? 1 : 0;
  if (kind_name() == kind::o_minik_ses) image_index = profile().Get_Pref_Sound() == 1 ? 1 : 0;
}

bool PauseMenuButton::may_arm() const {
  return state().hudmenu == 1;
}

void PauseMenuButton::released_unarmed() {
  // Quit is left out here, so a finger that merely ends on it cannot abandon the sector.
  if (state().hudmenu == 1 && kind_name() != kind::o_minik_cik) act();
}

void PauseMenuButton::act() {
  Game& g = game();
  const std::string& k = kind_name();
  if (k == kind::o_minik_retry) {
    if (active != 1) return;
    set_paused(g, false);
    forget_attempt(g);
    if (HudStarCounter* c = find_star_counter(rt())) c->attempt_stars = 0;
    g.sound.play_sound(kSoundClick);
    rt().restart_screen();
  } else if (k == kind::o_minik_cik) {
    set_paused(g, false);
    g.sound.play_sound(kSoundClick);
    Goto(g, kMap);
  } else if (k == kind::o_minik_music) {
    bool on = g.profile.Get_Pref_Music() == 1;
    g.sound.set_music_pref(!on);
    image_index = on ? 0 : 1;
    g.write_profile();
  } else if (k == kind::o_minik_ses) {
    bool on = g.profile.Get_Pref_Sound() == 1;
    g.sound.set_effects_pref(!on);
    image_index = on ? 0 : 1;
    g.write_profile();
  }
}

void PauseMenuButton::on_draw(engine::Renderer& r) {
  if (state().hudmenu != 1) return;
  double off = pressed() && rt().touch_held() ? 1 : 0;
  // Half opacity marks the retry button as inactive in a bonus sector.
  double alpha = kind_name() == kind::o_minik_retry && active != 1 ? 0.5 : 1;
  draw_named(r, rt(), sprite, static_cast<int>(image_index), x - off, y + off, 1, alpha);
}

void PausePicture::on_create() {
  ui = true;
  // The picture is display only and leaves touches to the buttons.
  touchable = false;
  depth = kPausePictureDepth;
  sprite = kind::o_pause;
  image_speed = 0;
}

}  // namespace game
