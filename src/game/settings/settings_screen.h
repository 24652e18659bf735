#pragma once

#include <array>

#include "game/game.h"
#include "game/settings/settings_button.h"
#include "game/ui/armed_button.h"

namespace game::kind {
inline constexpr char o_pref_sound[] = "o_pref_sound";
inline constexpr char o_pref_music[] = "o_pref_music";
inline constexpr char o_pref_pil[] = "o_pref_pil";
inline constexpr char o_fps_button[] = "o_fps_button";
inline constexpr char o_pref_info[] = "o_pref_info";
inline constexpr char o_pref_reset_data[] = "o_pref_reset_data";
inline constexpr char o_pref_facebook[] = "o_pref_facebook";
inline constexpr char o_pref_back[] = "o_pref_back";
inline constexpr char o_pref_back1[] = "o_pref_back1";
inline constexpr char o_pref_goktasi[] = "o_pref_goktasi";
inline constexpr char o_coming_soon[] = "o_coming_soon";
inline constexpr char o_pref_header[] = "o_pref_header";
}  // namespace game::kind

namespace game {

// The settings screen `Pref`: a card for each preference (sound, music, battery-friendly
// mode, the frame-rate display, the language) and for the info, reset and social log-in.
// Toggles change the profile in memory; leaving through a back button writes it.

// The sound card: frame 1 while effects are on. Switching them on clicks, so it is heard.
class PrefSound final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// The music card: frame 1 while music is on. Switching it off silences everything at once;
// switching it on starts nothing until a screen asks for music.
class PrefMusic final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// The battery-friendly card: frame 1 while the mode is on; the rule applies to the screen
// at once.
class PrefBattery final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// The frame-rate card: frame = display mode 0 to 4; each release steps to the next corner,
// after the fourth it hides the meter.
class FpsButton final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// The info card: opens the credits. On the settings and info screens it also answers the
// device back key, which leaves for the main menu.
class PrefInfo final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// The reset card: opens the reset question straight away (no loading screen). The reset
// screen shows it as its header.
class PrefResetData final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// The social log-in card: "Log Out" and frame 1 while the service reports the player
// authorised, "Log In" and frame 0 otherwise. A release logs out when logged in and asks
// the service to log in when not.
class PrefSocial final : public SettingsButton {
 public:
  void on_create() override;

 protected:
  void refresh() override;
  void released() override;
};

// The second back button o_pref_back, in the bottom-left corner on the overlay: settings
// and garage write the profile and go to the main menu, info and reset go back to settings,
// sector play goes to the map; elsewhere it only clicks.
class PrefBack final : public ArmedButton {
 public:
  void on_create() override;

 protected:
  void act() override;
};

// The layout of the settings screen on a logical screen of en × boy: the header, the eight
// cards in three rows and the three meteors, centred as one block and drawn smaller on
// screens too short for the 540 × 960 layout.
struct PrefLayout {
  struct Point {
    double x = 0, y = 0;
  };
  double scale = 1;
  Point header;
  // sound, music, battery, frame rate, language, info, log-in, reset
  std::array<Point, 8> cards;
  std::array<Point, 3> meteors;
};
PrefLayout pref_layout(double en, double boy);

// Puts the screen's three meteors where the layout has them: the first two at `large`, the
// third at `small`, times the layout's scale.
void place_meteors(engine::Runtime& rt, const PrefLayout& layout, double large, double small);

// The info and reset screens place their pieces from the 540 × 960 design about the
// screen's centre, drawn smaller on screens too short for it.
struct CentredLayout {
  double scale = 1;
  double cx = 270, cy = 480;
  double x(double design_x) const { return cx + (design_x - 270) * scale; }
  double y(double design_y) const { return cy + (design_y - 480) * scale; }
};
CentredLayout centred_layout(const Game& g);

// The starry backdrop shared by the settings screens: the sky, the two dust layers that
// o_pref_back1 sets drifting, and the two star layers at the settings scales.
void settings_backdrop(Game& g, const char* sky);
// Writes the profile and leaves for the main menu.
void leave_settings(Game& g);

void register_settings_kinds(engine::KindRegistry& kinds);
void register_settings_screen(Game& g);

}  // namespace game
