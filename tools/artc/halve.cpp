/*
 * Shrinks a picture to half its width and height by merging 2 × 2 blocks of source pixels into a
 * newly allocated surface.
 */
#include "halve.h"

namespace artc {

SDL_Surface* half_size(SDL_Surface* big) {
  const int w = big->w / 2, h = big->h / 2;
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!small) return nullptr;
  SDL_LockSurface(big);
  SDL_LockSurface(small);
  for (int y = 0; y < h; ++y) {
    Uint8* out = static_cast<Uint8*>(small->pixels) + y * small->pitch;
    for (int x = 0; x < w; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        const Uint8* in =
            static_cast<const Uint8*>(big->pixels) + (2 * y + dy) * big->pitch + 8 * x;
        for (int dx = 0; dx < 2; ++dx, in += 4) {
          for (int c = 0; c < 3; ++c) sum[c] += unsigned{in[c]} * in[3];
          sum[3] += in[3];
        }
      }
      Uint8* px = out + 4 * x;
      // Half the divisor is added to round to nearest. Two pixels of red 255 at alpha 255 beside
      // two empty ones give (130050 + 255) / 510 = 255, undimmed. The test on sum[3] avoids
      // dividing by zero.
      for (int c = 0; c < 3; ++c)
        px[c] = sum[3] ? static_cast<Uint8>((sum[c] + sum[3] / 2) / sum[3]) : 0;
      px[3] = static_cast<Uint8>((sum[3] + 2) / 4);
    }
  }
  SDL_UnlockSurface(small);
  SDL_UnlockSurface(big);
  return small;
}

}  // namespace artc
