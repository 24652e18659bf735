#include "engine/png_write.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace engine {

namespace {

struct File {
  std::FILE* f = nullptr;
  ~File() {
    if (f) std::fclose(f);
  }
};

// libpng reports errors by long jump: everything this frame holds is plain data, and what
// needs freeing lives in the caller.
bool encode(std::FILE* out, const SDL_Surface* rgba) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // One filter for every row and zlib's fastest level: most of the size for a fraction of
  // the time of the adaptive search at the default level.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) return false;
  // Bytes in R, G, B, A order whatever the machine's byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  bool ok = false;
  {
    File out{std::fopen(file.c_str(), "wb")};
    if (out.f && SDL_LockSurface(rgba) == 0) {
      ok = encode(out.f, rgba);
      SDL_UnlockSurface(rgba);
    }
    if (out.f && std::fclose(out.f) != 0) ok = false;
    out.f = nullptr;
  }
  SDL_FreeSurface(rgba);
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(file, ec);  // no half-written picture left behind
  }
  return ok;
}

}  // namespace engine
