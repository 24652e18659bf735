#pragma once

#include <array>
#include <string>

#include "engine/types.h"

namespace engine {

class Renderer;
class SpriteBank;

// The screen's backdrop: eight layers drawn behind the world, in index order. A layer is a
// picture placed in the world (or tiled across the view), scaled, scrolling on its own.
struct BackdropLayer {
  std::string picture;
  bool visible = false;
  bool tile_x = false, tile_y = false;
  double x = 0, y = 0;            // world position of the picture's top-left corner
  bool on_view = false;           // x and y are from the view's top-left corner instead
  double hspeed = 0, vspeed = 0;  // drift in units per frame
  double xscale = 1, yscale = 1;
  double alpha = 1;
  Colour tint = kWhite;
};

class Backdrop {
 public:
  static constexpr int kLayers = 8;
  BackdropLayer& layer(int i) { return layers_.at(static_cast<std::size_t>(i)); }
  const BackdropLayer& layer(int i) const { return layers_.at(static_cast<std::size_t>(i)); }
  Colour colour = {8, 10, 30};  // fills the screen under the layers
  void reset();
  void update();
  void draw(Renderer& r, const SpriteBank& sprites, const Rect& view) const;

 private:
  std::array<BackdropLayer, kLayers> layers_;
};

}  // namespace engine
