// The software renderer's own blend gives what SDL's per-pixel-alpha copy gives (to two
// 255ths: each rounds its own way), over every kind of pixel: clear, covering and in
// between, on rows of every length the four-at-a-time loop and its tail meet.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/pixel_ops.h"

namespace {

TEST(PixelOps, BlendRowMatchesSdlsCopy) {
  std::mt19937 rng(11);
  for (int n : {1, 3, 4, 7, 64, 257}) {
    SCOPED_TRACE(n);
    std::vector<Uint32> from(static_cast<std::size_t>(n)), to(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
      Uint32 a = rng() % 4 == 0 ? 0 : rng() % 4 == 0 ? 255 : rng() % 256;
      from[i] = (a << 24) | (rng() & 0xFFFFFF);
      to[i] = (i % 2 ? 0xFF000000u : (rng() % 256) << 24) | (rng() & 0xFFFFFF);
    }
    std::vector<Uint32> sdl = to;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(from.data(), n, 1, 32, n * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* d =
        SDL_CreateRGBSurfaceWithFormatFrom(sdl.data(), n, 1, 32, n * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(s && d);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);

    engine::pixels::blend_row(to.data(), from.data(), n);
    for (std::size_t i = 0; i < to.size(); ++i)
      for (int shift = 0; shift < 32; shift += 8) {
        int ours = static_cast<int>((to[i] >> shift) & 255);
        int theirs = static_cast<int>((sdl[i] >> shift) & 255);
        EXPECT_LE(std::abs(ours - theirs), 2)
            << "pixel " << i << " channel " << shift / 8 << " over " << std::hex << from[i];
      }
  }
}

}  // namespace
