/*
 * Shows the credits on the Info screen and returns to the settings when the player taps. A fixed
 * list of lines is drawn by one entity, which resolves text keys, shrinks lines that are too wide
 * and steps down the panel. The screen's setup places and scales the card and the panel, and
 * drawing takes its sizes from those entities, so text and pictures scale together.
 */
#include "game/settings/info_screen.h"

#include <algorithm>

#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/text.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/settings/settings_button.h"
#include "game/settings/settings_screen.h"
#include "game/text/fonts.h"
#include "game/text/text_table.h"

namespace game {

namespace {

// Used for headings and the closing note; the entries and the title take kSettingsInk.
constexpr engine::Colour kHeadingInk{152, 50, 127};

// The 540 × 960 layout: the info card as the header, the credits panel under it.
constexpr double kHeaderY = 96;
// This is the panel's centre, not its top: with a height of 680 it spans 192 to 872.
constexpr double kPanelY = 532;
constexpr double kPanelWidth = 500;
constexpr double kPanelHeight = 680;
// 532 - 340 + 30 = 222, which is 30 below the panel's upper edge.
constexpr double kTextTop = kPanelY - kPanelHeight / 2 + 30;
// The 28 credit lines advance 28 × 20.5 = 574, and four gaps of 9 add 36, so the text runs from
// 222 to 832 of a panel ending at 872. Check this sum when adding lines, as nothing clips or
// scrolls them.
constexpr double kLinePitch = 20.5;
constexpr double kHeadingGap = 9;

}  // namespace

// Lines appear in list order. A string starting with an underscore is a text-table key and is
// looked up at each draw; any other string is shown as written, so a literal name must not begin
// with one. Headings and the note use only the left text.
const std::vector<CreditLine>& credits() {
  using S = CreditLine::Style;
  // Built on the first call and kept, so the returned reference stays valid and drawing does not
  // rebuild the list.
  static const std::vector<CreditLine> lines = {
      {S::kHeading, "_CR_MADE_BY", ""},
      {S::kEntry, "_CR_DESIGN", "_CR_TEAM"},
      {S::kEntry, "_CR_PROGRAMMING", "_CR_TEAM"},
      {S::kEntry, "_CR_ART", "_CR_TEAM"},
      {S::kEntry, "_CR_SOUND", "_CR_TEAM"},
      {S::kEntry, "_CR_SECTORS", "_CR_TEAM"},
      {S::kEntry, "_CR_TRANSLATIONS", "_CR_TEAM"},
      {S::kHeading, "_CR_BUILT_WITH", ""},
      {S::kEntry, "SDL2", "zlib"},
      {S::kEntry, "SDL2_image, SDL2_ttf, SDL2_mixer", "zlib"},
      {S::kEntry, "FreeType", "FreeType Licence"},
      {S::kEntry, "HarfBuzz", "MIT"},
      {S::kEntry, "Box2D", "MIT"},
      {S::kEntry, "SimpleIni", "MIT"},
      {S::kEntry, "CLI11", "BSD-3-Clause"},
      {S::kEntry, "JSON for Modern C++ (nlohmann)", "MIT"},
      {S::kHeading, "_CR_FONTS", ""},
      {S::kEntry, "DejaVu Sans", "Bitstream Vera Licence"},
      {S::kEntry, "WenQuanYi Micro Hei", "Apache-2.0 / GPL-3+"},
      {S::kEntry, "Kaushan Script", "SIL OFL 1.1"},
      {S::kEntry, "DotGothic16", "SIL OFL 1.1"},
      {S::kHeading, "_CR_TOOLS", ""},
      {S::kEntry, "librsvg", "LGPL-2+"},
      {S::kEntry, "gettext", "GPL-3+"},
      {S::kEntry, "CMake", "BSD-3-Clause"},
      {S::kEntry, "GoogleTest", "BSD-3-Clause"},
      {S::kEntry, "Google Benchmark", "Apache-2.0"},
      {S::kNote, "_CR_THANKS", ""},
  };
  return lines;
}

// ---------------------------------------------------------------- credits

void InfoCredits::on_create() {
  ui = true;
  touchable = false;
  sprite = "s_info_panel";
  image_speed = 0;
  // In front of the info card, whose plate carries the title drawn here.
  depth = -1;
}

// Remembers that the touch began here. The release of a tap that opened this screen comes without
// a press and is therefore ignored.
void InfoCredits::on_touch_pressed(const engine::Touch&) {
  pressed_here_ = true;
}

// A release anywhere goes back, but only for a touch that began on this screen.
void InfoCredits::on_touch_released(const engine::Touch&) {
  if (!pressed_here_) return;
  // Cleared before leaving, so a further release without a new press does not call Goto again.
  pressed_here_ = false;
  Goto(game(), kPref);
}

// Works from the entity's position and vertical scale, which setup sets equal to the horizontal
// one. The panel is drawn first so that the text lies on top of it.
void InfoCredits::on_draw(engine::Renderer& r) {
  draw_self(r);
  double k = image_yscale;
  // The screen's title on the info card's plate, which draws no caption of its own here.
  if (const engine::Entity* card = rt().first(kind::o_pref_info)) {
    std::string title_font(FontSet(profile().Get_Pref_Language()));
    // The card has its own scale, 0.8 of the panel's. At panel scale 1 the title sits 61 × 0.8 =
    // 48.8 below the card's position, at text scale 0.6.
    double ck = card->image_yscale;
    r.draw_text(rt().fonts(), title_font, game().text.get("_INFO"), card->x, card->y + 61 * ck,
                engine::HAlign::Center, engine::VAlign::Middle, kSettingsInk, 1, 0.75 * ck,
                0.75 * ck);
  }
  // At scale 1 this is 310 above the panel's centre; the columns below end 216 to either side of
  // it, leaving 432 for text.
  double top = y + (kTextTop - kPanelY) * k;
  double left = x - (kPanelWidth / 2 - 34) * k;
  double right = x + (kPanelWidth / 2 - 34) * k;
  // Latin names and licences; the Chinese face also covers them.
  const double lang = profile().Get_Pref_Language();
  std::string font(FontSet(lang));
  if (language_index(lang) != kChinese) font = "fnt_def";
  const std::string note_font(HintFont(lang, 0));
  engine::FontBank& fonts = rt().fonts();
  const TextTable& table = game().text;
  // An empty right-hand text has no underscore, so it passes through without a lookup.
  auto shown = [&table](const std::string& s) -> std::string {
    return s.starts_with("_") ? table.get(s) : s;
  };
  // A line wider than the panel is drawn smaller.
  auto fitted = [&fonts](const std::string& f, const std::string& text, double scale, double room) {
    // With 432 of room, a text 900 wide at scale 0.68 measures 612 and is drawn at 0.68 × 432 /
    // 612 = 0.48. Text that fits keeps its scale and is never enlarged.
    const double w = fonts.text_width(f, text) * scale;
    return w > room && w > 0 ? scale * room / w : scale;
  };
  const double room = right - left;
  double line = top;
  bool first = true;
  for (const CreditLine& c : credits()) {
    const std::string l = shown(c.left), rt_text = shown(c.right);
    switch (c.style) {
      case CreditLine::Style::kHeading: {
        // The first heading skips the gap so that the list starts exactly at the top.
        if (!first) line += kHeadingGap * k;
        const double scale = fitted(font, l, 0.68 * k, room);
        r.draw_text(fonts, font, l, x, line, engine::HAlign::Center, engine::VAlign::Top,
                    kHeadingInk, 1, scale, scale);
        break;
      }
      case CreditLine::Style::kEntry: {
        // Both columns shrink together when they would meet.
        double scale = 0.52 * k;
        const double both =
            (fonts.text_width(font, l) + fonts.text_width(font, rt_text)) * scale + 16 * k;
        // The gap of 16 is taken out on both sides because it does not shrink with the text. At k
        // = 1, texts of 500 and 400 measure 468 + 16 = 484 against 432; the scale is multiplied by
        // 416 / 468, and the result fills 416 + 16 = 432.
        if (both > room && both > 0) scale *= (room - 16 * k) / (both - 16 * k);
        r.draw_text(fonts, font, l, left, line, engine::HAlign::Left, engine::VAlign::Top,
                    kSettingsInk, 1, scale, scale);
        r.draw_text(fonts, font, rt_text, right, line, engine::HAlign::Right, engine::VAlign::Top,
                    kSettingsInk, 0.8, scale, scale);
        break;
      }
      case CreditLine::Style::kNote: {
        line += kHeadingGap * k;
        const double scale = fitted(note_font, l, 0.72 * k, room);
        r.draw_text(fonts, note_font, l, x, line, engine::HAlign::Center, engine::VAlign::Top,
                    kHeadingInk, 1, scale, scale);
        break;
      }
    }
    // A shrunken line still advances by the full pitch, so long translations do not shift the
    // lines below.
    line += kLinePitch * k;
    first = false;
  }
}

// ---------------------------------------------------------------- the screen

void register_info_kinds(engine::KindRegistry& kinds) {
  kinds.add<InfoCredits>(kind::o_info_credits);
}

// The setup lambda keeps a reference to g, so the Game must outlive the screen. Entities placed at
// 0, 0 get their real positions in setup, once the geometry has been applied and the layout worked
// out.
void register_info_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kInfo;
  def.name = "Info";
  // The credits come after the info card, so both answer the back key the same way.
  def.placements = {{kind::o_geri, 44, 56},       {kind::o_pref_back1, 0, 0},
                    {kind::o_pref_goktasi, 0, 0}, {kind::o_pref_goktasi, 0, 0},
                    {kind::o_pref_goktasi, 0, 0}, {kind::o_pref_info, 0, 0},
                    {kind::o_info_credits, 0, 0}, {kind::o_pref_back, 44, 916}};
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    const CentredLayout at = centred_layout(g);
    if (auto* card = dynamic_cast<SettingsButton*>(rt.first(kind::o_pref_info))) {
      // The cast gives null if the card is absent or of another class, and it is then left as
      // placed.
      card->place(at.cx, at.y(kHeaderY));
      card->set_scale(at.scale * 0.8);
    }
    if (engine::Entity* text = rt.first(kind::o_info_credits)) {
      text->x = at.cx;
      text->y = at.y(kPanelY);
      // Both scales must stay equal, because on_draw sizes text and column widths by the vertical
      // one alone.
      text->image_xscale = text->image_yscale = at.scale;
    }
    place_meteors(rt, pref_layout(g.state.en, g.state.boy), 0.7, 0.5);
    settings_backdrop(g, "s_backdrop_07");
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
