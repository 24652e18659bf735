#pragma once

#include <string>

#include "game/sector/sector_content.h"

namespace game {

// A tutorial hint `o_help`: a picture or a text of the text table, centred on its point.
// A text that would run off the screen is broken into more lines and moved inside it.
class Hint : public SectorEntity {
 public:
  std::string key;                // text-table key, "" for a picture-only hint
  bool removed_by_touch = false;  // the hints of sector 2 go with the first touch
  // The text as laid out when the hint first came near the view: broken and moved so it
  // stays inside the screen, then fixed to the world like the hint itself.
  bool laid_out = false;
  std::string shown_text;
  double shown_x = 0, shown_scale = 1;
  void on_create() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
  // Lays the text out against the current view once it is about to come into view.
  void lay_out();
  void dump_vars(nlohmann::json& vars) const override;
};

// The dimming overlay `o_draw_siyahlik`: black at 80 % over the view. The first touch
// removes every overlay and puts the entities lifted above it back in their usual order.
class DimmingOverlay : public SectorEntity {
 public:
  void on_create() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
};

// Depths of the sector's drawing, from the back: the planet, the sector's entities, the
// dimming overlay, then the hints (so they read clearly on the dimmed screen) and whatever
// the overlay lifts above itself (the hero of sector 1, the stations of sector 6).
inline constexpr double kPlanetDepth = 1000;
inline constexpr double kOverlayDepth = -200;
inline constexpr double kHintDepth = -250;
inline constexpr double kAboveOverlayDepth = -300;

// Creates the tutorial hints of a regular sector (and the overlays they dim the screen
// with); nothing for other sectors.
// How far a hint's text keeps from the screen's sides.
inline constexpr double kHintMargin = 32;

void Yardim(engine::Runtime& rt, double sector);

}  // namespace game
