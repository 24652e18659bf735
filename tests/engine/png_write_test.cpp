/*
 * Writes small SDL surfaces with write_png, loads them again with SDL_image and compares every
 * pixel. Each pass uses another channel order but the same file name, so the second also writes
 * over an existing file. The work happens in a folder named for the process, emptied before and
 * removed after.
 */
#include "engine/png_write.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

// Reads a pixel as one raw word, so the surface must have 4 bytes to a pixel. Rows are pitch bytes
// apart, which may be more than the width needs.
Uint32 pixel(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

// A screenshot reads back as the very pixels it was written from, alpha included, in any
// surface layout; a file that cannot be written says so and leaves nothing behind.
TEST(WritePng, PixelsReadBackExactlyAndFailuresLeaveNoFile) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("starlane_png_write_" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11),
                        static_cast<Uint8>(x * y), static_cast<Uint8>(255 - x));
    const auto file = dir / "shot.png";
    ASSERT_TRUE(write_png(s, file));
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    // The loader picks its own channel order, and raw words can be compared only once both
    // surfaces have the same one.
    SDL_Surface* same = SDL_ConvertSurfaceFormat(back, format, 0);
    ASSERT_NE(same, nullptr);
    ASSERT_EQ(same->w, s->w);
    ASSERT_EQ(same->h, s->h);
    int wrong = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) wrong += pixel(same, x, y) != pixel(s, x, y);
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(write_png(s, dir / "no such folder" / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "no such folder"));
    SDL_FreeSurface(same);
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
  }
  EXPECT_FALSE(write_png(nullptr, dir / "none.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
