/*
 * Small helpers shared by the HUD and the end screens: drawing text and pictures by name, choosing
 * the language's font and fitting the end layout to the screen height.
 */
#include "game/sector/hud/hud_common.h"

#include <algorithm>

#include <cmath>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/text/fonts.h"

namespace game {

bool end_panel_open(const engine::Runtime& rt) {
  return rt.count(kind::o_level_cleared) > 0 || rt.count(kind::o_level_failed) > 0;
}

void hud_text(engine::Renderer& r, engine::Runtime& rt, const std::string& font,
              const std::string& text, double x, double y, engine::HAlign h, engine::VAlign v,
              engine::Colour c, double scale, double alpha) {
  r.draw_text(rt.fonts(), font, text, x, y, h, v, c, alpha, scale, scale);
}

std::string language_font(const Game& g) {
  return std::string(FontSet(g.profile.Get_Pref_Language()));
}

void draw_named(engine::Renderer& r, engine::Runtime& rt, const std::string& picture, int frame,
                double x, double y, double scale, double alpha) {
  const engine::Picture* p = picture.empty() ? nullptr : rt.sprites().find(picture);
  if (p) r.draw_picture(*p, frame, x, y, scale, scale, 0, engine::kWhite, alpha);
}

EndFit end_fit(double boy) {
  EndFit f;
  // Written as a negation so that NaN is caught as well as zero and negative heights; the layout
  // then keeps scale 1 and offset 0.
  if (!(boy > 0)) return f;
  f.k = std::min(1.0, boy / 960);
  // A height of 768 gives k 0.8 and dy 0; a height of 1100 keeps k at 1 and gives dy 70.
  f.dy = (boy - 960 * f.k) / 2;
  return f;
}

}  // namespace game
