#include "engine/render.h"

#include "engine/png_write.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/picture_cache.h"
#include "engine/pixel_ops.h"
#include "engine/sprites.h"
#include "engine/text.h"

namespace engine {

namespace {

Uint8 to_byte(double a) {
  if (a <= 0) return 0;
  if (a >= 1) return 255;
  return static_cast<Uint8>(std::lround(a * 255));
}

}  // namespace

namespace {
// Software renderers draw onto a surface tall enough for any phone and wide enough for the
// desktop editors, so a change of logical size only moves the viewport and every texture
// made so far stays valid.
constexpr int kSoftwareMinHeight = 2400;
constexpr int kSoftwareMinWidth = 1800;

// What the software renderer may keep of pictures: 16 MiB for a 540 × 960 screen (a
// sector's backdrop, its star layers, the screen's frame and the HUD at their drawn sizes
// come to about 14), more for a taller one in proportion.
std::size_t cache_budget(int w, int h) {
  const double area = static_cast<double>(std::max(w, 1)) * std::max(h, 1);
  return static_cast<std::size_t>(std::max(1.0, area / (540.0 * 960.0)) * (16 << 20));
}
// Unscaled pictures smaller than this go to SDL whole: its plain copy is quick for them.
constexpr int kBlocksFromArea = 96 * 96;

bool overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

// One axis of SDL's nearest-neighbour scaling: destination pixel i shows source pixel
// (inc / 2 + i * inc) >> 16.
struct Axis {
  int src, dst;
  std::int64_t inc;
  Axis(int s, int d) : src(s), dst(d), inc((static_cast<std::int64_t>(s) << 16) / d) {}
  int sample(int i) const { return static_cast<int>((inc / 2 + i * inc) >> 16); }
  // The first destination pixel showing source pixel c or a later one.
  int start(int c) const {
    if (c <= 0) return 0;
    if (c >= src) return dst;
    std::int64_t need = (static_cast<std::int64_t>(c) << 16) - inc / 2;
    std::int64_t i = (need + inc - 1) / inc;
    return static_cast<int>(std::clamp<std::int64_t>(i, 0, dst));
  }
};

// Source pixels [s0, s1) drawn onto destination pixels [d0, d1) of one axis.
struct Span {
  int s0, s1, d0, d1;
};

// Cuts source pixels [a, b) of an axis to the destination pixels [lo, hi): a source pixel
// cut by an edge is drawn on its own onto what shows of it, so that nothing handed to SDL
// reaches past the screen (SDL scales such a picture whole into a scratch surface first).
int cut_spans(const Axis& ax, int a, int b, int lo, int hi, Span out[3]) {
  int n = 0;
  if (a >= b) return 0;
  if (ax.start(a) < lo) {
    int end = std::min(ax.start(a + 1), hi);
    if (end > lo) out[n++] = {a, a + 1, lo, end};
    ++a;
  }
  if (a < b && ax.start(b) > hi) {
    int begin = std::max(ax.start(b - 1), lo);
    if (hi > begin) out[n++] = {b - 1, b, begin, hi};
    --b;
  }
  if (a < b) {
    int d0 = ax.start(a), d1 = ax.start(b);
    if (d1 > d0) out[n++] = {a, b, d0, d1};
  }
  return n;
}

// Steps of `slope` from the 16.16 position `v` that stay within its whole pixel (at least 1).
std::int64_t steps_in_pixel(std::int64_t v, std::int64_t slope) {
  const std::int64_t lower = (v >> 16) * 65536;
  if (slope > 0) return (lower + 65536 - v - 1) / slope + 1;
  if (slope < 0) return (v - lower) / -slope + 1;
  return std::numeric_limits<std::int64_t>::max();
}

}  // namespace

Renderer::Renderer() = default;

std::unique_ptr<Renderer> Renderer::create_software(int w, int h, double pixel_scale) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->pixel_scale_ = pixel_scale > 0 ? pixel_scale : 1;
  r->w_ = w;
  r->h_ = h;
  if (!r->make_surface()) return nullptr;
  // STARLANE_EXACT_DRAW=1 draws through SDL alone, for screenshots to compare with.
  if (const char* exact = std::getenv("STARLANE_EXACT_DRAW")) r->exact_ = std::string(exact) == "1";
  return r;
}

int Renderer::pixel_width() const {
  return static_cast<int>(std::lround(w_ * pixel_scale_));
}

int Renderer::pixel_height() const {
  return static_cast<int>(std::lround(h_ * pixel_scale_));
}

// A software surface with its renderer; drawing is in units, scaled to its pixels.
bool Renderer::make_surface() {
  cache_.reset();  // its pictures were read from the old renderer's textures
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  // A window's surface is only as large as its screen: it is shown whole at every present,
  // and a larger screen later (the editors) makes a new one.
  const int min_w = window_ ? 0 : kSoftwareMinWidth, min_h = window_ ? 0 : kSoftwareMinHeight;
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(pixel_width(), min_w),
                                     std::max(pixel_height(), min_h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return false;
  set_software_viewport();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  cache_ = std::make_unique<PictureCache>(renderer_, cache_budget(w_, h_));
  return true;
}

void Renderer::set_software_viewport() {
  // The viewport is given in units once the scale is set.
  SDL_RenderSetScale(renderer_, static_cast<float>(pixel_scale_), static_cast<float>(pixel_scale_));
  SDL_Rect vp{0, 0, w_, h_};
  SDL_RenderSetViewport(renderer_, &vp);
}

std::unique_ptr<Renderer> Renderer::create_for_window(SDL_Window* window, int w, int h) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = driver && SDL_strcasecmp(driver, "software") == 0;
  std::unique_ptr<Renderer> r(new Renderer());
  if (!software)
    r->renderer_ = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!r->renderer_) {
    // No graphics device: our software surface, shown on the window at each present.
    r.reset(new Renderer());
    r->window_ = window;
    r->w_ = w;
    r->h_ = h;
    if (!r->make_surface()) return nullptr;
    if (const char* exact = std::getenv("STARLANE_EXACT_DRAW"))
      r->exact_ = std::string(exact) == "1";
    return r;
  }
  r->windowed_ = true;
  r->resize(w, h);
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  return r;
}

Renderer::~Renderer() {
  cache_.reset();
  if (split_copy_) SDL_DestroyTexture(split_copy_);
  if (capture_) SDL_DestroyTexture(capture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::resize(int w, int h) {
  if (w == w_ && h == h_ && (windowed_ || surface_)) return;
  flush_clear();
  w_ = w;
  h_ = h;
  if (capture_) {
    SDL_DestroyTexture(capture_);
    capture_ = nullptr;
  }
  if (split_copy_) {
    SDL_DestroyTexture(split_copy_);
    split_copy_ = nullptr;
  }
  if (windowed_) {
    SDL_RenderSetLogicalSize(renderer_, w, h);
    update_pixel_scale();
  } else if (surface_ && pixel_width() <= surface_->w && pixel_height() <= surface_->h) {
    set_software_viewport();
    if (cache_) cache_->set_budget(cache_budget(w, h));
  } else if (surface_) {
    // Larger than the surface: a new pair of the new size (textures made before are lost).
    make_surface();
  }
}

void Renderer::update_pixel_scale() {
  if (!windowed_) return;
  // Output pixels per unit (the letterboxed fit), for sharp art and text.
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) == 0 && w_ > 0 && h_ > 0 && ow > 0)
    pixel_scale_ = std::min(static_cast<double>(ow) / w_, static_cast<double>(oh) / h_);
}

bool Renderer::keeps_textures_at(int w, int h) const {
  if (windowed_ || !surface_) return true;
  return std::lround(w * pixel_scale_) <= surface_->w &&
         std::lround(h * pixel_scale_) <= surface_->h;
}

void Renderer::set_exact(bool exact) {
  flush_clear();
  exact_ = exact;
}

std::size_t Renderer::cache_bytes() const {
  return cache_ ? cache_->bytes() : 0;
}
std::size_t Renderer::cache_peak_bytes() const {
  return cache_ ? cache_->peak_bytes() : 0;
}

void Renderer::clear(Colour c) {
  if (fast()) {
    clear_pending_ = true;
    clear_colour_ = c;
    return;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Renderer::flush_clear() {
  if (!clear_pending_) return;
  clear_pending_ = false;
  // Only the screen, not the whole surface (taller and wider than any screen); a clear
  // ignores the clip as SDL's does.
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear_colour_.r, clear_colour_.g, clear_colour_.b, 255);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

Uint32* Renderer::screen_row(int y) const {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                   static_cast<std::ptrdiff_t>(y) * surface_->pitch);
}

bool Renderer::drawable_area(const SDL_Rect& vp, SDL_Rect& area) const {
  area = {0, 0, vp.w, vp.h};
  if (!SDL_RenderIsClipEnabled(renderer_)) return true;
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  return overlap(area, clip, area);
}

bool Renderer::draws_on_surface() const {
  return surface_ && !SDL_GetRenderTarget(renderer_);
}

void Renderer::compose(const PictureCache::Pixels& p, const SDL_Rect& d, const SDL_Rect& seen,
                       const SDL_Rect& clip) {
  const int B = PictureCache::kBlock;
  const int c0 = (seen.x - d.x) / B, c1 = (seen.x + seen.w - d.x - 1) / B + 1;
  const int r0 = (seen.y - d.y) / B, r1 = (seen.y + seen.h - d.y - 1) / B + 1;
  if (clear_pending_) {
    bool covers = seen.x == clip.x && seen.y == clip.y && seen.w == clip.w && seen.h == clip.h;
    for (int r = r0; covers && r < r1; ++r)
      for (int c = c0; covers && c < c1; ++c) covers = p.at(c, r) == PictureCache::kOpaque;
    if (covers)
      clear_pending_ = false;
    else
      flush_clear();
  }
  SDL_RenderFlush(renderer_);
  for (int r = r0; r < r1; ++r) {
    const int y0 = std::max(seen.y, d.y + r * B), y1 = std::min(seen.y + seen.h, d.y + (r + 1) * B);
    int c = c0;
    while (c < c1) {
      const PictureCache::Coverage kind = p.at(c, r);
      if (kind == PictureCache::kEmpty) {
        ++c;
        continue;
      }
      int e = c + 1;
      while (e < c1 && p.at(e, r) == kind) ++e;
      const int x0 = std::max(seen.x, d.x + c * B), x1 = std::min(seen.x + seen.w, d.x + e * B);
      for (int y = y0; y < y1; ++y) {
        Uint32* to = screen_row(y) + x0;
        const Uint32* from = p.row(y - d.y) + (x0 - d.x);
        if (p.abgr) {
          source_line_.resize(static_cast<std::size_t>(x1 - x0));
          pixels::swap_red_blue(source_line_.data(), from, x1 - x0);
          from = source_line_.data();
        }
        if (kind == PictureCache::kOpaque)
          std::copy(from, from + (x1 - x0), to);
        else
          pixels::blend_row(to, from, x1 - x0);
      }
      c = e;
    }
  }
}

void Renderer::stretch(const PictureCache::Pixels& p, const SDL_Rect& d, const SDL_Rect& seen,
                       Colour tint, Uint8 alpha, const SDL_Rect& clip) {
  const int B = PictureCache::kBlock;
  const Axis ax(p.w, d.w), ay(p.h, d.h);
  const int lo_x = seen.x - d.x, hi_x = seen.x + seen.w - d.x;
  const int c0 = ax.sample(lo_x), c1 = ax.sample(hi_x - 1) + 1;
  const int r0 = ay.sample(seen.y - d.y), r1 = ay.sample(seen.y + seen.h - 1 - d.y) + 1;
  // An opaque picture over the whole screen takes the place of the clear, as in compose().
  if (clear_pending_) {
    bool covers = alpha == 255 && seen.x == clip.x && seen.y == clip.y && seen.w == clip.w &&
                  seen.h == clip.h;
    for (int br = r0 / B; covers && br <= (r1 - 1) / B; ++br)
      for (int bc = c0 / B; covers && bc <= (c1 - 1) / B; ++bc)
        covers = p.at(bc, br) == PictureCache::kOpaque;
    if (covers)
      clear_pending_ = false;
    else
      flush_clear();
  }
  SDL_RenderFlush(renderer_);
  std::vector<int>& starts = stretch_starts_;
  starts.resize(static_cast<std::size_t>(c1 - c0 + 1));
  for (int c = c0; c <= c1; ++c)
    starts[static_cast<std::size_t>(c - c0)] = std::clamp(ax.start(c), lo_x, hi_x) - lo_x;
  const bool tinted = !(tint == kWhite);
  // SDL blends a scaled picture premultiplied, in 255ths, except a plain one reaching past
  // the screen: that it scales alone first, then blends as a plain copy, in 256ths.
  const bool inside = seen.x == d.x && seen.y == d.y && seen.w == d.w && seen.h == d.h;
  const bool premultiply = inside || tinted || alpha != 255;
  // The parts of a source row that show something, as runs of source columns and where
  // they land along the line: the picture's own runs where it has them, else its blocks.
  // Empty parts are skipped, opaque ones (not faded) copied, the rest blended.
  using Run = StretchRun;
  std::vector<Run>& runs = stretch_runs_;
  auto add_run = [&](int from, int to, bool opaque) {
    from = std::max(from, c0);
    to = std::min(to, c1);
    if (from >= to) return;
    const int xa = starts[static_cast<std::size_t>(from - c0)];
    const int xb = starts[static_cast<std::size_t>(to - c0)];
    if (xb > xa) runs.push_back({from, to, xa, xb, opaque && alpha == 255});
  };
  const bool row_runs = !p.run_starts.empty();
  std::vector<Uint32>& line = stretch_line_;
  line.resize(static_cast<std::size_t>(seen.w));
  int line_of = -1, runs_of = -1;
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    const int sy = ay.sample(y - d.y);
    const int runs_key = row_runs ? sy : sy / B;
    if (runs_key != runs_of) {
      runs_of = runs_key;
      runs.clear();
      if (row_runs) {
        const auto row = static_cast<std::size_t>(sy);
        for (std::uint32_t i = p.run_starts[row]; i < p.run_starts[row + 1]; ++i)
          add_run(p.runs[i].from, p.runs[i].to, p.runs[i].opaque);
      } else {
        for (int bc = c0 / B; bc <= (c1 - 1) / B;) {
          const PictureCache::Coverage kind = p.at(bc, runs_of);
          int be = bc + 1;
          while (be <= (c1 - 1) / B && p.at(be, runs_of) == kind) ++be;
          if (kind != PictureCache::kEmpty) add_run(bc * B, be * B, kind == PictureCache::kOpaque);
          bc = be;
        }
      }
      line_of = -1;
    }
    if (runs.empty()) continue;
    if (sy != line_of) {
      // One source row scaled across and modulated, then blended onto every screen row that
      // shows it.
      line_of = sy;
      const Uint32* from = p.row(sy);
      for (const Run& run : runs) {
        for (int c = run.c_from; c < run.c_to; ++c) {
          const int x0 = starts[static_cast<std::size_t>(c - c0)];
          const int x1 = starts[static_cast<std::size_t>(c - c0 + 1)];
          if (x0 >= x1) continue;
          Uint32 px = from[c];
          if (p.abgr) px = pixels::swap_red_blue(px);
          if (tinted || alpha != 255 || (premultiply && px >> 24 < 255)) {
            Uint32 a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
            r = r * tint.r / 255;
            g = g * tint.g / 255;
            b = b * tint.b / 255;
            a = a * alpha / 255;
            if (premultiply && a < 255) {
              r = r * a / 255;
              g = g * a / 255;
              b = b * a / 255;
            }
            px = (a << 24) | (r << 16) | (g << 8) | b;
          }
          std::fill(line.begin() + x0, line.begin() + x1, px);
        }
      }
    }
    Uint32* row = screen_row(y) + seen.x;
    for (const Run& run : runs) {
      if (run.copy)
        std::copy(line.begin() + run.x_from, line.begin() + run.x_to, row + run.x_from);
      else if (!premultiply)
        pixels::blend_row(row + run.x_from, line.data() + run.x_from, run.x_to - run.x_from);
      else
        pixels::blend_premultiplied_row(row + run.x_from, line.data() + run.x_from,
                                        run.x_to - run.x_from);
    }
  }
}

namespace {
// The part of `tex` a copy takes: `src_in`, or the whole texture without one.
bool source_rect(SDL_Texture* tex, const SDL_Rect* src_in, SDL_Rect& src) {
  if (src_in) {
    src = *src_in;
    return true;
  }
  src.x = src.y = 0;
  return SDL_QueryTexture(tex, nullptr, nullptr, &src.w, &src.h) == 0;
}
}  // namespace

bool Renderer::turn_fast(SDL_Texture* tex, const SDL_Rect* src_in, const SDL_FRect& f,
                         double degrees, SDL_FPoint centre, SDL_RendererFlip flip, Colour tint,
                         Uint8 alpha) {
  SDL_Rect src;
  if (!source_rect(tex, src_in, src)) return false;
  SDL_Rect d{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w),
             static_cast<int>(f.h)};
  if (src.w <= 0 || src.h <= 0) return false;
  if (d.w <= 0 || d.h <= 0) return true;
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  if (vp.x != 0 || vp.y != 0 || !draws_on_surface()) return false;
  SDL_Rect clip;
  if (!drawable_area(vp, clip)) return true;
  // The picture at its drawn size (SDL scales before it turns), untinted: tint and fade are
  // applied to each pixel as it is taken.
  const bool scaled = d.w != src.w || d.h != src.h;
  const PictureCache::Pixels* p =
      scaled ? cache_->scaled(tex, src, d.w, d.h, SDL_Color{255, 255, 255, 255}, 255)
             : cache_->source(tex, src);
  if (!p) return false;
  const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  const double cx = d.x + centre.x, cy = d.y + centre.y;
  // The turned rectangle's bounds, cut to the screen.
  double lo_x = 1e30, hi_x = -1e30, lo_y = 1e30, hi_y = -1e30;
  for (double u : {0.0, static_cast<double>(d.w)})
    for (double v : {0.0, static_cast<double>(d.h)}) {
      const double px = u - centre.x, py = v - centre.y;
      const double x = cx + px * c - py * s, y = cy + px * s + py * c;
      lo_x = std::min(lo_x, x);
      hi_x = std::max(hi_x, x);
      lo_y = std::min(lo_y, y);
      hi_y = std::max(hi_y, y);
    }
  const int x0 = std::max(clip.x, static_cast<int>(std::floor(lo_x)) - 1);
  const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(hi_x)) + 1);
  const int y0 = std::max(clip.y, static_cast<int>(std::floor(lo_y)) - 1);
  const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(hi_y)) + 1);
  if (x0 >= x1 || y0 >= y1) return true;
  flush_clear();
  SDL_RenderFlush(renderer_);
  const bool plain = tint == kWhite && alpha == 255;
  const bool flip_x = (flip & SDL_FLIP_HORIZONTAL) != 0, flip_y = (flip & SDL_FLIP_VERTICAL) != 0;
  const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * 65536)); };
  const std::int64_t step_x = fixed(c), step_y = fixed(-s);
  std::vector<Uint32>& line = stretch_line_;
  line.resize(static_cast<std::size_t>(x1 - x0));
  for (int y = y0; y < y1; ++y) {
    // Each screen pixel's centre turned back about the centre lands on the pixel it shows
    // (nearest neighbour, half a pixel back as SDL turns pictures).
    const double qx = x0 + 0.5 - cx, qy = y + 0.5 - cy;
    std::int64_t fx = fixed(qx * c + qy * s + centre.x - 0.5);
    std::int64_t fy = fixed(-qx * s + qy * c + centre.y - 0.5);
    bool any = false;
    for (int x = x0; x < x1; ++x, fx += step_x, fy += step_y) {
      std::int64_t sx = fx >> 16, sy = fy >> 16;
      Uint32 px = 0;
      if (sx >= 0 && sy >= 0 && sx < p->w && sy < p->h) {
        if (flip_x) sx = p->w - 1 - sx;
        if (flip_y) sy = p->h - 1 - sy;
        px = p->row(static_cast<int>(sy))[sx];
        if (p->abgr) px = pixels::swap_red_blue(px);
        if (!plain && px >> 24) {
          // Modulated and premultiplied, as SDL blends a tinted or faded copy.
          Uint32 pa = (px >> 24) * alpha / 255;
          Uint32 r = ((px >> 16) & 255) * tint.r / 255 * pa / 255;
          Uint32 g = ((px >> 8) & 255) * tint.g / 255 * pa / 255;
          Uint32 b = (px & 255) * tint.b / 255 * pa / 255;
          px = (pa << 24) | (r << 16) | (g << 8) | b;
        }
        any = any || (px >> 24) != 0;
      }
      line[static_cast<std::size_t>(x - x0)] = px;
    }
    if (!any) continue;
    if (plain)
      pixels::blend_row(screen_row(y) + x0, line.data(), x1 - x0);
    else
      pixels::blend_premultiplied_row(screen_row(y) + x0, line.data(), x1 - x0);
  }
  return true;
}

bool Renderer::draw_fast(SDL_Texture* tex, const SDL_Rect* src_in, const SDL_FRect& f, Colour tint,
                         Uint8 alpha, bool additive) {
  SDL_Rect src;
  if (!source_rect(tex, src_in, src)) return false;
  if (src.w <= 0 || src.h <= 0) return false;
  // The whole pixels the software renderer would draw at, and what of them shows.
  SDL_Rect d{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w),
             static_cast<int>(f.h)};
  if (d.w <= 0 || d.h <= 0) return true;
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  SDL_Rect clip;
  if (!drawable_area(vp, clip)) return true;
  SDL_Rect seen;
  if (!overlap(d, clip, seen)) return true;

  const bool scaled = d.w != src.w || d.h != src.h;
  const bool plain = tint == kWhite && alpha == 255;
  const bool large = static_cast<long>(src.w) * src.h >= kBlocksFromArea ||
                     static_cast<long>(d.w) * d.h >= kBlocksFromArea;
  // Pictures are put together on the CPU, straight onto the surface: from the picture
  // kept at its drawn size (made by SDL's own scaling), or, for a large one, from its own
  // pixels 1:1 or scaled on the fly.
  if (!additive && vp.x == 0 && vp.y == 0 && draws_on_surface()) {
    // A large picture enlarged that is mostly empty (a star layer scaled 2.8 times) is
    // scaled as it is drawn, from its own pixels: a copy at its drawn size would hold
    // megabytes of nothing, to be skipped block by block all the same.
    const PictureCache::Pixels* own = scaled && large ? cache_->source(tex, src) : nullptr;
    const bool enlarged = static_cast<long>(d.w) * d.h > static_cast<long>(src.w) * src.h;
    if (own && enlarged && own->mostly_empty()) {
      stretch(*own, d, seen, tint, alpha, clip);
      return true;
    }
    if (scaled || !plain) {
      if (const PictureCache::Pixels* p =
              cache_->scaled(tex, src, d.w, d.h, SDL_Color{tint.r, tint.g, tint.b, 255}, alpha)) {
        compose(*p, d, seen, clip);
        return true;
      }
      if (own) {
        stretch(*own, d, seen, tint, alpha, clip);
        return true;
      }
    } else if (large) {
      if (const PictureCache::Pixels* p = cache_->source(tex, src)) {
        compose(*p, d, seen, clip);
        return true;
      }
    }
  }
  if (!scaled) return false;
  // SDL scales what reaches past the screen whole into a scratch surface first: hand it
  // only the part that shows, source pixels cut by an edge drawn on their own.
  const bool inside = seen.x == d.x && seen.y == d.y && seen.w == d.w && seen.h == d.h;
  if (inside) return false;
  flush_clear();
  Axis ax(src.w, d.w), ay(src.h, d.h);
  const int lo_x = seen.x - d.x, hi_x = seen.x + seen.w - d.x;
  const int lo_y = seen.y - d.y, hi_y = seen.y + seen.h - d.y;
  Span xs[3], ys[3];
  const int nx = cut_spans(ax, ax.sample(lo_x), ax.sample(hi_x - 1) + 1, lo_x, hi_x, xs);
  const int ny = cut_spans(ay, ay.sample(lo_y), ay.sample(hi_y - 1) + 1, lo_y, hi_y, ys);
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, alpha);
  SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      SDL_Rect from{src.x + xs[i].s0, src.y + ys[j].s0, xs[i].s1 - xs[i].s0, ys[j].s1 - ys[j].s0};
      SDL_Rect to{d.x + xs[i].d0, d.y + ys[j].d0, xs[i].d1 - xs[i].d0, ys[j].d1 - ys[j].d0};
      SDL_RenderCopy(renderer_, tex, &from, &to);
    }
  return true;
}

void Renderer::draw_texture(SDL_Texture* tex, const SDL_Rect* src, double cx, double cy, double w,
                            double h, double angle, SDL_FPoint centre, Colour tint, double alpha,
                            bool additive, SDL_RendererFlip flip) {
  if (!tex || alpha <= 0) return;
  SDL_FRect dst{static_cast<float>((cx - ox_) * zoom_), static_cast<float>((cy - oy_) * zoom_),
                static_cast<float>(w * zoom_), static_cast<float>(h * zoom_)};
  if (fast() && angle == 0 && flip == SDL_FLIP_NONE &&
      draw_fast(tex, src, dst, tint, to_byte(alpha), additive))
    return;
  centre.x = static_cast<float>(centre.x * zoom_);
  centre.y = static_cast<float>(centre.y * zoom_);
  if (fast() && (angle != 0 || flip != SDL_FLIP_NONE) && !additive &&
      turn_fast(tex, src, dst, -angle, centre, flip, tint, to_byte(alpha)))
    return;
  flush_clear();
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, to_byte(alpha));
  SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // The plain copy where nothing turns: the software renderer's rotating path adds a row of
  // edge pixels, which shows as seams between tiles.
  if (angle == 0 && flip == SDL_FLIP_NONE) {
    // At a fractional number of pixels per unit SDL's software copy cuts the scaled edges
    // to whole pixels (toward zero), which leaves a pixel's gap or overlap between tiles: the
    // edges are rounded to the nearest pixel instead, so that neighbours meet.
    if (surface_ && pixel_scale_ != std::floor(pixel_scale_)) {
      const double k = pixel_scale_;
      auto cut = [](double pixel) { return pixel + (pixel < 0 ? -0.25 : 0.25); };
      const double x0 = std::round(dst.x * k), x1 = std::round((dst.x + dst.w) * k);
      const double y0 = std::round(dst.y * k), y1 = std::round((dst.y + dst.h) * k);
      dst = {static_cast<float>(cut(x0) / k), static_cast<float>(cut(y0) / k),
             static_cast<float>((x1 - x0 + 0.25) / k), static_cast<float>((y1 - y0 + 0.25) / k)};
    }
    SDL_RenderCopyF(renderer_, tex, src, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, tex, src, &dst, -angle, &centre, flip);
  }
}

void Renderer::draw_picture(const Picture& pic, int frame, double x, double y, double xscale,
                            double yscale, double angle, Colour tint, double alpha, bool additive) {
  if (pic.frames.empty()) return;
  int n = pic.frame_count();
  frame = ((frame % n) + n) % n;
  const Picture::Frame& f = pic.frames[static_cast<std::size_t>(frame)];
  SDL_Texture* tex = f.texture();
  const int k = f.scale();  // a sharp page has k pixels per unit
  SDL_Rect src{f.x * k, f.y * k, pic.w * k, pic.h * k};
  double sx = std::fabs(xscale), sy = std::fabs(yscale);
  double ox = xscale < 0 ? pic.w - pic.origin_x : pic.origin_x;
  double oy = yscale < 0 ? pic.h - pic.origin_y : pic.origin_y;
  int flip = SDL_FLIP_NONE;
  if (xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (yscale < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_FPoint centre{static_cast<float>(ox * sx), static_cast<float>(oy * sy)};
  draw_texture(tex, &src, x - ox * sx, y - oy * sy, pic.w * sx, pic.h * sy, angle, centre, tint,
               alpha, additive, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::draw_picture_part(const Picture& pic, int frame, int sx, int sy, int sw, int sh,
                                 double x, double y, double w, double h, Colour tint,
                                 double alpha) {
  if (pic.frames.empty()) return;
  int n = pic.frame_count();
  frame = ((frame % n) + n) % n;
  const Picture::Frame& f = pic.frames[static_cast<std::size_t>(frame)];
  SDL_Texture* tex = f.texture();
  const int k = f.scale();
  SDL_Rect src{(f.x + sx) * k, (f.y + sy) * k, sw * k, sh * k};
  draw_texture(tex, &src, x, y, w, h, 0, SDL_FPoint{0, 0}, tint, alpha, false);
}

void Renderer::fill_rect(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  flush_clear();
  const Uint8 a = to_byte(alpha);
  SDL_FRect r{static_cast<float>((x1 - ox_) * zoom_), static_cast<float>((y1 - oy_) * zoom_),
              static_cast<float>((x2 - x1) * zoom_), static_cast<float>((y2 - y1) * zoom_)};
  if (fast() && r.w > 0 && r.h > 0 && fill_fast(r, c, a)) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, a);
  SDL_RenderFillRectF(renderer_, &r);
}

bool Renderer::fill_fast(const SDL_FRect& f, Colour c, Uint8 a) {
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  if (vp.x != 0 || vp.y != 0 || !draws_on_surface()) return false;
  // The whole pixels SDL fills (at least one each way), cut to the screen.
  SDL_Rect d{static_cast<int>(f.x), static_cast<int>(f.y), std::max(static_cast<int>(f.w), 1),
             std::max(static_cast<int>(f.h), 1)};
  SDL_Rect clip;
  if (!drawable_area(vp, clip)) return true;
  SDL_Rect seen;
  if (a == 0 || !overlap(d, clip, seen)) return true;
  SDL_RenderFlush(renderer_);
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    Uint32* row = screen_row(y) + seen.x;
    if (a == 255)
      std::fill(row, row + seen.w, 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
    else
      pixels::blend_span(row, seen.w, Uint32{c.r} * a / 255, Uint32{c.g} * a / 255,
                         Uint32{c.b} * a / 255, a);
  }
  return true;
}

void Renderer::draw_rect(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  flush_clear();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, to_byte(alpha));
  SDL_FRect r{static_cast<float>((x1 - ox_) * zoom_), static_cast<float>((y1 - oy_) * zoom_),
              static_cast<float>((x2 - x1) * zoom_), static_cast<float>((y2 - y1) * zoom_)};
  SDL_RenderDrawRectF(renderer_, &r);
}

void Renderer::draw_line(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  flush_clear();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, to_byte(alpha));
  SDL_RenderDrawLineF(
      renderer_, static_cast<float>((x1 - ox_) * zoom_), static_cast<float>((y1 - oy_) * zoom_),
      static_cast<float>((x2 - ox_) * zoom_), static_cast<float>((y2 - oy_) * zoom_));
}

void Renderer::fill_circle(double cx, double cy, double r, Colour c, double alpha) {
  flush_clear();
  const int segments = std::max(12, static_cast<int>(r));
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<std::size_t>(segments) * 3);
  SDL_Color col{c.r, c.g, c.b, to_byte(alpha)};
  auto at = [&](int i) {
    double a = 2 * kPi * i / segments;
    return SDL_FPoint{static_cast<float>((cx - ox_ + r * std::cos(a)) * zoom_),
                      static_cast<float>((cy - oy_ + r * std::sin(a)) * zoom_)};
  };
  SDL_FPoint centre{static_cast<float>((cx - ox_) * zoom_), static_cast<float>((cy - oy_) * zoom_)};
  for (int i = 0; i < segments; ++i) {
    v.push_back({centre, col, {0, 0}});
    v.push_back({at(i), col, {0, 0}});
    v.push_back({at(i + 1), col, {0, 0}});
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Renderer::draw_text(FontBank& fonts, const std::string& font, const std::string& text,
                         double x, double y, HAlign h, VAlign v, Colour c, double alpha,
                         double xscale, double yscale) {
  if (text.empty() || !fonts.has(font)) return;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    auto hash = text.find('#', start);
    lines.push_back(text.substr(start, hash == std::string::npos ? hash : hash - start));
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  double lh = fonts.line_height(font) * yscale;
  double total = lh * static_cast<double>(lines.size());
  double top = v == VAlign::Top ? y : v == VAlign::Middle ? y - total / 2 : y - total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int w = 0, hh = 0;
    SDL_Texture* tex = fonts.line(font, lines[i], &w, &hh);
    if (!tex) continue;
    double dw = w * xscale, dh = hh * yscale;
    double left = h == HAlign::Left ? x : h == HAlign::Center ? x - dw / 2 : x - dw;
    draw_texture(tex, nullptr, left, top + lh * static_cast<double>(i), dw, dh, 0, SDL_FPoint{0, 0},
                 c, alpha, false);
  }
}

void Renderer::begin_capture() {
  flush_clear();
  // The software renderer keeps drawing onto its surface; the copy is made there.
  if (fast()) {
    capturing_ = direct_capture_ = true;
    return;
  }
  // The copy has the output's pixels, so a sharp frame stays sharp while it shakes.
  const float k = windowed_ ? 1.0f : static_cast<float>(pixel_scale_);
  if (!capture_) {
    capture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 static_cast<int>(std::lround(w_ * k)),
                                 static_cast<int>(std::lround(h_ * k)));
    if (!capture_) return;
  }
  SDL_SetRenderTarget(renderer_, capture_);
  SDL_RenderSetScale(renderer_, k, k);
  capturing_ = true;
}

void Renderer::present_capture(Colour tint, double alpha, double ox, double oy) {
  if (!capturing_) return;
  flush_clear();
  capturing_ = false;
  if (direct_capture_) {
    direct_capture_ = false;
    const Uint8 a = to_byte(alpha);
    const int dx = static_cast<int>(ox), dy = static_cast<int>(oy);
    if (tint == kWhite && a == 255 && dx == 0 && dy == 0) return;
    // Tinted, faded over black and moved, as SDL would draw the copy.
    SDL_RenderFlush(renderer_);
    copy_screen(frame_pixels_);
    for (int y = 0; y < h_; ++y) {
      Uint32* row = screen_row(y);
      for (int x = 0; x < w_; ++x) {
        const int sx = x - dx, sy = y - dy;
        if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) {
          row[x] = 0xFF000000u;
          continue;
        }
        const Uint32 p = frame_pixels_[static_cast<std::size_t>(sy * w_ + sx)];
        const Uint32 r = ((p >> 16) & 255) * tint.r / 255 * a / 255;
        const Uint32 g = ((p >> 8) & 255) * tint.g / 255 * a / 255;
        const Uint32 b = (p & 255) * tint.b / 255 * a / 255;
        row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
      }
    }
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  if (windowed_) {
    SDL_RenderSetLogicalSize(renderer_, w_, h_);
  } else {
    set_software_viewport();
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  double keep_x = ox_, keep_y = oy_, keep_zoom = zoom_;
  ox_ = oy_ = 0;
  zoom_ = 1;
  draw_texture(capture_, nullptr, ox, oy, w_, h_, 0, SDL_FPoint{0, 0}, tint, alpha, false);
  ox_ = keep_x;
  oy_ = keep_y;
  zoom_ = keep_zoom;
}

void Renderer::copy_screen(std::vector<Uint32>& out) const {
  out.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
  for (int y = 0; y < h_; ++y) {
    const Uint32* row = screen_row(y);
    std::copy(row, row + w_, out.begin() + static_cast<std::ptrdiff_t>(y) * w_);
  }
}

void Renderer::split_channels(const ChannelCopy* copies, int n) {
  if (!capturing_ || n <= 0) return;
  flush_clear();
  if (direct_capture_)
    split_channels_software(copies, n);
  else if (capture_)
    split_channels_sdl(copies, n);
}

void Renderer::split_channels_sdl(const ChannelCopy* copies, int n) {
  int w = 0, h = 0;
  SDL_QueryTexture(capture_, nullptr, nullptr, &w, &h);
  int cw = 0, ch = 0;
  if (split_copy_) SDL_QueryTexture(split_copy_, nullptr, nullptr, &cw, &ch);
  if (split_copy_ && (cw != w || ch != h)) {
    SDL_DestroyTexture(split_copy_);
    split_copy_ = nullptr;
  }
  if (!split_copy_)
    split_copy_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!split_copy_) return;
  SDL_SetRenderTarget(renderer_, split_copy_);
  SDL_SetTextureBlendMode(capture_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(capture_, 255, 255, 255);
  SDL_SetTextureAlphaMod(capture_, 255);
  SDL_RenderCopy(renderer_, capture_, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, capture_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Copies added together: channels that do not overlap add up to their screen blend. The
  // copy is placed in the capture's pixels, then its units are back for what follows.
  const float k = windowed_ ? 1.0f : static_cast<float>(pixel_scale_);
  SDL_SetTextureBlendMode(split_copy_, SDL_BLENDMODE_ADD);
  SDL_SetTextureAlphaMod(split_copy_, 255);
  for (int i = 0; i < n; ++i) {
    const ChannelCopy& p = copies[i];
    SDL_SetTextureColorMod(split_copy_, p.r, p.g, p.b);
    SDL_FRect dst{p.dx * k, p.dy * k, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyExF(renderer_, split_copy_, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
  }
  SDL_RenderSetScale(renderer_, k, k);
}

void Renderer::split_channels_software(const ChannelCopy* copies, int n) {
  const int w = w_, h = h_;
  SDL_RenderFlush(renderer_);
  copy_screen(frame_pixels_);
  const Uint32* in = frame_pixels_.data();
  for (int y = 0; y < h; ++y) std::fill(screen_row(y), screen_row(y) + w, 0xFF000000u);
  Uint32 taken = 0;  // channels some copy already brought
  for (int k = 0; k < n; ++k) {
    const ChannelCopy& p = copies[k];
    // Each screen pixel, turned back about the copy's centre, lands on the frame pixel it
    // shows (nearest neighbour, sampled half a pixel back as SDL turns pictures), stepped in
    // 16.16 fixed point.
    const double a = p.angle * kPi / 180, c = std::cos(a), s = std::sin(a);
    const double half_w = w / 2.0, half_h = h / 2.0;
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * 65536)); };
    const std::int64_t step_x = fixed(c), step_y = fixed(-s);
    const Uint32 mask = (p.r ? 0xFF0000u : 0) | (p.g ? 0xFF00u : 0) | (p.b ? 0xFFu : 0);
    // Whole channels no other copy brings add up by a plain OR.
    const bool masks = (p.r == 0 || p.r == 255) && (p.g == 0 || p.g == 255) &&
                       (p.b == 0 || p.b == 255) && (taken & mask) == 0;
    taken |= mask;
    for (int y = 0; y < h; ++y) {
      const double qx = 0.5 - p.dx - half_w, qy = y + 0.5 - p.dy - half_h;
      std::int64_t fx = fixed(qx * c + qy * s + half_w - 0.5);
      std::int64_t fy = fixed(-qx * s + qy * c + half_h - 0.5);
      Uint32* row = screen_row(y);
      if (!masks) {
        for (int x = 0; x < w; ++x, fx += step_x, fy += step_y) {
          const std::int64_t sx = fx >> 16, sy = fy >> 16;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
          const Uint32 px = in[sy * w + sx];
          Uint32 r = std::min<Uint32>(255, ((row[x] >> 16) & 255) + ((px >> 16) & 255) * p.r / 255);
          Uint32 g = std::min<Uint32>(255, ((row[x] >> 8) & 255) + ((px >> 8) & 255) * p.g / 255);
          Uint32 b = std::min<Uint32>(255, (row[x] & 255) + (px & 255) * p.b / 255);
          row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
        continue;
      }
      // A slight turn keeps long runs of a row on one source row, one pixel apart: copied
      // run by run.
      int x = 0;
      while (x < w) {
        const std::int64_t sx = fx >> 16, sy = fy >> 16;
        const std::int64_t along = fx - static_cast<std::int64_t>(x) * 65536;
        const std::int64_t run =
            std::min({static_cast<std::int64_t>(w - x), steps_in_pixel(along, step_x - 65536),
                      steps_in_pixel(fy, step_y)});
        if (sy >= 0 && sy < h) {
          const std::int64_t first = std::max<std::int64_t>(0, -sx);
          const std::int64_t last = std::min<std::int64_t>(run, w - sx);
          if (last > first)
            pixels::or_masked(row + x + first, in + sy * w + sx + first,
                              static_cast<int>(last - first), mask);
        }
        x += static_cast<int>(run);
        fx += run * step_x;
        fy += run * step_y;
      }
    }
  }
}

void Renderer::present() {
  flush_clear();
  if (cache_) cache_->end_frame();
  if (windowed_) SDL_RenderPresent(renderer_);
  if (window_) show_on_window();
}

SDL_Rect Renderer::letterbox(int w, int h, int ww, int wh) {
  if (w <= 0 || h <= 0 || ww <= 0 || wh <= 0) return {0, 0, std::max(ww, 0), std::max(wh, 0)};
  const double k = std::min(static_cast<double>(ww) / w, static_cast<double>(wh) / h);
  const int dw = std::max(1, static_cast<int>(std::lround(w * k)));
  const int dh = std::max(1, static_cast<int>(std::lround(h * k)));
  return {(ww - dw) / 2, (wh - dh) / 2, dw, dh};
}

void Renderer::show_on_window() {
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out || !surface_) return;
  SDL_RenderFlush(renderer_);
  const SDL_Rect to = letterbox(w_, h_, out->w, out->h);
  SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  SDL_BlendMode keep;
  SDL_GetSurfaceBlendMode(surface_, &keep);
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  SDL_Rect from{0, 0, pixel_width(), pixel_height()};
  SDL_Rect dst = to;
  if (from.w == dst.w && from.h == dst.h)
    SDL_BlitSurface(surface_, &from, out, &dst);
  else
    SDL_BlitScaled(surface_, &from, out, &dst);
  SDL_SetSurfaceBlendMode(surface_, keep);
  SDL_UpdateWindowSurface(window_);
}

void Renderer::window_to_logical(int wx, int wy, float& lx, float& ly) const {
  if (!window_) {
    SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
    return;
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const SDL_Rect box = letterbox(w_, h_, ww, wh);
  lx = box.w > 0 ? static_cast<float>(wx - box.x) * static_cast<float>(w_) / box.w : 0;
  ly = box.h > 0 ? static_cast<float>(wy - box.y) * static_cast<float>(h_) / box.h : 0;
}

std::vector<Uint32> Renderer::read_pixels() {
  flush_clear();
  if (!surface_) return {};
  const int pw = pixel_width(), ph = pixel_height();
  std::vector<Uint32> px(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return {};
  SDL_RenderFlush(renderer_);
  SDL_BlendMode keep;
  SDL_GetSurfaceBlendMode(surface_, &keep);
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  SDL_Rect area{0, 0, pw, ph};
  bool ok = SDL_BlitSurface(surface_, &area, shot, nullptr) == 0;
  SDL_SetSurfaceBlendMode(surface_, keep);
  SDL_FreeSurface(shot);
  if (!ok) px.clear();
  return px;
}

bool Renderer::save_png(const std::filesystem::path& file) {
  flush_clear();
  // A software surface is shot at its own pixels (the logical size unless it draws at a
  // display's pixels); a window at the logical size.
  const int sw = surface_ ? pixel_width() : w_, sh = surface_ ? pixel_height() : h_;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = false;
  if (surface_) {
    SDL_RenderFlush(renderer_);
    SDL_Rect area{0, 0, sw, sh};
    ok = SDL_BlitSurface(surface_, &area, shot, nullptr) == 0;
  } else {
    // In a window the logical screen is scaled: read back at window size and scale down.
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, ww, wh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (full && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, full->pixels,
                                     full->pitch) == 0) {
      SDL_Rect vp;
      SDL_RenderGetViewport(renderer_, &vp);
      float sx = 1, sy = 1;
      SDL_RenderGetScale(renderer_, &sx, &sy);
      SDL_Rect src{static_cast<int>(vp.x * sx), static_cast<int>(vp.y * sy),
                   static_cast<int>(vp.w * sx), static_cast<int>(vp.h * sy)};
      ok = SDL_BlitScaled(full, &src, shot, nullptr) == 0;
    }
    if (full) SDL_FreeSurface(full);
  }
  if (ok) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    ok = write_png(shot, file);
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
