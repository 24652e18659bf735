#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render.h"
#include "engine/text.h"
#include "game/text/fonts.h"

namespace {

// Text is rasterised at the output's pixels but keeps the size in units that the plain face
// gives it, so layout is the same at every scale.
TEST(SharpText, TwicePixelsKeepItsSizeInUnits) {
  game::FontFile file = game::locate_font("fnt_def9");
  ASSERT_TRUE(file.ok()) << file.error;
  auto r = engine::Renderer::create_software(100, 50, 2);
  ASSERT_NE(r, nullptr);
  engine::FontBank plain, sharp;
  for (engine::FontBank* bank : {&plain, &sharp}) {
    bank->set_renderer(r->sdl());
    ASSERT_EQ(bank->add("f", file.path, 20), "");
  }
  sharp.set_raster_scale(2);
  int pw = 0, ph = 0, sw = 0, sh = 0;
  SDL_Texture* pt = plain.line("f", "Starlane", &pw, &ph);
  SDL_Texture* st = sharp.line("f", "Starlane", &sw, &sh);
  ASSERT_NE(pt, nullptr);
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(sw, pw);
  EXPECT_EQ(sh, ph);
  EXPECT_EQ(sharp.line_height("f"), plain.line_height("f"));
  int tw = 0, th = 0;
  SDL_QueryTexture(st, nullptr, nullptr, &tw, &th);
  EXPECT_NEAR(tw, 2 * pw, 4);
  EXPECT_NEAR(th, 2 * ph, 4);
}

}  // namespace
