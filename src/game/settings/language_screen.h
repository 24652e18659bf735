#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/settings/settings_button.h"
#include "game/text/text_table.h"

namespace game {

// The language screen `Language`: a title card showing the language in use and ten
// language buttons under it. Choosing one switches every text at once; the profile keeps
// it in memory until the settings screen is left, which writes it.

// The title card o_language_title: the flag of the current language, its own name under it.
class LanguageTitle final : public GameEntity {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;

  const std::string& text() const;
  std::string_view font() const;
  void set_scale(double scale) { image_xscale = image_yscale = scale; }
};

// A language button o_language; the n-th one created stands for language n.
class LanguageButton final : public SettingsButton {
 public:
  void on_create() override;
  int index() const { return index_; }
  void dump_vars(nlohmann::json& vars) const override;

 protected:
  void refresh() override;
  void released() override;

 private:
  int index_ = 0;
};

// The settings screen's language button o_language_sec: the current flag, captioned with
// the language's own name; it opens the language screen.
class LanguageChoice final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// Where the title and the buttons sit on a logical screen of en × boy: centred as one
// block, and drawn smaller on screens too short for the 540 × 960 layout.
struct LanguageLayout {
  struct Point {
    double x = 0, y = 0;
  };
  double scale = 1;
  Point title;
  std::array<Point, kLanguageCount> buttons;
};
LanguageLayout language_layout(double en, double boy);

void register_language_kinds(engine::KindRegistry& kinds);
void register_language_screen(Game& g);

}  // namespace game
