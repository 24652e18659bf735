#include "game/settings/settings_button.h"

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "game/frame/geometry.h"
#include "game/frame/screens.h"
#include "game/settings/fonts.h"

namespace game {

void SettingsButton::on_create() {
  ui = true;
  image_speed = 0;
  yaz_.clear();
  rest_x_ = x;
  rest_y_ = y;
}

bool SettingsButton::shifts() const {
  int screen = rt().screen_id();
  return screen != kInfo && screen != kLanguage && screen != kReset;
}

void SettingsButton::place(double px, double py) {
  x = rest_x_ = px;
  y = rest_y_ = py;
}

void SettingsButton::anchor(std::string_view horizontal, std::string_view vertical) {
  x = rest_x_;
  y = rest_y_;
  lock(game(), *this, horizontal, vertical);
  rest_x_ = x;
  rest_y_ = y;
}

void SettingsButton::set_scale(double scale) {
  image_xscale = image_yscale = scale;
}

// A touch that begins elsewhere finds the button disarmed, whatever an earlier touch that
// slid off it left behind.
void SettingsButton::on_touch_pressed(const engine::Touch&) {
  armed_ = false;
}

void SettingsButton::on_pressed(const engine::Touch&) {
  armed_ = true;
  if (shifts()) {
    x = rest_x_ - 1;
    y = rest_y_ + 1;
  }
}

void SettingsButton::on_leave(const engine::Touch&) {
  armed_ = false;
  x = rest_x_;
  y = rest_y_;
}

void SettingsButton::on_released(const engine::Touch&) {
  x = rest_x_;
  y = rest_y_;
  if (!armed_) return;
  armed_ = false;
  released();
}

std::string_view SettingsButton::caption_font() const {
  std::string_view font =
      rt().screen_id() == kLanguage ? "fnt_def" : FontSet(profile().Get_Pref_Language());
  return CaptionFont(yaz_, font);
}

double SettingsButton::caption_scale() const {
  bool chinese = language_index(profile().Get_Pref_Language()) == kChinese;
  return rt().screen_id() == kPref && chinese ? 0.8 : 0.6;
}

void SettingsButton::on_draw(engine::Renderer& r) {
  draw_self(r);
  if (yaz_.empty() || rt().screen_id() == kInfo) return;
  std::string font(caption_font());
  double scale = caption_scale() * image_yscale;
  if (caption_room > 0) {
    double wide = rt().fonts().text_width(font, yaz_) * scale;
    double room = caption_room * image_xscale;
    if (wide > room) scale *= room / wide;
  }
  r.draw_text(rt().fonts(), font, yaz_, x, y + 40 * image_yscale, engine::HAlign::Center,
              engine::VAlign::Top, kSettingsInk, image_alpha, scale, scale);
}

void SettingsButton::dump_vars(nlohmann::json& vars) const {
  vars["caption"] = yaz_;
  vars["armed"] = armed_;
}

void register_settings_button(engine::KindRegistry& kinds) {
  kinds.add_family(kSettingsButtonFamily);
}

}  // namespace game
