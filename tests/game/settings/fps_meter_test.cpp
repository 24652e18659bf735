#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "../frame/frame_fixture.h"
#include "game/screens.h"

namespace {

// Where the meter's green text landed in a drawn frame.
struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  int brightest = 0;  // the strongest green of the text
  bool found() const { return x1 >= 0; }
};

Box green_text(engine::Runtime& rt) {
  rt.draw();
  int w = rt.screen_width(), h = rt.screen_height();
  std::vector<Uint32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  SDL_RenderReadPixels(rt.renderer()->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  Box b;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Uint32 p = px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
      if (g > 180 && r < 80 && bl < 80) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
        b.brightest = std::max(b.brightest, g);
      }
    }
  }
  return b;
}

// The meter in each of its corners, below the top bars where a screen has them, and in the
// level editor's own place with its extra lines.
TEST(FpsMeter, SitsInTheCornerOfItsModeWithTheScreensMargin) {
  struct Case {
    int screen;
    int mode;
    bool left, top;
    int margin;  // the distance from the edge it is aligned to
  };
  const Case cases[] = {
      {game::kPref, 1, true, true, 10},
      {game::kPref, 2, false, true, 10},
      {game::kPref, 3, false, false, 10},
      {game::kPref, 4, true, false, 10},
      {game::kMap, 1, true, true, 70},
      {game::kMap, 3, false, false, 10},
      // In a sector the HUD's frame picture covers the screen; the meter stays on top of it.
      {game::kGame, 1, true, true, 70},
      {game::kGame, 3, false, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " mode " + std::to_string(c.mode));
    test::TempDir dir;
    test::FrameGame fg(dir.path(), 0, 0, c.screen);
    fg.g->load_content();
    fg.g->profile.Set_Pref_FPS(c.mode);
    fg.step();
    Box b = green_text(*fg.rt);
    ASSERT_TRUE(b.found());
    // Nothing of the screen is drawn over the counter: its green is at full strength.
    EXPECT_GE(b.brightest, 250);
    int w = fg.rt->screen_width(), h = fg.rt->screen_height();
    // The glyphs sit a few pixels inside the text's box.
    if (c.left)
      EXPECT_NEAR(b.x0, 10, 4);
    else
      EXPECT_NEAR(b.x1, w - 10, 4);
    if (c.top)
      EXPECT_NEAR(b.y0, c.margin, 6);
    else
      EXPECT_NEAR(b.y1, h - c.margin, 6);
  }

  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, game::kPref);
  fg.g->load_content();
  fg.g->profile.Set_Pref_FPS(0);
  fg.step();
  EXPECT_FALSE(green_text(*fg.rt).found());
}

TEST(FpsMeter, TheLevelEditorShowsItsLinesAtItsOwnPlace) {
  // One line of the counter, as other screens show it.
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, game::kPref);
  fg.g->load_content();
  fg.g->profile.Set_Pref_FPS(1);
  fg.step();
  Box one = green_text(*fg.rt);
  ASSERT_TRUE(one.found());

  // The editor turns its mode on; the counter and its seven lines sit above the editor's
  // bottom bar, whatever the mode's corner.
  test::TempDir edir;
  test::FrameGame editor(edir.path(), 0, 0, game::kEditor);
  editor.g->load_content();
  editor.g->profile.Set_Pref_FPS(2);
  editor.step();
  ASSERT_EQ(editor.g->state.editoraktif, 1);
  Box lines = green_text(*editor.rt);
  ASSERT_TRUE(lines.found());
  EXPECT_NEAR(lines.x0, 4, 4);
  EXPECT_NEAR(lines.y1, 910, 6);
  EXPECT_GT(lines.y1 - lines.y0, 5 * (one.y1 - one.y0));
}

}  // namespace
