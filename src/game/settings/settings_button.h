#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"
#include "game/settings/settings_kinds.h"
#include "game/text/text_fit.h"
#include "game/ui/armed_button.h"

namespace game {

// The ink of the settings captions.
inline constexpr engine::Colour kSettingsInk{89, 48, 65};

// The family of every settings-style button.
inline constexpr const char* kSettingsButtonFamily = kind::o_pref_button_def;

// A button of the settings screens (o_pref_button_def): a still picture whose frame shows
// a state, and a caption drawn under it. Concrete kinds refresh both every frame and
// say what a release does. Like every button it acts on release, and only when the touch
// was pressed on it.
//
// Pressed, it shifts 1 left and 1 down, except on the info, language and reset screens;
// leaving it disarms it and puts it back where it rests.
class SettingsButton : public ArmedButton {
 public:
  void on_create() override;
  void on_step() override { refresh(); }
  void on_pressed(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // Moves the button and the place it returns to.
  void place(double x, double y);
  // Anchors the button to the screen's edges (lock) and rests it there.
  void anchor(std::string_view horizontal, std::string_view vertical);
  // Scales picture and caption together.
  void set_scale(double scale);

  const std::string& caption() const { return caption_; }
  // The font the caption is drawn in on the current screen.
  std::string_view caption_font() const;
  // The caption's scale on the current screen, before any fitting to the button.
  double caption_scale() const;

 protected:
  // Brings the caption and the picture frame up to date with the preferences.
  virtual void refresh() {}
  // What a release on the armed button does, after it has gone back to rest.
  virtual void released() {}
  void act() override { released(); }
  // Widest caption, in picture units: a longer one is broken between its words, and drawn
  // smaller only if a word alone is wider; 0 for no limit.
  double caption_room = 0;
  // How many lines the caption may take under the picture.
  int caption_lines = 2;

  std::string caption_;

 private:
  bool shifts() const;
  FitCache caption_fit_;
};

void register_settings_button(engine::KindRegistry& kinds);

}  // namespace game
