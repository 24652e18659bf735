#include "engine/pixel_ops.h"

namespace engine::pixels {

void blend_row(Uint32* to, const Uint32* from, int n) {
  for (int i = 0; i < n; ++i) {
    // Red and blue side by side, then green: SDL's arithmetic, shifts by 8 included.
    const Uint32 s = from[i], a = s >> 24, d = to[i];
    Uint32 d1 = d & 0xff00ff, d2 = d & 0xff00;
    d1 = (d1 + (((s & 0xff00ff) - d1) * a >> 8)) & 0xff00ff;
    d2 = (d2 + (((s & 0xff00) - d2) * a >> 8)) & 0xff00;
    const Uint32 da = a + ((d >> 24) * (a ^ 0xFF) >> 8);
    const Uint32 out = d1 | d2 | (da << 24);
    to[i] = a == 255 ? s : a == 0 ? d : out;
  }
}

namespace {

// v / 255 for v up to 255 × 255, without a division.
inline Uint16 div255(Uint16 v) {
  return static_cast<Uint16>((v + 1 + (v >> 8)) >> 8);
}

}  // namespace

void blend_span(Uint32* to, int n, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
  const Uint16 keep = static_cast<Uint16>(255 - a);
  for (int i = 0; i < n; ++i) {
    const Uint32 q = to[i];
    const Uint32 qr = r + div255(static_cast<Uint16>(keep * ((q >> 16) & 255)));
    const Uint32 qg = g + div255(static_cast<Uint16>(keep * ((q >> 8) & 255)));
    const Uint32 qb = b + div255(static_cast<Uint16>(keep * (q & 255)));
    const Uint32 qa = a + div255(static_cast<Uint16>(keep * (q >> 24)));
    to[i] = (qa << 24) | (qr << 16) | (qg << 8) | qb;
  }
}

void blend_premultiplied_row(Uint32* to, const Uint32* from, int n) {
  for (int i = 0; i < n; ++i) {
    const Uint32 s = from[i], d = to[i];
    const Uint16 keep = static_cast<Uint16>(255 - (s >> 24));
    const Uint32 qr = ((s >> 16) & 255) + div255(static_cast<Uint16>(keep * ((d >> 16) & 255)));
    const Uint32 qg = ((s >> 8) & 255) + div255(static_cast<Uint16>(keep * ((d >> 8) & 255)));
    const Uint32 qb = (s & 255) + div255(static_cast<Uint16>(keep * (d & 255)));
    const Uint32 qa = (s >> 24) + div255(static_cast<Uint16>(keep * (d >> 24)));
    to[i] = (qa << 24) | (qr << 16) | (qg << 8) | qb;
  }
}

void or_masked(Uint32* to, const Uint32* from, int n, Uint32 mask) {
  for (int i = 0; i < n; ++i) to[i] |= from[i] & mask;
}

}  // namespace engine::pixels
