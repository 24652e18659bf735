// Every text of every language drawn with the real fonts: each letter must be in the font
// that draws it, and each text must fit where the game shows it on the 540-unit screen, at
// the output scales of the displays the game supports (text is drawn at output size there).
// With STARLANE_TEXT_SHEETS=<dir> set, a PNG sheet per language is written there to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "game/sector/hints.h"
#include "game/text/fonts.h"
#include "game/text/text_fit.h"
#include "game/text/text_table.h"

namespace game {
namespace {

std::vector<char32_t> code_points(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const auto hash = text.find('#', start);
    out.emplace_back(text.substr(start, hash - start));
    if (hash == std::string_view::npos) return out;
    start = hash + 1;
  }
}

// Where a key is shown: the font it is drawn in, the drawing scale, and the widest line it
// may take there, in logical units.
struct Place {
  std::string font;
  double scale;
  int max_width;
  std::string text;      // as the game fills it in
  double min_scale = 1;  // a place that shrinks what runs over: the least it may shrink to
  int wraps_into = 0;    // a place that breaks what runs over: the most lines it may take
};

// The output scales of the supported displays: 540 x 960, 1080 x 2340 and 1536 x 2048 (the
// logical screen is 540 wide on all of them).
constexpr std::array<double, 3> kOutputScales{1.0, 1080.0 / 540, 1536.0 / 540};

Place place_of(std::string_view key, const std::string& text, int lang) {
  const std::string table_font(FontSet(lang));
  if (key.starts_with("_yazi")) {
    const int n = std::atoi(std::string(key.substr(5)).c_str());
    return {std::string(HintFont(lang, n)), 1.0, 520, text};
  }
  if (key == "_PLAY") {
    const std::string font = lang == kRussian || lang == kChinese ? table_font : "fnt_def24";
    return {font, 1.0, 280, text + " 65"};  // the button's face, 320 wide
  }
  // The end panels' titles, inside the panels' rounded frames (the failed panel is 420
  // wide, the cleared panel 448; both and their titles scale together on short screens).
  if (key == "_LEVELCLEARED" || key == "_LEVELFAILED") {
    std::string filled = text;
    for (auto at = filled.find('@'); at != std::string::npos; at = filled.find('@')) {
      filled.replace(at, 1, "65");
    }
    return {table_font, 1.0, key == "_LEVELFAILED" ? 380 : 408, filled};
  }
  if (key == "_BEST") return {table_font, 0.5, 250, text + ": 9,999,999"};
  if (key == "_ARE_YOU_SURE") return {table_font, 1.0, 430, text};         // on the 470-wide panel
  if (key == "_YES" || key == "_NO") return {table_font, 1.0, 140, text};  // 160-wide buttons
  if (key == "_OWNED") return {table_font, 1.0, 160, text};  // the 180-wide buy button
  if (key == "_CONTINUE" || key == "_OR") return {table_font, 1.0, 260, text};
  // The advert continue button's face, 104 wide inside its rim (a long word shrinks).
  if (key == "_WATCH_ADS") return {table_font, 0.45, 104, text, 0.8};
  if (key == "_GO") return {table_font, 0.9, 104, text, 0.8};
  // The editors' dialog prompts: the level editor's in the wide box of its 1800-wide
  // window, the exhaust editor's in the box of the phone screen.
  if (key.starts_with("_LE_") || key.starts_with("_PE_")) {
    std::string filled = text;
    if (auto at = filled.find('@'); at != std::string::npos) filled.replace(at, 1, "276");
    return {table_font, 1.0, key.starts_with("_LE_") ? 1000 : 420, filled};
  }
  // The notice line at the bottom of the screen (a path follows, shrunk to fit).
  if (key.starts_with("_SCREENSHOT")) return {table_font, 0.8, 480, text};
  // The save notices, in the message box of the phone screen.
  if (key == "_SAVE_DAMAGED" || key.starts_with("_SAVE_FAILED") || key == "_ACHIEVEMENTS_DAMAGED")
    return {lang == kChinese ? "fnt_def_chn" : "fnt_def9", 1.0, 420, text};
  // The caption typed from x = 30 with its blinking cursor, and the loading line.
  if (key == "_SECTOR" || key == "_BONUS_SECTOR") {
    std::string filled = text;
    if (auto at = filled.find('@'); at != std::string::npos) filled.replace(at, 1, "65");
    return {table_font, 1.0, 480, filled + "_"};
  }
  if (key == "_LOADING") return {table_font, 1.0, 480, text};
  // The bonus end panel's title, and the gift on the cleared panel.
  if (key == "_BONUS_FINISHED" || key == "_BONUS_FAILED") {
    std::string filled = text;
    if (auto at = filled.find('@'); at != std::string::npos) filled.replace(at, 1, "12");
    return {table_font, 1.0, 408, filled};  // in the cleared panel's frame, as the cleared title
  }
  if (key == "_NEW_BONUS") return {table_font, 1.0, 380, text};
  // The house advert: its banner, the line under it, the coral button beside the cart, and
  // the small label in the corner.
  if (key == "_AD_SHOP") {
    const std::string font = lang == kRussian || lang == kChinese ? table_font : "fnt_def24";
    return {font, 1.0, 460, text};
  }
  if (key == "_AD_WAITING") return {table_font, 0.8, 460, text};
  if (key == "_AD_OPEN_SHOP") return {table_font, 0.68, 270, text};
  if (key == "_AD_LABEL") {
    return {lang == kChinese ? table_font : "fnt_def9", lang == kChinese ? 0.6 : 1.0, 300, text};
  }
  // Between the panel's left edge and its close control.
  if (key == "_ACHIEVEMENTS" || key == "_LEADERBOARDS") return {table_font, 1.0, 360, text};
  if (key == "_USE") return {table_font, 1.0, 160, text};
  if (key == "_REPLAY") return {table_font, 0.75, 200, text};
  if (key.starts_with("_REPLAY")) return {table_font, 0.8, 480, text};
  // The achievement toast's heading, at the top of the screen.
  if (key == "_ACHIEVEMENT_UNLOCKED") return {table_font, 0.6, 460, text};
  // The achievements and leaderboards views: a row's name and its small line beside the
  // round mark (the leaderboards' value keeps its room at the right), the lines under the
  // title and at the bottom. Names shrink to their row; these are the room they start in.
  const std::string small9(SmallFont(lang, "fnt_def9")), mini(SmallFont(lang, "fnt_mini"));
  std::string filled = fill_in_name(fill_in(text, "5000"), "Neptune");
  if (key == "_ACH_SUMMARY") return {mini, 1.0, 452, fill_in(text, "39 / 39")};
  if (key == "_DRAG_TO_SCROLL" || key == "_LB_SUMMARY" || key == "_LB_FOOTER")
    return {mini, 1.0, 452, text};
  if (key == "_LB_TITLE") return {small9, 1.0, 300, filled, 0.8};
  if (key == "_LB_SECTORS") return {mini, 1.0, 300, fill_in(text, "121-135"), 0.8};
  if (key.starts_with("_ACH_")) {
    const bool detail = key.ends_with("_D");
    return {detail ? mini : small9, 1.0, 400, filled, 0.75};
  }
  // The credits: headings, the roles beside "Starlane team", and the handwritten last line.
  const std::string credits_font = lang == kChinese ? table_font : "fnt_def";
  if (key == "_CR_THANKS") return {std::string(HintFont(lang, 0)), 0.72, 432, text, 0.8};
  if (key == "_CR_MADE_BY" || key == "_CR_BUILT_WITH" || key == "_CR_FONTS" || key == "_CR_TOOLS")
    return {credits_font, 0.68, 432, text, 0.8};
  // A role and "Starlane team" share the line: both shrink when they would meet.
  if (key == "_CR_TEAM") return {credits_font, 0.52, 200, text, 0.8};
  if (key.starts_with("_CR_")) return {credits_font, 0.52, 232, text, 0.8};
  // The shop: the line over an unowned ship's buy button, the word flying over a bought
  // ship's pack (at its largest), and a boost's description across the screen.
  if (key == "_SHOP_UNLOCK") return {table_font, 0.8, 440, fill_in(text, "65")};
  if (key == "_SHOP_TAP") return {table_font, 2.5, 440, text};
  if (key.starts_with("_BOOST_")) return {table_font, 0.75, 500, text, 1, 2};
  // The galaxy map's sign, and a bonus node's labels under and on its picture.
  if (key == "_COMING_SOON") return {table_font, 1.0, 440, text};
  if (key == "_BONUS_NODE" || key == "_UNLOCK_AT")
    return {std::string(SmallFont(lang, "fnt_def9")), 0.8, 150, fill_in(text, "65")};
  // The dialogs' button, in the dialogs' font.
  if (key == "_OK") return {lang == kChinese ? "fnt_def_chn" : "fnt_def9", 1.0, 124, text};
  // The settings cards' captions: 100 wide, two lines at most below the card's picture.
  for (const char* caption : {"_SOUND", "_MUSIC", "_LANGUAGE", "_SHOW_FPS", "_BATTERY_FRIENDLY",
                              "_INFO", "_RESET_GAME_DATA", "_LOG_IN", "_LOG_OUT"}) {
    if (key == caption)
      return {std::string(CaptionFont(text, table_font)),
              lang == kChinese ? 0.8 : 0.6,
              100,
              text,
              0.8,
              2};
  }
  // A new key needs its place here, so that it is measured where it is shown.
  ADD_FAILURE() << "no place known for " << key;
  return {table_font, 1.0, 0, text};
}

class FontGlyphs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (size_t i = 0; i < kOutputScales.size(); ++i) {
      for (const auto& face : font_table()) {
        const FontFile file = locate_font(face.name);
        ASSERT_TRUE(file.ok()) << file.error;
        const int size = static_cast<int>(std::lround(face.pixel_size * kOutputScales[i]));
        TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, face.face_index);
        ASSERT_NE(font, nullptr) << face.name << ": " << TTF_GetError();
        TTF_SetFontStyle(font, face.style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);  // as the game draws
        scaled_[i][std::string(face.name)] = font;
      }
    }
    table_ = std::make_unique<TextTable>();
    const auto problems = table_->load_translations(STARLANE_BUILD_DATA_DIR);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  static void TearDownTestSuite() {
    for (auto& fonts : scaled_) {
      for (auto& [name, font] : fonts) TTF_CloseFont(font);
      fonts.clear();
    }
    table_.reset();
    TTF_Quit();
  }

  static TTF_Font* font(const std::string& name, size_t output = 0) {
    return scaled_[output].at(name);
  }

  // Code points of `text` the font cannot draw, as "U+0131 'ı'".
  static std::string missing(const std::string& font_name, std::string_view text) {
    std::string out;
    for (char32_t cp : code_points(text)) {
      if (cp == '#') continue;
      if (!TTF_GlyphIsProvided32(font(font_name), cp)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(cp));
        out += buf;
      }
    }
    return out;
  }

  // One line's width in logical units, as drawn at an output scale.
  static double line_width(const std::string& font_name, const std::string& line,
                           size_t output = 0) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font(font_name, output), line.c_str(), &w, &h);
    return w / kOutputScales[output];
  }
  static double widest_line(const std::string& font_name, std::string_view text,
                            size_t output = 0) {
    double widest = 0;
    for (const auto& line : lines(text))
      widest = std::max(widest, line_width(font_name, line, output));
    return widest;
  }

  static inline std::array<std::map<std::string, TTF_Font*>, kOutputScales.size()> scaled_;
  static inline std::unique_ptr<TextTable> table_;
};

TEST_F(FontGlyphs, EveryLetterIsInTheFontThatDrawsIt) {
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    SCOPED_TRACE(languages()[lang].english_name);
    table_->scr_translate(lang);
    const std::string table_font(FontSet(lang));
    for (const auto& key : text_keys()) {
      const std::string& text = table_->get(key.key);
      EXPECT_EQ(missing(table_font, text), "") << key.key << " in " << table_font << ": " << text;
      const Place p = place_of(key.key, text, lang);
      EXPECT_EQ(missing(p.font, p.text), "") << key.key << " in " << p.font << ": " << p.text;
    }
    // Numbers the game puts next to the texts.
    EXPECT_EQ(missing(table_font, "0123456789,:/ "), "");
    const std::string caption(languages()[lang].caption);
    const std::string caption_font(CaptionFont(caption, "fnt_def"));
    EXPECT_EQ(missing(caption_font, caption), "") << caption;
  }
}

TEST_F(FontGlyphs, TheOtherFontsDrawWhatTheyAreGiven) {
  EXPECT_EQ(missing("fnt_Pixel32", "World_"), "");
  EXPECT_EQ(missing("fnt_console", "0123456789 LEVEL_EDITOR Mouse x: y: ICount: TplmSure: Lvl "),
            "");
  EXPECT_EQ(missing("fnt_con_ufak", "_"), "");
  EXPECT_EQ(missing("fnt_mini", "Q Shape: W Renk1: -0.5 123 456"), "");
  EXPECT_EQ(missing("fnt_def9", "Bonus Unlock Level 12"), "");
  EXPECT_EQ(missing("fnt_def24", "x 1234"), "");
  EXPECT_EQ(missing("fnt_def", "LOADING Use NEW BONUS"), "");
}

TEST_F(FontGlyphs, FontsReportWhatTheyLack) {
  // So the checks above can fail: Kaushan Script has no Cyrillic, DejaVu no Chinese.
  EXPECT_NE(missing("fnt_elyazisi", "звёзды"), "");
  EXPECT_NE(missing("fnt_def", "星星"), "");
}

TEST_F(FontGlyphs, TextsFitWhereTheyAreShown) {
  for (size_t out = 0; out < kOutputScales.size(); ++out) {
    SCOPED_TRACE("output scale " + std::to_string(kOutputScales[out]));
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      SCOPED_TRACE(languages()[lang].english_name);
      table_->scr_translate(lang);
      for (const auto& key : text_keys()) {
        // The hints have a rule of their own (below).
        if (key.key.starts_with("_yazi")) continue;
        const Place p = place_of(key.key, table_->get(key.key), lang);
        if (p.wraps_into > 0) {
          // Broken between words as the game does it: hardly smaller, in few enough lines.
          const FittedText fit = fit_text(
              p.text, p.scale, p.max_width,
              [&](const std::string& line) {
                return static_cast<int>(std::ceil(line_width(p.font, line, out)));
              },
              p.wraps_into);
          EXPECT_GE(fit.scale, p.scale * p.min_scale) << key.key << " \"" << fit.text << "\" in "
                                                      << p.font << " at " << fit.scale / p.scale;
          EXPECT_LE(lines(fit.text).size(), static_cast<size_t>(p.wraps_into))
              << key.key << " \"" << fit.text << "\" in " << p.font;
          continue;
        }
        const double width = widest_line(p.font, p.text, out) * p.scale;
        EXPECT_LE(width * p.min_scale, p.max_width)
            << key.key << " \"" << p.text << "\" in " << p.font;
      }
      // The language screen's buttons: one line under the flag, 100 wide. Only the fixed
      // "tlhIngan-Klingon" is drawn noticeably smaller there.
      const std::string caption(languages()[lang].caption);
      const std::string caption_font(CaptionFont(caption, "fnt_def"));
      const FittedText fit = fit_text(
          caption, 0.6, 100,
          [&](const std::string& line) {
            return static_cast<int>(std::ceil(line_width(caption_font, line, out)));
          },
          1);
      EXPECT_EQ(lines(fit.text).size(), 1u) << fit.text;
      EXPECT_GE(fit.scale, 0.6 * (lang == 9 ? 0.6 : 0.9)) << fit.text;
    }
  }
}

// A hint keeps its point in the sector and is laid out against the screen it is first seen
// on: wherever that point lies across the screen (sector 2's station hint is 100 units from
// the right edge), every hint of every language stays inside the screen, legible.
TEST_F(FontGlyphs, HintsStayOnTheScreen) {
  constexpr double kMargin = kHintMargin;
  for (size_t out = 0; out < kOutputScales.size(); ++out) {
    SCOPED_TRACE("output scale " + std::to_string(kOutputScales[out]));
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      SCOPED_TRACE(languages()[lang].english_name);
      table_->scr_translate(lang);
      for (int n = 1; n <= 16; ++n) {
        const std::string font_name(HintFont(lang, n));
        const std::string& text = table_->help_text(n);
        auto measure = [&](const std::string& line) {
          return static_cast<int>(std::ceil(line_width(font_name, line, out)));
        };
        for (double x : {0.0, 100.0, 270.0, 440.0, 540.0}) {
          const PlacedNote note = place_note(text, 1.0, 300 + x, 300, 540, kMargin, measure);
          const double half = widest_line(font_name, note.fit.text, out) * note.fit.scale / 2;
          EXPECT_GE(note.x - half, 300 + kMargin - 0.5)
              << n << " at " << x << ": " << note.fit.text;
          EXPECT_LE(note.x + half, 840 - kMargin + 0.5)
              << n << " at " << x << ": " << note.fit.text;
          EXPECT_GE(note.fit.scale, 0.85) << n << ": " << note.fit.text;
          EXPECT_LE(lines(note.fit.text).size(), 7u) << n << ": " << note.fit.text;
        }
      }
    }
  }
}

// Draws every text of every language as the game would (font, scale, line breaks) onto a
// sheet; saved as PNG when STARLANE_TEXT_SHEETS names a folder.
TEST_F(FontGlyphs, SheetsRender) {
  const char* out_dir = std::getenv("STARLANE_TEXT_SHEETS");
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    table_->scr_translate(lang);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 720, 7000, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 246, 240));
    int y = 8;
    auto draw = [&](const std::string& font_name, std::string_view text, double scale, int x,
                    SDL_Color colour) -> int {
      int bottom = y;
      for (const auto& line : lines(text)) {
        if (line.empty()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font(font_name), line.c_str(), colour);
        EXPECT_NE(s, nullptr) << TTF_GetError();
        if (!s) continue;
        SDL_Rect dst{x, bottom, static_cast<int>(s->w * scale), static_cast<int>(s->h * scale)};
        SDL_BlitScaled(s, nullptr, sheet, &dst);
        bottom += dst.h;
        SDL_FreeSurface(s);
      }
      return bottom;
    };
    const SDL_Color label{120, 120, 120, 255}, ink{89, 48, 65, 255};
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& key : text_keys()) rows.emplace_back(key.key, table_->get(key.key));
    rows.emplace_back("caption", languages()[lang].caption);
    for (const auto& [key, text] : rows) {
      Place p = key == "caption" ? Place{std::string(CaptionFont(text, "fnt_def")), 0.6, 180, text}
                                 : place_of(key, text, lang);
      draw("fnt_mini", key, 1.0, 8, label);
      int bottom = 0;
      if (key.starts_with("_yazi")) {
        SDL_Rect band{150, y, 560, 0};
        band.h = static_cast<int>(lines(p.text).size()) * TTF_FontLineSkip(font(p.font)) + 4;
        SDL_FillRect(sheet, &band, SDL_MapRGB(sheet->format, 20, 24, 48));
        bottom = draw(p.font, p.text, p.scale, 154, SDL_Color{235, 255, 255, 255});
      } else {
        bottom = draw(p.font, p.text, p.scale, 154, ink);
      }
      y = std::max(bottom, y + 16) + 6;
    }
    if (out_dir) {
      std::filesystem::create_directories(out_dir);
      SDL_Rect crop{0, 0, sheet->w, std::min(y + 8, sheet->h)};
      SDL_Surface* cut =
          SDL_CreateRGBSurfaceWithFormat(0, crop.w, crop.h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_BlitSurface(sheet, &crop, cut, nullptr);
      const auto file = std::filesystem::path(out_dir) /
                        ("text_" + std::string(languages()[lang].file_stem) + ".png");
      EXPECT_EQ(IMG_SavePNG(cut, file.c_str()), 0) << IMG_GetError();
      SDL_FreeSurface(cut);
    }
    EXPECT_LT(y, sheet->h) << "sheet too short for " << languages()[lang].english_name;
    SDL_FreeSurface(sheet);
  }
}

}  // namespace
}  // namespace game
