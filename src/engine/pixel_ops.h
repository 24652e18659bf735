#pragma once

#include <SDL.h>

// The software renderer's own pixel loops (ARGB8888), doing what SDL's blitters do to the
// same pixels. Built with the compiler's vectoriser on, as they run over whole screens.
namespace engine::pixels {

// Blends n pixels over `to` as SDL's plain per-pixel-alpha copy does (to a 255th or two).
void blend_row(Uint32* to, const Uint32* from, int n);

// Blends one colour, already multiplied by its alpha `a` (1..254), over n pixels as SDL's
// scaled blend does.
void blend_span(Uint32* to, int n, Uint32 r, Uint32 g, Uint32 b, Uint32 a);

// Blends n pixels whose colour is already multiplied by their alpha over `to` as SDL's
// scaled blend does.
void blend_premultiplied_row(Uint32* to, const Uint32* from, int n);

// Copies n pixels, swapping their red and blue channels (ABGR to ARGB and back).
void swap_red_blue(Uint32* to, const Uint32* from, int n);
inline Uint32 swap_red_blue(Uint32 p) {
  return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// ORs the `mask` channels of n pixels of `from` into `to`.
void or_masked(Uint32* to, const Uint32* from, int n, Uint32 mask);

}  // namespace engine::pixels
