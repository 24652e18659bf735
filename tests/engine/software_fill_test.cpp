// Filled rectangles drawn by the software renderer's own loop land on the pixels SDL fills
// and blend as SDL blends them: opaque and see-through, at fractional and negative
// positions, reaching past the screen, inside a clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render.h"

namespace {

std::vector<Uint32> draw(bool exact) {
  auto r = engine::Renderer::create_software(64, 48);
  EXPECT_TRUE(r);
  if (!r) return {};
  r->set_exact(exact);
  r->clear({20, 40, 60});
  // A ground of stripes, then see-through and opaque fills across it.
  for (int i = 0; i < 8; ++i)
    r->fill_rect(i * 8, 0, i * 8 + 8, 48,
                 {static_cast<Uint8>(i * 30), static_cast<Uint8>(255 - i * 30), 128});
  struct Fill {
    double x1, y1, x2, y2;
    engine::Colour c;
    double alpha;
  } fills[] = {{-10.5, 3.7, 20.2, 30.9, {255, 0, 0}, 0.3},
               {10.25, -5, 70, 12.5, {0, 0, 255}, 0.75},
               {30, 20, 30.4, 20.4, {255, 255, 255}, 1},
               {40.6, 30.2, 90, 90, {250, 200, 10}, 0.5},
               {5, 40, 60, 47, {0, 0, 0}, 1}};
  for (const Fill& f : fills) r->fill_rect(f.x1, f.y1, f.x2, f.y2, f.c, f.alpha);
  SDL_Rect clip{16, 8, 24, 24};
  SDL_RenderSetClipRect(r->sdl(), &clip);
  r->fill_rect(0, 0, 64, 48, {255, 0, 255}, 0.4);
  SDL_RenderSetClipRect(r->sdl(), nullptr);
  return r->read_pixels();
}

TEST(SoftwareFill, DrawsWhatSdlFills) {
  std::vector<Uint32> fast = draw(false), exact = draw(true);
  ASSERT_EQ(fast.size(), 64u * 48u);
  ASSERT_EQ(fast.size(), exact.size());
  for (std::size_t i = 0; i < fast.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8) {
      int ours = static_cast<int>((fast[i] >> shift) & 255);
      int theirs = static_cast<int>((exact[i] >> shift) & 255);
      ASSERT_LE(std::abs(ours - theirs), 1)
          << "pixel " << i % 64 << ", " << i / 64 << " channel " << shift / 8;
    }
}

}  // namespace
