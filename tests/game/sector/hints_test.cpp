// The tutorial hints in the sectors that have them, in the languages whose texts are long,
// on the displays the game supports.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text.h"
#include "game/frame/geometry.h"
#include "game/sector/hints.h"
#include "game/sector/sector_kinds.h"
#include "game/text/fonts.h"
#include "game/text/text_table.h"
#include "sector_fixture.h"

namespace {

engine::RuntimeConfig on_display(int w, int h) {
  engine::RuntimeConfig c;
  c.headless = true;
  c.seed = 7;
  c.height = static_cast<int>(std::lround(game::logical_height(w, h)));
  return c;
}

TEST(Hints, StayOnTheScreenTheyAreFirstSeenOn) {
  struct Display {
    int w, h;
  } displays[] = {{540, 960}, {1080, 2340}, {1536, 2048}};
  // English, then the languages the station hint of sector 2 ran off the screen in.
  const int languages[] = {0, 2, 3, 4, 5, 6, 1, 7, 9};
  for (const Display& d : displays) {
    for (int lang : languages) {
      SCOPED_TRACE(std::to_string(d.w) + "x" + std::to_string(d.h) + " " +
                   std::string(game::languages()[lang].english_name));
      test::SectorRun run(on_display(d.w, d.h));
      for (const auto& face : game::font_table()) {
        const game::FontFile file = game::locate_font(face.name);
        ASSERT_TRUE(file.ok()) << file.error;
        run.rt.fonts().add(std::string(face.name), file.path, face.pixel_size,
                           face.style & game::kFontBold);
      }
      ASSERT_TRUE(run.g->text.load_translations(STARLANE_BUILD_DATA_DIR).empty());
      run.g->profile.Set_Pref_Language(lang);
      run.g->text.scr_translate(lang);
      run.build_sector(2);
      run.step();
      game::Hint* hint = nullptr;
      game::Hint* arrow = nullptr;
      for (engine::Entity* e : run.rt.all(game::kind::o_help)) {
        auto* h = dynamic_cast<game::Hint*>(e);
        if (h && h->key == "_yazi3") hint = h;
        if (h && h->key == "_yazi15") arrow = h;
      }
      ASSERT_NE(hint, nullptr);
      ASSERT_NE(arrow, nullptr);
      // The arrow hint further up the sector is laid out only when the flight nears it.
      arrow->lay_out();
      EXPECT_FALSE(arrow->laid_out);
      hint->lay_out();
      ASSERT_TRUE(hint->laid_out);
      const engine::View& v = run.rt.view;
      const std::string font(game::HintFont(lang, 3));
      const double half = run.rt.fonts().text_width(font, hint->shown_text) * hint->shown_scale / 2;
      EXPECT_GE(hint->shown_x - half, v.x + game::kHintMargin - 0.5) << hint->shown_text;
      EXPECT_LE(hint->shown_x + half, v.x + v.w - game::kHintMargin + 0.5) << hint->shown_text;
      EXPECT_DOUBLE_EQ(hint->shown_scale, 1);
      const std::string& text = run.g->text.get("_yazi3");
      if (lang == game::kEnglish) {
        // Short enough: shown as written, only moved in from the edge, near its point.
        EXPECT_EQ(hint->shown_text, text);
        EXPECT_NEAR(hint->shown_x, hint->x, 40);
      }
      // Laid out once: the camera moving on does not move it again.
      const double x = hint->shown_x;
      run.rt.view.x += 300;
      hint->lay_out();
      EXPECT_DOUBLE_EQ(hint->shown_x, x);
    }
  }
}

}  // namespace
