// The software renderer's picture cache reads a picture the same whichever way its texture
// was made: a streaming page is seen where it lies, free of the cache's budget; any other
// texture is copied and counted.
#include "engine/picture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/pixel_ops.h"

namespace engine {
namespace {

struct Made {
  const char* name;
  Uint32 format;
  int access;
  bool seen_in_place;
};

TEST(PictureCache, APictureReadsTheSameCopiedOrSeenInPlace) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(screen, nullptr);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
  ASSERT_NE(r, nullptr);
  const int w = 70, h = 45;
  // Every alpha, clear pixels with colour in them included: a copy keeps them as they are.
  std::vector<Uint32> argb(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      argb[static_cast<std::size_t>(y * w + x)] =
          (static_cast<Uint32>((x * 11 + y * 5) & 255) << 24) | (static_cast<Uint32>(x * 3) << 16) |
          (static_cast<Uint32>(y * 5) << 8) | static_cast<Uint32>((x ^ y) & 255);
  std::vector<Uint32> abgr(argb.size());
  pixels::swap_red_blue(abgr.data(), argb.data(), static_cast<int>(argb.size()));

  const Made kMade[] = {
      {"streaming ABGR page", SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, true},
      {"streaming ARGB page", SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, true},
      {"static ABGR texture", SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, false},
      {"static ARGB texture", SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, false},
  };
  const SDL_Rect part{9, 4, 52, 33};
  for (const Made& m : kMade) {
    SCOPED_TRACE(m.name);
    SDL_Texture* t = SDL_CreateTexture(r, m.format, m.access, w, h);
    ASSERT_NE(t, nullptr);
    const auto& px = m.format == SDL_PIXELFORMAT_ARGB8888 ? argb : abgr;
    ASSERT_EQ(SDL_UpdateTexture(t, nullptr, px.data(), w * 4), 0);
    PictureCache cache(r, 1 << 20);
    const PictureCache::Pixels* p = cache.source(t, part);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->view != nullptr, m.seen_in_place);
    ASSERT_EQ(p->w, part.w);
    ASSERT_EQ(p->h, part.h);
    int wrong = 0;
    for (int y = 0; y < part.h; ++y)
      for (int x = 0; x < part.w; ++x) {
        Uint32 got = p->row(y)[x];
        if (p->abgr) got = pixels::swap_red_blue(got);
        wrong += got != argb[static_cast<std::size_t>((part.y + y) * w + part.x + x)];
      }
    EXPECT_EQ(wrong, 0);
    const std::size_t copy_bytes = static_cast<std::size_t>(part.w * part.h * 4);
    if (m.seen_in_place)
      EXPECT_LT(cache.bytes(), copy_bytes / 100) << "only the blocks are kept";
    else
      EXPECT_GE(cache.bytes(), copy_bytes);
    // The same region again is the same entry.
    EXPECT_EQ(cache.source(t, part), p);
    SDL_DestroyTexture(t);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(screen);
}

}  // namespace
}  // namespace engine
