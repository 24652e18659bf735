// Without a graphics device the window shows the software surface: the logical screen is
// letterboxed into the window, and a point of the window maps back onto the screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render.h"

namespace {

TEST(SoftwareWindow, TheScreenIsLetterboxedCentredAndAsLargeAsFits) {
  struct Case {
    int w, h, ww, wh;
    SDL_Rect box;
  } cases[] = {
      {540, 960, 540, 960, {0, 0, 540, 960}},
      {540, 960, 1080, 2340, {0, 210, 1080, 1920}},
      {540, 960, 1536, 2048, {192, 0, 1152, 2048}},
      {540, 1170, 270, 1000, {0, 207, 270, 585}},
      {540, 960, 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SDL_Rect b = engine::Renderer::letterbox(c.w, c.h, c.ww, c.wh);
    EXPECT_EQ(b.x, c.box.x) << c.ww << "x" << c.wh;
    EXPECT_EQ(b.y, c.box.y) << c.ww << "x" << c.wh;
    EXPECT_EQ(b.w, c.box.w) << c.ww << "x" << c.wh;
    EXPECT_EQ(b.h, c.box.h) << c.ww << "x" << c.wh;
  }
}

// A window of SDL's off-screen driver: the frame reaches the window's own surface, scaled.
TEST(SoftwareWindow, AFrameReachesTheWindowAndClicksMapBack) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 270, 600, 0);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << SDL_GetError();
  }
  {
    auto r = engine::Renderer::create_for_window(window, 540, 960);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->shows_surface_on_window());
    r->clear({0, 0, 0});
    r->fill_rect(0, 0, 270, 960, {255, 0, 0});  // the left half red
    r->present();
    SDL_Surface* out = SDL_GetWindowSurface(window);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(SDL_LockSurface(out), 0);
    auto at = [&](int x, int y) {
      Uint32 px = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch +
                                             x * out->format->BytesPerPixel);
      Uint8 cr, cg, cb;
      SDL_GetRGB(px, out->format, &cr, &cg, &cb);
      return SDL_Color{cr, cg, cb, 255};
    };
    // 540 × 960 fits 270 × 480 into 270 × 600: 60 black rows above and below.
    EXPECT_EQ(at(10, 300).r, 255);
    EXPECT_EQ(at(260, 300).r, 0);
    EXPECT_EQ(at(10, 30).r, 0) << "the bar above the screen";
    EXPECT_EQ(at(10, 570).r, 0) << "the bar below the screen";
    SDL_UnlockSurface(out);
    float lx = 0, ly = 0;
    r->window_to_logical(135, 300, lx, ly);
    EXPECT_NEAR(lx, 270, 1);
    EXPECT_NEAR(ly, 480, 1);
    r->window_to_logical(0, 60, lx, ly);
    EXPECT_NEAR(lx, 0, 1);
    EXPECT_NEAR(ly, 0, 1);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
