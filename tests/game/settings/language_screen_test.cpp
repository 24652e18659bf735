#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../frame/frame_fixture.h"
#include "engine/backdrop.h"
#include "engine/dialogs.h"
#include "game/frame/navigation.h"
#include "game/settings/language_screen.h"
#include "game/sound/sound_files.h"
#include "game/store/profile_io.h"
#include "game/text/fonts.h"

namespace {

using game::kLanguage;
using game::kLoading;
using game::kMenu;
using game::kPref;

// A game started on one screen, with the language cards at their real sizes and origins.
struct LanguageGame {
  explicit LanguageGame(int screen, int display_w = 0, int display_h = 0)
      : fg(dir.path(), display_w, display_h, screen) {
    picture("o_language", 140, 140, 10, 70, 68);
    picture("o_language_title", 220, 180, 10, 110, 81);
    picture("o_language_sec", 140, 166, 10, 70, 60);
    // The click is heard (and logged) only once the sounds are there.
    game::load_sound_files(fg.rt->audio(), STARLANE_BUILD_DATA_DIR);
  }

  void picture(const std::string& name, int w, int h, int frames, double ox, double oy) {
    SDL_Texture* tex = SDL_CreateTexture(fg.rt->renderer()->sdl(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, w * frames, h);
    fg.rt->sprites().add(name, tex, w, h, frames, ox, oy);
  }

  std::vector<game::LanguageButton*> buttons() const {
    std::vector<game::LanguageButton*> out;
    for (engine::Entity* e : fg.rt->all("o_language"))
      out.push_back(dynamic_cast<game::LanguageButton*>(e));
    return out;
  }
  game::LanguageButton* button(int index) const {
    for (game::LanguageButton* b : buttons())
      if (b && b->index() == index) return b;
    return nullptr;
  }
  game::LanguageTitle* title() const {
    return dynamic_cast<game::LanguageTitle*>(fg.first("o_language_title"));
  }
  void tap(const engine::Entity& e) { fg.tap(e.x, e.y); }

  // The language as the save file holds it now.
  double saved_language() {
    game::Profile reread;
    game::read_profile(fg.g->save, reread, fg.g->state);
    return reread.Get_Pref_Language();
  }
  int clicks() const {
    int n = 0;
    for (const auto& entry : fg.g->sound.log())
      if (entry.op == "SesCal" && entry.id == game::kSoundClick) ++n;
    return n;
  }

  test::TempDir dir;
  test::FrameGame fg;
};

TEST(LanguageScreen, EachButtonShowsItsOwnLanguageInItsOwnFont) {
  LanguageGame lg(kLanguage);
  // While Chinese is in use the other captions still draw in the Latin font.
  lg.fg.g->profile.Set_Pref_Language(game::kChinese);
  lg.fg.g->text.scr_translate(game::kChinese);
  lg.fg.step();
  std::vector<game::LanguageButton*> buttons = lg.buttons();
  ASSERT_EQ(buttons.size(), static_cast<size_t>(game::kLanguageCount));
  for (int i = 0; i < game::kLanguageCount; ++i) {
    game::LanguageButton* b = lg.button(i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->image_index, i);
    EXPECT_EQ(b->caption(), game::languages()[static_cast<size_t>(i)].caption);
    std::string_view font = i == game::kRussian   ? "fnt_def_rus"
                            : i == game::kChinese ? "fnt_def_chn"
                                                  : "fnt_def";
    EXPECT_EQ(b->caption_font(), font) << i;
    EXPECT_DOUBLE_EQ(b->caption_scale(), 0.6) << i;
  }
}

// Every language in turn: the title's flag, its own name and its font follow at once, the
// click plays, and the screen stays.
TEST(LanguageScreen, ChoosingALanguageSwitchesTheTitleAtOnce) {
  LanguageGame lg(kLanguage);
  lg.fg.step();
  for (int i : {game::kChinese, 1, 2, 3, 4, 5, 6, 7, 9, game::kEnglish}) {
    int clicks = lg.clicks();
    lg.tap(*lg.button(i));
    EXPECT_EQ(lg.fg.g->profile.Get_Pref_Language(), i);
    EXPECT_EQ(lg.fg.g->text.language(), i);
    game::LanguageTitle* title = lg.title();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), game::languages()[static_cast<size_t>(i)].own_name) << i;
    EXPECT_EQ(title->font(), game::FontSet(i)) << i;
    EXPECT_EQ(title->image_index, i);
    EXPECT_EQ(lg.clicks(), clicks + 1) << i;
    lg.fg.step(2);
    EXPECT_EQ(lg.fg.screen(), kLanguage);
  }
}

TEST(LanguageScreen, ChineseReachesEveryTableTextAndItsFont) {
  LanguageGame lg(kLanguage);
  game::TextTable& text = lg.fg.g->text;
  ASSERT_TRUE(text.load_translations(STARLANE_BUILD_DATA_DIR).empty());
  lg.tap(*lg.button(game::kChinese));
  EXPECT_EQ(lg.title()->text(), "中文");
  EXPECT_EQ(game::FontSet(lg.fg.g->profile.Get_Pref_Language()), "fnt_def_chn");
  EXPECT_EQ(text.get("_PLAY"), text.catalogue_text(game::kChinese, "_PLAY"));
  EXPECT_NE(text.get("_PLAY"), "Play");
  // The cleared title shows the sector number in Chinese too.
  EXPECT_NE(text.get("_LEVELCLEARED").find('@'), std::string::npos);
  // The dialogs' button follows the language; English keeps "OK".
  EXPECT_EQ(lg.fg.rt->dialogs().ok_label(), "确定");
  lg.tap(*lg.button(game::kEnglish));
  EXPECT_EQ(lg.fg.rt->dialogs().ok_label(), "OK");
}

// Buttons act on release, and only for a touch that was pressed on them; on this screen
// they do not shift while held.
TEST(LanguageScreen, OnlyAPressAndReleaseOnTheSameButtonChooses) {
  LanguageGame lg(kLanguage);
  lg.fg.step();
  game::LanguageButton* german = lg.button(3);
  game::LanguageButton* french = lg.button(4);
  double gx = german->x, gy = german->y;

  lg.fg.down(gx, gy);
  lg.fg.step();
  EXPECT_TRUE(german->armed());
  EXPECT_DOUBLE_EQ(german->x, gx);
  EXPECT_DOUBLE_EQ(german->y, gy);
  lg.fg.move(french->x, french->y);
  lg.fg.step();
  lg.fg.up();
  lg.fg.step();
  EXPECT_EQ(lg.fg.g->profile.Get_Pref_Language(), game::kEnglish);

  lg.fg.down(270, 20);
  lg.fg.step();
  lg.fg.move(gx, gy);
  lg.fg.step();
  lg.fg.up();
  lg.fg.step();
  EXPECT_EQ(lg.fg.g->profile.Get_Pref_Language(), game::kEnglish);
  EXPECT_EQ(lg.clicks(), 0);
}

TEST(LanguageScreen, TheChoiceIsSavedWhenTheSettingsScreenIsLeft) {
  LanguageGame lg(kPref);
  engine::Entity* open = lg.fg.first("o_language_sec");
  ASSERT_NE(open, nullptr);
  lg.tap(*open);
  EXPECT_EQ(lg.fg.screen(), kLoading);
  lg.fg.step();
  ASSERT_EQ(lg.fg.screen(), kLanguage);

  lg.tap(*lg.button(game::kChinese));
  EXPECT_EQ(lg.saved_language(), game::kEnglish);

  // The back control returns to the settings screen, which still has not written it.
  lg.tap(*lg.fg.first("o_geri"));
  EXPECT_EQ(lg.fg.until_screen(kPref, 3), 1);
  EXPECT_EQ(lg.saved_language(), game::kEnglish);
  // The settings screen's button shows the new language.
  lg.fg.step();
  auto* choice = dynamic_cast<game::SettingsButton*>(lg.fg.first("o_language_sec"));
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->caption(), "中文");
  EXPECT_EQ(choice->image_index, game::kChinese);

  lg.tap(*lg.fg.first("o_geri"));
  EXPECT_EQ(lg.fg.until_screen(kMenu, 3), 1);
  EXPECT_EQ(lg.saved_language(), game::kChinese);
  EXPECT_EQ(lg.fg.g->profile.Get_Pref_Language(), game::kChinese);
}

// On the settings screen captions follow the language's font, larger in Chinese, and a
// pressed button shifts one unit left and down.
TEST(LanguageScreen, SettingsButtonCaptionAndShiftOnTheSettingsScreen) {
  struct Case {
    int language;
    std::string_view font;
    double scale;
  } cases[] = {
      {game::kEnglish, "fnt_def", 0.6},
      {game::kRussian, "fnt_def_rus", 0.6},
      {game::kChinese, "fnt_def_chn", 0.8},
      {7, "fnt_def", 0.6},
  };
  for (const Case& c : cases) {
    LanguageGame lg(kPref);
    lg.fg.g->profile.Set_Pref_Language(c.language);
    lg.fg.g->text.scr_translate(c.language);
    lg.fg.step();
    auto* choice = dynamic_cast<game::SettingsButton*>(lg.fg.first("o_language_sec"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->caption(), game::languages()[static_cast<size_t>(c.language)].own_name);
    EXPECT_EQ(choice->caption_font(), c.font) << c.language;
    EXPECT_DOUBLE_EQ(choice->caption_scale(), c.scale) << c.language;

    double x = choice->x, y = choice->y;
    lg.fg.down(x, y);
    lg.fg.step();
    EXPECT_DOUBLE_EQ(choice->x, x - 1);
    EXPECT_DOUBLE_EQ(choice->y, y + 1);
    lg.fg.move(10, 500);
    lg.fg.step();
    EXPECT_DOUBLE_EQ(choice->x, x);
    EXPECT_DOUBLE_EQ(choice->y, y);
    lg.fg.up();
    lg.fg.step(2);
    EXPECT_EQ(lg.fg.screen(), kPref) << "released off the button";
  }
}

// On the design screen, a tall phone and a short tablet, the title and the ten buttons
// stay on the screen, clear of the back control and of each other.
TEST(LanguageScreen, LayoutFitsTallAndShortScreens) {
  struct Case {
    int w, h;
  } cases[] = {{0, 0}, {1080, 2340}, {1536, 2048}};
  for (const Case& c : cases) {
    LanguageGame lg(kLanguage, c.w, c.h);
    double boy = lg.fg.g->state.boy;
    std::vector<engine::Rect> boxes;
    boxes.push_back(lg.title()->bounds());
    for (game::LanguageButton* b : lg.buttons()) boxes.push_back(b->bounds());
    engine::Rect back = lg.fg.first("o_geri")->bounds();
    for (size_t i = 0; i < boxes.size(); ++i) {
      const engine::Rect& r = boxes[i];
      EXPECT_GE(r.left, 0) << c.w << " box " << i;
      EXPECT_LE(r.right, 540) << c.w << " box " << i;
      EXPECT_GE(r.top, 0) << c.w << " box " << i;
      EXPECT_LE(r.bottom, boy) << c.w << " box " << i;
      EXPECT_FALSE(r.overlaps(back)) << c.w << " box " << i;
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(r.overlaps(boxes[j])) << c.w << " boxes " << i << ", " << j;
    }
    // The block sits in the middle of the screen.
    double top = boxes.front().top, bottom = 0;
    for (const engine::Rect& r : boxes) bottom = std::max(bottom, r.bottom);
    EXPECT_NEAR(top, boy - bottom, 60) << c.w;
  }
}

// Entering the screen applies the battery-friendly rule: the planet and the drifting stars
// go with the flag on; the sky stays.
TEST(LanguageScreen, BatteryFriendlyModeHidesTheMovingBackdrop) {
  for (double flag : {0.0, 1.0}) {
    LanguageGame lg(game::kMenu);
    lg.fg.g->profile.Set_Pref_Battery_Friendly(flag);
    lg.fg.rt->enter_screen(kLanguage);
    const engine::Backdrop& back = lg.fg.rt->backdrop();
    EXPECT_TRUE(back.layer(0).visible) << flag;
    for (int layer : {1, 4, 5}) EXPECT_EQ(back.layer(layer).visible, flag == 0) << layer;
  }
}

// The screen only ever stores 0 to 9; anything else in the profile shows as English.
TEST(LanguageScreen, AStoredLanguageOutsideTheTableShowsEnglish) {
  LanguageGame lg(game::kMenu);
  lg.fg.g->profile.Set_Pref_Language(42);
  lg.fg.g->text.scr_translate(42);
  lg.fg.rt->enter_screen(kLanguage);
  lg.fg.step();
  EXPECT_EQ(lg.title()->image_index, game::kEnglish);
  EXPECT_EQ(lg.title()->text(), "English");
  EXPECT_EQ(lg.title()->font(), "fnt_def");
}

}  // namespace
