#pragma once

#include <cstddef>
#include <filesystem>

#include <SDL.h>

namespace engine {

// Reads a PNG into a new texture of `renderer` a band of rows at a time, so the picture
// never stands in memory twice, decoded and uploaded (an atlas page is megabytes). Sets
// `bytes` to the texture's size. nullptr when the file cannot be read this way (an
// interlaced or damaged PNG, a texture too large): the caller loads it whole instead.
SDL_Texture* load_png_texture_in_bands(SDL_Renderer* renderer, const std::filesystem::path& file,
                                       std::size_t& bytes);

}  // namespace engine
