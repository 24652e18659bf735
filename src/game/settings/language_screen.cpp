/*
 * Builds the language screen and the settings screen's language card. The screen's setup moves the
 * title and the buttons to the spots that language_layout works out for the current screen size. A
 * release on a button stores its index in the profile and switches the text table to it; the title
 * and the card are not told, but read the profile and the table again as they step or draw. A
 * button takes its index from the order of creation, and the setup places it by that index.
 */
#include "game/settings/language_screen.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "game/frame/fps_meter.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/settings/settings_kinds.h"
#include "game/text/fonts.h"

namespace game {

namespace {

constexpr const char* kTitleKind = kind::o_language_title;
constexpr const char* kButtonKind = kind::o_language;
constexpr const char* kChoiceKind = kind::o_language_sec;

// The 540 × 960 layout: the title card under the top edge, then three rows of three
// buttons and the tenth alone in the middle of a fourth row.
constexpr LanguageLayout::Point kDesignCentre{270, 480};
constexpr LanguageLayout::Point kDesignTitle{270, 150};
constexpr double kColumnX[] = {100, 270, 440};
constexpr double kFirstRowY = 330;
constexpr double kRowPitch = 165;

// Widest a caption may run before it is drawn smaller: about the card's plate.
constexpr double kTitleRoom = 176;
constexpr double kButtonRoom = 100;

// The result serves as a picture frame number, so the flags in the title and card pictures must
// stand in language order.
int current_language(const Game& g) {
  return language_index(g.profile.Get_Pref_Language());
}

}  // namespace

// Scale stops at 1, so a taller screen spreads nothing out; it only moves the centre. Offsets from
// the design centre are scaled and added to the locked centre, which keeps the block together.
LanguageLayout language_layout(double en, double boy) {
  LanguageLayout out;
  out.scale = std::min(1.0, boy / kDesignHeight);
  double cx = kDesignCentre.x, cy = kDesignCentre.y;
  lock_point(en, boy, cx, cy, "center", "middle");
  auto at = [&](double x, double y) {
    return LanguageLayout::Point{cx + (x - kDesignCentre.x) * out.scale,
                                 cy + (y - kDesignCentre.y) * out.scale};
  };
  out.title = at(kDesignTitle.x, kDesignTitle.y);
  for (int i = 0; i < kLanguageCount; ++i) {
    int row = i / 3;
    // The last button would fall in the left column, so it is given the middle one: index 9 has
    // row 3 and sits at x 270, y 330 + 165 * 3 = 825. Index 5 has row 1 and column 2, so 440, 495.
    double x = i == kLanguageCount - 1 ? kColumnX[1] : kColumnX[i % 3];
    out.buttons[static_cast<size_t>(i)] = at(x, kFirstRowY + kRowPitch * row);
  }
  return out;
}

// ---------------------------------------------------------------- title

void LanguageTitle::on_create() {
  ui = true;
  touchable = false;
  sprite = kTitleKind;
  image_speed = 0;
  image_index = current_language(game());
}

// Keeps image_index true for code that reads it; on_draw asks the profile itself.
void LanguageTitle::on_step() {
  image_index = current_language(game());
}

const std::string& LanguageTitle::text() const {
  return game().text.get("_LANGUAGE");
}

std::string_view LanguageTitle::font() const {
  return FontSet(profile().Get_Pref_Language());
}

// A picture that is not found is skipped and the name is still drawn; an empty name leaves the
// flag alone.
void LanguageTitle::on_draw(engine::Renderer& r) {
  // Drawn from the profile, not from the last step, so a choice shows in the same frame.
  const engine::Picture* p = rt().sprites().find(sprite);
  if (p) r.draw_picture(*p, current_language(game()), x, y, image_xscale, image_yscale);
  const std::string& name = text();
  if (name.empty()) return;
  std::string f(font());
  double scale = 0.8 * image_yscale;
  double wide = rt().fonts().text_width(f, name) * scale;
  double room = kTitleRoom * image_xscale;
  // Shrinks the name just enough to fill the room. At card scale 1, a name 440 wide in the font
  // measures 352 at 0.8, twice the room of 176, so it is drawn at 0.4.
  if (wide > room) scale *= room / wide;
  r.draw_text(rt().fonts(), f, name, x, y + 40 * image_yscale, engine::HAlign::Center,
              engine::VAlign::Middle, kSettingsInk, image_alpha, scale, scale);
}

// ---------------------------------------------------------------- language buttons

void LanguageButton::on_create() {
  SettingsButton::on_create();
  sprite = kButtonKind;
  caption_room = kButtonRoom;
  caption_lines = 1;  // the flag fills the button above it
  // This button is already counted.
  index_ = std::clamp(static_cast<int>(rt().count(kButtonKind)) - 1, 0, kLanguageCount - 1);
  refresh();
}

void LanguageButton::refresh() {
  image_index = index_;
  caption_ = languages()[static_cast<size_t>(index_)].caption;
}

// Both calls are needed: the profile decides the flag and the font, the text table the words. With
// the first alone, the title would show the new flag over the old name.
void LanguageButton::released() {
  Game& g = game();
  g.profile.Set_Pref_Language(index_);
  g.text.scr_translate(index_);
  g.sound.play_sound(kSoundClick);
}

void LanguageButton::dump_vars(nlohmann::json& vars) const {
  SettingsButton::dump_vars(vars);
  vars["index"] = index_;
}

// ---------------------------------------------------------------- settings screen button

void LanguageChoice::on_create() {
  SettingsButton::on_create();
  caption_room = kButtonRoom;
  refresh();
  anchor("center", "middle");
}

void LanguageChoice::refresh() {
  // A card of the settings screen's own size, showing the flag in use.
  sprite = kChoiceKind;
  image_index = current_language(game());
  caption_ = game().text.get("_LANGUAGE");
}

void LanguageChoice::released() {
  // Leads on from the settings screen alone; on another screen a release does nothing.
  if (rt().screen_id() == kPref) Goto(game(), kLanguage);
}

// ---------------------------------------------------------------- the screen

void register_language_kinds(engine::KindRegistry& kinds) {
  kinds.add<LanguageTitle>(kTitleKind);
  kinds.add<LanguageButton>(kButtonKind, kSettingsButtonFamily);
  kinds.add<LanguageChoice>(kChoiceKind, kSettingsButtonFamily);
}

void register_language_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kLanguage;
  def.name = "Language";
  def.placements = {{kind::o_geri, 44, 56}, {kTitleKind, kDesignTitle.x, kDesignTitle.y}};
  for (int i = 0; i < kLanguageCount; ++i) def.placements.push_back({kButtonKind, 0, 0});
  // The setup keeps a reference to g, so the Game must outlive the registered screen. The buttons
  // are placed at 0, 0 and get their real positions here.
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    LanguageLayout layout = language_layout(g.state.en, g.state.boy);
    if (auto* title = dynamic_cast<LanguageTitle*>(rt.first(kTitleKind))) {
      title->x = layout.title.x;
      title->y = layout.title.y;
      title->set_scale(layout.scale);
    }
    for (engine::Entity* e : rt.all(kButtonKind)) {
      auto* b = dynamic_cast<LanguageButton*>(e);
      if (!b) continue;
      // Goes by the button's own index, so the order in which rt.all lists them does not matter.
      const LanguageLayout::Point& at = layout.buttons[static_cast<size_t>(b->index())];
      b->place(at.x, at.y);
      b->set_scale(layout.scale);
    }

    engine::Backdrop& back = rt.backdrop();
    back.colour = engine::Colour{8, 10, 30};
    // The sky is drawn for 540 × 960 and grows to cover taller screens.
    engine::BackdropLayer& sky = back.layer(0);
    sky.picture = "s_backdrop_07";
    sky.visible = true;
    sky.xscale = sky.yscale = std::max(1.0, g.state.boy / kDesignHeight);
    // Centres the widened sky: at height 1200 the scale is 1.25, the width 675, and x becomes
    // -67.5, which hides the same amount on both sides.
    sky.x = (kDesignWidth - kDesignWidth * sky.xscale) / 2;
    // A far planet rises behind the lone bottom button's empty corner.
    engine::BackdropLayer& planet = back.layer(1);
    planet.picture = "s_far_planet_3";
    planet.visible = true;
    planet.xscale = planet.yscale = 0.55;
    planet.tint = engine::Colour{128, 128, 128};
    planet.x = -120;
    // Measured from the bottom edge, so the planet stays in its corner at any screen height.
    planet.y = g.state.boy - 190;
    for (int i : {4, 5}) {
      back.layer(i).picture = i == 4 ? "s_backdrop_04" : "s_backdrop_05";
      back.layer(i).tile_x = back.layer(i).tile_y = true;
    }
    apply_battery_rule(g);
    back.layer(4).xscale = back.layer(4).yscale = 3.2;
    back.layer(5).xscale = back.layer(5).yscale = 3.1;
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
