#pragma once
// The one-pixel-per-unit frames come from the frames rendered at two pixels per unit.

#include <SDL.h>

namespace artc {

// Halves an RGBA32 frame of even size: each pixel is the mean of its 2 × 2 block, weighted
// by alpha so that transparent pixels lend no colour to the edges. The caller frees the
// result; nullptr when it cannot be made.
SDL_Surface* half_size(SDL_Surface* big);

}  // namespace artc
