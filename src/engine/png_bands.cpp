#include "engine/png_bands.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace engine {

namespace {

constexpr int kBandRows = 64;

struct Reader {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Texture* texture = nullptr;
  ~Reader() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
    if (texture) SDL_DestroyTexture(texture);
  }
};

// libpng reports errors by long jump: everything that needs freeing lives in the Reader.
bool read_bands(Reader& r, SDL_Renderer* renderer, std::vector<png_byte>& band,
                std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_init_io(r.png, r.file);
  png_read_info(r.png, r.info);
  const png_uint_32 w = png_get_image_width(r.png, r.info);
  const png_uint_32 h = png_get_image_height(r.png, r.info);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
  if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE) return false;
  // Whatever the file holds, rows come out as 8-bit R, G, B, A: the format SDL_image gives
  // and the software renderer then keeps, so pictures blend exactly as they did. For the
  // software renderer the texture is a streaming one, which it keeps the same way but lets
  // the picture cache read where it lies instead of keeping a copy.
  SDL_RendererInfo info{};
  const bool software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const int type = png_get_color_type(r.png, r.info);
  png_set_expand(r.png);
  png_set_strip_16(r.png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(r.png, r.info, PNG_INFO_tRNS))
    png_set_add_alpha(r.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(r.png, r.info);
  if (png_get_rowbytes(r.png, r.info) != static_cast<png_size_t>(w) * 4) return false;

  r.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                static_cast<int>(w), static_cast<int>(h));
  if (!r.texture) return false;
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  const int pitch = static_cast<int>(w) * 4;
  band.resize(static_cast<std::size_t>(pitch) * kBandRows);
  rows.resize(kBandRows);
  for (int i = 0; i < kBandRows; ++i) rows[static_cast<std::size_t>(i)] = band.data() + i * pitch;
  for (int y = 0; y < static_cast<int>(h); y += kBandRows) {
    const int n = std::min(kBandRows, static_cast<int>(h) - y);
    png_read_rows(r.png, rows.data(), nullptr, static_cast<png_uint_32>(n));
    const SDL_Rect area{0, y, static_cast<int>(w), n};
    if (SDL_UpdateTexture(r.texture, &area, band.data(), pitch) != 0) return false;
  }
  png_read_end(r.png, nullptr);
  return true;
}

}  // namespace

SDL_Texture* load_png_texture_in_bands(SDL_Renderer* renderer, const std::filesystem::path& file,
                                       std::size_t& bytes) {
  bytes = 0;
  if (!renderer) return nullptr;
  Reader r;
  r.file = std::fopen(file.c_str(), "rb");
  if (!r.file) return nullptr;
  png_byte signature[8];
  if (std::fread(signature, 1, 8, r.file) != 8 || png_sig_cmp(signature, 0, 8) != 0) return nullptr;
  r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!r.png) return nullptr;
  r.info = png_create_info_struct(r.png);
  if (!r.info) return nullptr;
  png_set_sig_bytes(r.png, 8);
  std::vector<png_byte> band;
  std::vector<png_bytep> rows;
  if (!read_bands(r, renderer, band, rows)) return nullptr;
  int w = 0, h = 0;
  SDL_QueryTexture(r.texture, nullptr, nullptr, &w, &h);
  bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  SDL_Texture* out = r.texture;
  r.texture = nullptr;
  return out;
}

}  // namespace engine
