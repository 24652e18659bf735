// Atlas pages read a band of rows at a time give the very texture a whole read gives, across
// band edges and alpha; a file the band reader cannot take yields nothing, for the caller to
// load whole.
#include "engine/png_bands.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/png_write.h"

namespace engine {
namespace {

// The texture's pixels, copied onto a fresh surface without blending.
std::vector<Uint32> pixels_of(SDL_Renderer* r, SDL_Surface* target, SDL_Texture* t, int w, int h) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_Rect area{0, 0, w, h};
  SDL_RenderCopy(r, t, nullptr, &area);
  SDL_RenderFlush(r);
  std::vector<Uint32> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.push_back(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                               y * target->pitch + x * 4));
  return out;
}

TEST(PngBands, ATextureReadInBandsEqualsAWholeRead) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("starlane_png_bands_" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // 150 rows: two whole bands and a short one.
  const int w = 41, h = 150;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(src, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch + x * 4) =
          SDL_MapRGBA(src->format, static_cast<Uint8>(x * 6), static_cast<Uint8>(y),
                      static_cast<Uint8>(x ^ y), static_cast<Uint8>((x * 7 + y * 3) & 255));
  ASSERT_TRUE(write_png(src, dir / "page.png"));
  SDL_FreeSurface(src);

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(r, nullptr);
  std::size_t bytes = 0;
  SDL_Texture* banded = load_png_texture_in_bands(r, dir / "page.png", bytes);
  ASSERT_NE(banded, nullptr);
  EXPECT_EQ(bytes, static_cast<std::size_t>(w * h * 4));
  SDL_Surface* whole_surface = IMG_Load((dir / "page.png").c_str());
  ASSERT_NE(whole_surface, nullptr);
  SDL_Texture* whole = SDL_CreateTextureFromSurface(r, whole_surface);
  SDL_FreeSurface(whole_surface);
  Uint32 banded_format = 0, whole_format = 0;
  SDL_QueryTexture(banded, &banded_format, nullptr, nullptr, nullptr);
  SDL_QueryTexture(whole, &whole_format, nullptr, nullptr, nullptr);
  EXPECT_EQ(banded_format, whole_format) << "so pictures blend as they did";
  int access = 0;
  SDL_QueryTexture(banded, nullptr, &access, nullptr, nullptr);
  EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING) << "so the picture cache reads it in place";
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(banded, &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
  EXPECT_EQ(pixels_of(r, target, banded, w, h), pixels_of(r, target, whole, w, h));
  SDL_DestroyTexture(banded);
  SDL_DestroyTexture(whole);

  // Cut short, not a PNG at all, or missing: nothing, and no crash.
  {
    std::ifstream in(dir / "page.png", std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(dir / "short.png", std::ios::binary).write(data.data(), 200);
    std::ofstream(dir / "text.png") << "not a picture";
  }
  for (const char* name : {"short.png", "text.png", "missing.png"}) {
    EXPECT_EQ(load_png_texture_in_bands(r, dir / name, bytes), nullptr) << name;
    EXPECT_EQ(bytes, 0u) << name;
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
