/*
 * Holds what the settings cards share: rest position, press shift, and a caption fitted under the
 * picture. Derived kinds fill sprite, frame and caption_ in refresh(), which runs on every step,
 * and on_draw then picks font and size by the current screen.
 */
#include "game/settings/settings_button.h"

#include <nlohmann/json.hpp>

#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/text.h"
#include "game/frame/geometry.h"
#include "game/screens.h"
#include "game/text/fonts.h"

namespace game {

// Derived kinds call this before their own refresh(), since it clears the caption. The placement
// becomes the first rest position.
void SettingsButton::on_create() {
  ui = true;
  image_speed = 0;
  caption_.clear();
  rest_at(x, y);
}

bool SettingsButton::shifts() const {
  int screen = rt().screen_id();
  return screen != kInfo && screen != kLanguage && screen != kReset;
}

void SettingsButton::place(double px, double py) {
  rest_at(px, py);
}

// Starts from the rest position, so the shift of a held button is not carried into the new one.
void SettingsButton::anchor(std::string_view horizontal, std::string_view vertical) {
  x = rest_x();
  y = rest_y();
  game::lock(game(), *this, horizontal, vertical);
  rest_at(x, y);
}

void SettingsButton::set_scale(double scale) {
  image_xscale = image_yscale = scale;
}

void SettingsButton::on_pressed(const engine::Touch& t) {
  // Chosen anew at each press, before the base class handles it, because the same kind may stand
  // on screens that shift and screens that do not.
  button.press_dx = shifts() ? -1 : 0;
  button.press_dy = shifts() ? 1 : 0;
  ArmedButton::on_pressed(t);
}

std::string_view SettingsButton::caption_font() const {
  std::string_view font =
      rt().screen_id() == kLanguage ? "fnt_def" : FontSet(profile().Get_Pref_Language());
  return CaptionFont(caption_, font);
}

double SettingsButton::caption_scale() const {
  bool chinese = language_index(profile().Get_Pref_Language()) == kChinese;
  return rt().screen_id() == kPref && chinese ? 0.8 : 0.6;
}

void SettingsButton::on_draw(engine::Renderer& r) {
  draw_self(r);
  if (caption_.empty() || rt().screen_id() == kInfo) return;
  std::string font(caption_font());
  double scale = caption_scale() * image_yscale;
  std::string shown = caption_;
  if (caption_room > 0) {
    engine::FontBank& fonts = rt().fonts();
    // Room and text scale together: at card scale 0.75 a room of 100 becomes 75 and a text scale
    // of 0.6 becomes 0.45, so the line breaks fall as at full size.
    const FittedText& fit = caption_fit_.fit(
        caption_, scale, caption_room * image_xscale,
        [&](const std::string& line) { return fonts.text_width(font, line); }, caption_lines);
    shown = fit.text;
    scale = fit.scale;
  }
  r.draw_text(rt().fonts(), font, shown, x, y + 40 * image_yscale, engine::HAlign::Center,
              engine::VAlign::Top, kSettingsInk, image_alpha, scale, scale);
}

void SettingsButton::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["caption"] = caption_;
}

void register_settings_button(engine::KindRegistry& kinds) {
  kinds.add_family(kSettingsButtonFamily);
}

}  // namespace game
