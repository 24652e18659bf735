#include "game/frame/geometry.h"

#include <cmath>

#include "engine/backdrop.h"
#include "game/game.h"

namespace game {

double logical_height(double display_w, double display_h) {
  double w = std::round(display_w);
  double h = std::round(display_h);
  if (w <= 0 || h <= 0) return kDesignHeight;
  return h * kDesignWidth / w;
}

void apply_screen_geometry(Game& g) {
  engine::Runtime& rt = g.rt;
  GameState& s = g.state;
  // Straight to the display; the shake switches the copy on while it runs.
  rt.frame_copy.on = false;
  s.en = kDesignWidth;
  if (g.config.display_w > 0 && g.config.display_h > 0) {
    s.boy = logical_height(g.config.display_w, g.config.display_h);
  } else {
    // The window was opened at 9:16 to fit the desktop (or as the player left it); the
    // logical screen is the design's, letterboxed into whatever size it has now.
    s.boy = kDesignHeight;
  }
  // View, viewport and overlay are all en × boy; the renderer takes whole units.
  rt.set_screen_size(static_cast<int>(s.en), static_cast<int>(std::lround(s.boy)));
  rt.view.w = s.en;
  rt.view.h = s.boy;
  engine::BackdropLayer& stars_far = rt.backdrop().layer(4);
  stars_far.xscale = 2.6;
  stars_far.yscale = 2.7;
  engine::BackdropLayer& stars_near = rt.backdrop().layer(5);
  stars_near.xscale = 2.1;
  stars_near.yscale = 2.2;
}

void lock_point(double en, double boy, double& x, double& y, std::string_view horizontal,
                std::string_view vertical) {
  double dx = kDesignWidth - x;
  double dy = kDesignHeight - y;
  if (horizontal == "right")
    x = en - dx;
  else if (horizontal == "center")
    x = en / 2;
  if (vertical == "bottom")
    y = boy - dy;
  else if (vertical == "middle")
    y = boy / 2;
}

void lock(const Game& g, engine::Entity& e, std::string_view horizontal,
          std::string_view vertical) {
  lock_point(g.state.en, g.state.boy, e.x, e.y, horizontal, vertical);
}

}  // namespace game
