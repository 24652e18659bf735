#pragma once

#include <filesystem>

struct SDL_Surface;

namespace engine {

// Writes a surface as an 8-bit RGBA PNG at a fast compression level: a screenshot of a
// 1080 × 2340 display costs a few milliseconds, not the several frames zlib's default
// level takes. The same pixels always give the same file. False when it cannot be written.
bool write_png(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
