#include "engine/pixel_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

void blend_row(Uint32* to, const Uint32* from, int n) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, a channel to a 16-bit lane: d + ((s - d) * a >> 8) is
  // (d * (256 - a) + s * a) >> 8, which stays within 16 bits. The alpha lane keeps SDL's
  // a + (da * (255 - a) >> 8).
  const __m128i zero = _mm_setzero_si128();
  const __m128i k256 = _mm_set1_epi16(256), k255 = _mm_set1_epi16(255);
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto half = [&](__m128i s8, __m128i d8) {
    // Two pixels: B G R A B G R A.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s8, 0xFF), 0xFF);
    __m128i mixed = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(d8, _mm_sub_epi16(k256, a)), _mm_mullo_epi16(s8, a)), 8);
    __m128i kept = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d8, _mm_sub_epi16(k255, a)), 8));
    return _mm_or_si128(_mm_andnot_si128(alpha_lanes, mixed), _mm_and_si128(alpha_lanes, kept));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i out = _mm_packus_epi16(lo, hi);
    // A covering pixel is copied, a clear one leaves the screen's.
    const __m128i sa = _mm_and_si128(s, opaque);
    const __m128i full = _mm_cmpeq_epi32(sa, opaque);
    const __m128i none = _mm_cmpeq_epi32(sa, zero);
    out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
    out = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), out);
  }
#endif
  for (; i < n; ++i) {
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

void swap_red_blue(Uint32* to, const Uint32* from, int n) {
  for (int i = 0; i < n; ++i) to[i] = swap_red_blue(from[i]);
}

void or_masked(Uint32* to, const Uint32* from, int n, Uint32 mask) {
  for (int i = 0; i < n; ++i) to[i] |= from[i] & mask;
}

}  // namespace engine::pixels
