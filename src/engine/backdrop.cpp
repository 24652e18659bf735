#include "engine/backdrop.h"

#include <cmath>

#include "engine/render.h"
#include "engine/sprites.h"

namespace engine {

void Backdrop::reset() {
  for (auto& l : layers_) l = BackdropLayer{};
}

void Backdrop::update() {
  for (auto& l : layers_) {
    l.x += l.hspeed;
    l.y += l.vspeed;
  }
}

void Backdrop::draw(Renderer& r, const SpriteBank& sprites, const Rect& view) const {
  for (const auto& l : layers_) {
    if (!l.visible || l.picture.empty() || l.alpha <= 0) continue;
    const Picture* pic = sprites.find(l.picture);
    if (!pic || pic->w <= 0 || pic->h <= 0) continue;
    double w = pic->w * l.xscale, h = pic->h * l.yscale;
    if (w < 1 || h < 1) continue;
    // Tiles of a whole number of pixels are all drawn at one size, which the renderer keeps
    // scaled; fractional ones would alternate between two sizes a pixel apart.
    if (l.tile_x) w = std::round(w);
    if (l.tile_y) h = std::round(h);
    double lx = l.on_view ? view.left + l.x : l.x, ly = l.on_view ? view.top + l.y : l.y;
    double x0 = lx, y0 = ly;
    int nx = 1, ny = 1;
    if (l.tile_x) {
      x0 = lx + std::floor((view.left - lx) / w) * w;
      nx = static_cast<int>(std::ceil((view.right - x0) / w));
    }
    if (l.tile_y) {
      y0 = ly + std::floor((view.top - ly) / h) * h;
      ny = static_cast<int>(std::ceil((view.bottom - y0) / h));
    }
    // Tiles meet on whole screen pixels: overlapping or gapping by a fraction shows as seams.
    auto edge = [](double start, double size, int k, double view_at) {
      return std::round(start + k * size - view_at) + view_at;
    };
    for (int j = 0; j < ny; ++j) {
      double top = edge(y0, h, j, view.top), bottom = edge(y0, h, j + 1, view.top);
      for (int i = 0; i < nx; ++i) {
        double left = edge(x0, w, i, view.left), right = edge(x0, w, i + 1, view.left);
        r.draw_picture_part(*pic, 0, 0, 0, pic->w, pic->h, left, top, right - left, bottom - top,
                            l.tint, l.alpha);
      }
    }
  }
}

}  // namespace engine
