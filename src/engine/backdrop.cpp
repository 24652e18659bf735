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
    double x0 = l.x, y0 = l.y;
    int nx = 1, ny = 1;
    if (l.tile_x) {
      x0 = l.x + std::floor((view.left - l.x) / w) * w;
      nx = static_cast<int>(std::ceil((view.right - x0) / w));
    }
    if (l.tile_y) {
      y0 = l.y + std::floor((view.top - l.y) / h) * h;
      ny = static_cast<int>(std::ceil((view.bottom - y0) / h));
    }
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        r.draw_picture_part(*pic, 0, 0, 0, pic->w, pic->h, x0 + i * w, y0 + j * h, w, h, l.tint,
                            l.alpha);
  }
}

}  // namespace engine
