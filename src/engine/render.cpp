#include "engine/render.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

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
}  // namespace

std::unique_ptr<Renderer> Renderer::create_software(int w, int h, double pixel_scale) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->pixel_scale_ = pixel_scale > 0 ? pixel_scale : 1;
  r->w_ = w;
  r->h_ = h;
  if (!r->make_surface()) return nullptr;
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
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(pixel_width(), kSoftwareMinWidth),
                                            std::max(pixel_height(), kSoftwareMinHeight), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return false;
  set_software_viewport();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void Renderer::set_software_viewport() {
  // The viewport is given in units once the scale is set.
  SDL_RenderSetScale(renderer_, static_cast<float>(pixel_scale_), static_cast<float>(pixel_scale_));
  SDL_Rect vp{0, 0, w_, h_};
  SDL_RenderSetViewport(renderer_, &vp);
}

std::unique_ptr<Renderer> Renderer::create_for_window(SDL_Window* window, int w, int h) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->renderer_ = SDL_CreateRenderer(
      window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r->renderer_) return nullptr;
  r->windowed_ = true;
  r->resize(w, h);
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  return r;
}

Renderer::~Renderer() {
  if (capture_) SDL_DestroyTexture(capture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::resize(int w, int h) {
  if (w == w_ && h == h_ && (windowed_ || surface_)) return;
  w_ = w;
  h_ = h;
  if (capture_) {
    SDL_DestroyTexture(capture_);
    capture_ = nullptr;
  }
  if (windowed_) {
    SDL_RenderSetLogicalSize(renderer_, w, h);
    update_pixel_scale();
  } else if (surface_ && pixel_width() <= surface_->w && pixel_height() <= surface_->h) {
    set_software_viewport();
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

void Renderer::clear(Colour c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Renderer::draw_texture(SDL_Texture* tex, const SDL_Rect* src, double cx, double cy, double w,
                            double h, double angle, SDL_FPoint centre, Colour tint, double alpha,
                            bool additive, SDL_RendererFlip flip) {
  if (!tex || alpha <= 0) return;
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, to_byte(alpha));
  SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_FRect dst{static_cast<float>((cx - ox_) * zoom_), static_cast<float>((cy - oy_) * zoom_),
                static_cast<float>(w * zoom_), static_cast<float>(h * zoom_)};
  centre.x = static_cast<float>(centre.x * zoom_);
  centre.y = static_cast<float>(centre.y * zoom_);
  // The plain copy where nothing turns: the software renderer's rotating path adds a row of
  // edge pixels, which shows as seams between tiles.
  if (angle == 0 && flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, tex, src, &dst);
  else
    SDL_RenderCopyExF(renderer_, tex, src, &dst, -angle, &centre, flip);
}

void Renderer::draw_picture(const Picture& pic, int frame, double x, double y, double xscale,
                            double yscale, double angle, Colour tint, double alpha, bool additive) {
  if (pic.frames.empty()) return;
  int n = pic.frame_count();
  frame = ((frame % n) + n) % n;
  const Picture::Frame& f = pic.frames[static_cast<std::size_t>(frame)];
  const int k = f.scale();  // a sharp page has k pixels per unit
  SDL_Rect src{f.x * k, f.y * k, pic.w * k, pic.h * k};
  double sx = std::fabs(xscale), sy = std::fabs(yscale);
  double ox = xscale < 0 ? pic.w - pic.origin_x : pic.origin_x;
  double oy = yscale < 0 ? pic.h - pic.origin_y : pic.origin_y;
  int flip = SDL_FLIP_NONE;
  if (xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (yscale < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_FPoint centre{static_cast<float>(ox * sx), static_cast<float>(oy * sy)};
  draw_texture(f.texture(), &src, x - ox * sx, y - oy * sy, pic.w * sx, pic.h * sy, angle, centre,
               tint, alpha, additive, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::draw_picture_part(const Picture& pic, int frame, int sx, int sy, int sw, int sh,
                                 double x, double y, double w, double h, Colour tint,
                                 double alpha) {
  if (pic.frames.empty()) return;
  int n = pic.frame_count();
  frame = ((frame % n) + n) % n;
  const Picture::Frame& f = pic.frames[static_cast<std::size_t>(frame)];
  const int k = f.scale();
  SDL_Rect src{(f.x + sx) * k, (f.y + sy) * k, sw * k, sh * k};
  draw_texture(f.texture(), &src, x, y, w, h, 0, SDL_FPoint{0, 0}, tint, alpha, false);
}

void Renderer::fill_rect(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, to_byte(alpha));
  SDL_FRect r{static_cast<float>((x1 - ox_) * zoom_), static_cast<float>((y1 - oy_) * zoom_),
              static_cast<float>((x2 - x1) * zoom_), static_cast<float>((y2 - y1) * zoom_)};
  SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::draw_rect(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, to_byte(alpha));
  SDL_FRect r{static_cast<float>((x1 - ox_) * zoom_), static_cast<float>((y1 - oy_) * zoom_),
              static_cast<float>((x2 - x1) * zoom_), static_cast<float>((y2 - y1) * zoom_)};
  SDL_RenderDrawRectF(renderer_, &r);
}

void Renderer::draw_line(double x1, double y1, double x2, double y2, Colour c, double alpha) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, to_byte(alpha));
  SDL_RenderDrawLineF(
      renderer_, static_cast<float>((x1 - ox_) * zoom_), static_cast<float>((y1 - oy_) * zoom_),
      static_cast<float>((x2 - ox_) * zoom_), static_cast<float>((y2 - oy_) * zoom_));
}

void Renderer::fill_circle(double cx, double cy, double r, Colour c, double alpha) {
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
  SDL_SetRenderTarget(renderer_, nullptr);
  if (windowed_) {
    SDL_RenderSetLogicalSize(renderer_, w_, h_);
  } else {
    set_software_viewport();
  }
  capturing_ = false;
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

void Renderer::present() {
  if (windowed_) SDL_RenderPresent(renderer_);
}

bool Renderer::save_png(const std::filesystem::path& file) {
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
    ok = IMG_SavePNG(shot, file.c_str()) == 0;
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
