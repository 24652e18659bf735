/*
 * Builds the reset screen and carries out the reset itself. The setup lays out the header card,
 * the question panel and the two answers from one CentredLayout, so they shrink and move as a
 * block. The answers share their drawing in ResetAnswer and differ in act(): Yes calls
 * reset_game_data, No returns to the settings screen. Nothing is erased before Yes acts.
 */
#include "game/settings/reset_screen.h"

#include <algorithm>

#include "engine/kinds.h"
#include "engine/render.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/settings/settings_button.h"
#include "game/settings/settings_screen.h"
#include "game/store/profile_io.h"
#include "game/text/fonts.h"

namespace game {

namespace {

// The 540 × 960 layout.
constexpr double kHeaderY = 250;
constexpr double kPanelY = 520;
constexpr double kQuestionY = 470;
constexpr double kAnswersY = 580;
constexpr double kYesX = 170;
constexpr double kNoX = 370;

}  // namespace

void reset_game_data(Game& g) {
  // The erase gets a callback for the language, so the text table can follow the profile without
  // the store code knowing about Game.
  erase_game_data(g.save, g.profile, g.state,
                  [&g](double language) { g.text.scr_translate(language); });
  g.sound.stop_all();
  Goto(g, kInit);
}

// ---------------------------------------------------------------- question

void ResetQuestion::on_create() {
  ui = true;
  touchable = false;
  sprite = "s_reset_panel";
  image_speed = 0;
  depth = 10;
}

void ResetQuestion::on_draw(engine::Renderer& r) {
  draw_self(r);
  std::string font(FontSet(profile().Get_Pref_Language()));
  double k = image_yscale;
  r.draw_text(rt().fonts(), font, game().text.get("_ARE_YOU_SURE"), x,
              y + (kQuestionY - kPanelY) * k, engine::HAlign::Center, engine::VAlign::Middle,
              kSettingsInk, 1, k, k);
}

// ---------------------------------------------------------------- answers

void ResetAnswer::start(const char* picture, const char* caption_key) {
  sprite = picture;
  image_speed = 0;
  ui = true;
  caption_key_ = caption_key;
  button.pressed_frame = true;
}

void ResetAnswer::on_draw(engine::Renderer& r) {
  draw_self(r);
  std::string font(FontSet(profile().Get_Pref_Language()));
  const std::string& caption = game().text.get(caption_key_);
  double k = image_yscale;
  // The face sinks 3 units when pressed.
  double face = armed() ? 3 : 0;
  // At rest the caption stands 2 units above the centre, pressed 1 unit below it, both times the
  // scale.
  r.draw_text(rt().fonts(), font, caption, x, y + (face - 2) * k, engine::HAlign::Center,
              engine::VAlign::Middle, kSettingsInk, 1, k, k);
}

// Plays no click, unlike No: the reset stops every sound anyway.
void ResetConfirm::act() {
  reset_game_data(game());
}

void ResetCancel::act() {
  game().sound.play_sound(kSoundClick);
  Goto(game(), kPref);
}

// ---------------------------------------------------------------- the screen

void register_reset_kinds(engine::KindRegistry& kinds) {
  kinds.add<ResetQuestion>(kind::o_reset_yazisi);
  kinds.add<ResetConfirm>(kind::o_reset_ok);
  kinds.add<ResetCancel>(kind::o_reset_cancel);
}

void register_reset_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kReset;
  def.name = "Reset";
  // The question comes after the back control: the back key goes to the settings screen.
  def.placements = {{kind::o_geri, 44, 56},       {kind::o_pref_back1, 0, 0},
                    {kind::o_pref_goktasi, 0, 0}, {kind::o_pref_goktasi, 0, 0},
                    {kind::o_pref_goktasi, 0, 0}, {kind::o_pref_reset_data, 0, 0},
                    {kind::o_reset_yazisi, 0, 0}, {kind::o_reset_ok, 0, 0},
                    {kind::o_reset_cancel, 0, 0}, {kind::o_pref_back, 44, 916}};
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    const CentredLayout at = centred_layout(g);
    // The settings card serves as a header here: its release handler opens this screen from the
    // settings screen only, so here it just clicks.
    if (auto* card = dynamic_cast<SettingsButton*>(rt.first(kind::o_pref_reset_data))) {
      card->place(at.cx, at.y(kHeaderY));
      card->set_scale(at.scale);
    }
    if (engine::Entity* q = rt.first(kind::o_reset_yazisi)) {
      q->x = at.cx;
      q->y = at.y(kPanelY);
      q->image_xscale = q->image_yscale = at.scale;
    }
    auto answer = [&](const char* kind_name, double design_x) {
      auto* b = dynamic_cast<ArmedButton*>(rt.first(kind_name));
      if (!b) return;
      b->image_xscale = b->image_yscale = at.scale;
      // Set through rest_at and not through x and y, so that the button also knows where to return
      // after a press.
      b->rest_at(at.x(design_x), at.y(kAnswersY));
    };
    answer(kind::o_reset_ok, kYesX);
    answer(kind::o_reset_cancel, kNoX);
    // Uses the settings screen's own layout and sizes, so the meteors stand where they stood
    // there.
    place_meteors(rt, pref_layout(g.state.en, g.state.boy), 0.8, 0.55);
    settings_backdrop(g, "s_backdrop_07");
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
