#pragma once

#include <string>

#include "engine/render.h"
#include "engine/types.h"
#include "game/frame/pause.h"
#include "game/sector/sector_content.h"

namespace game {

// Plum ink of the panels and counters.
inline constexpr engine::Colour kPanelInk{89, 48, 65};

// Depths of the screen overlay, from the back.
inline constexpr double kHudBackDepth = 900;
// The sector screen's own back control, top left.
inline constexpr double kSectorBackX = 44, kSectorBackY = 56;
inline constexpr double kHudDepth = 0;
inline constexpr double kCaptionDepth = -10;
inline constexpr double kPauseDepth = -100;
inline constexpr double kPausePictureDepth = -105;
inline constexpr double kPauseMenuDepth = -110;
inline constexpr double kEndPanelDepth = -500;
inline constexpr double kEndButtonDepth = -510;
inline constexpr double kAdvertDepth = -2000;

// Whether the cleared panel or the failed panel is open.
bool end_panel_open(const engine::Runtime& rt);

// Draws a text of the overlay at a scale of the game's own font sizes.
void hud_text(engine::Renderer& r, engine::Runtime& rt, const std::string& font,
              const std::string& text, double x, double y, engine::HAlign h, engine::VAlign v,
              engine::Colour c, double scale, double alpha = 1);

// The end screens are laid out for a 540 × 960 screen. On a shorter screen the whole layout
// is drawn smaller (by k = boy / 960, about the screen's centre line) so that it fits; on a
// taller one it keeps its size and moves down to the middle.
struct EndFit {
  double k = 1;   // scale of the layout
  double dy = 0;  // where the layout's top lands
  double x(double design_x) const { return 270 + (design_x - 270) * k; }
  double y(double design_y) const { return dy + design_y * k; }
};
EndFit end_fit(double boy);

// The font of table texts in the player's language.
std::string language_font(const Game& g);

// Draws one frame of a picture by name; nothing when the picture is missing.
void draw_named(engine::Renderer& r, engine::Runtime& rt, const std::string& picture, int frame,
                double x, double y, double scale = 1, double alpha = 1);

}  // namespace game
