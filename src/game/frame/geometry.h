#pragma once

#include <string_view>

#include "engine/entity.h"

namespace game {

class Game;

// The design layout every screen is drawn for; the logical screen is as wide and as high
// as the display's aspect gives.
inline constexpr double kDesignWidth = 540;
inline constexpr double kDesignHeight = 960;

// The logical height for a display of w × h pixels: h × 540 ÷ w, unrounded.
double logical_height(double display_w, double display_h);

// Applies the screen geometry: en and boy, view, overlay and the default scales of the two
// drifting star layers. Every screen calls it first in its set-up. Without a display size
// (the desktop build) the screen is 540 × 960.
void apply_screen_geometry(Game& g);

// Moves an entity from its place on the 540 × 960 design layout to the same place on the
// actual screen: "left"/"center"/"right" and "top"/"middle"/"bottom"; any other text
// leaves that coordinate alone. Bottom- and right-anchored controls keep their design
// distance from the edge.
void lock(const Game& g, engine::Entity& e, std::string_view horizontal, std::string_view vertical);
// The same rule on a bare point.
void lock_point(double en, double boy, double& x, double& y, std::string_view horizontal,
                std::string_view vertical);

}  // namespace game
