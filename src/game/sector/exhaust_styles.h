#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/types.h"

namespace game {

// The fourteen standard particle shapes.
enum class ParticleShape {
  kPixel,
  kDisk,
  kSquare,
  kLine,
  kStar,
  kCircle,
  kRing,
  kSphere,
  kFlare,
  kSpark,
  kExplosion,
  kCloud,
  kSmoke,
  kSnow,
};

// One row of the exhaust table: every fuel's own exhaust.
struct ExhaustStyle {
  ParticleShape shape = ParticleShape::kSmoke;
  std::array<engine::Colour, 3> colours{};  // start, middle, end of a particle's life
  double size1 = 1, size2 = 1;
  double scale1 = 1, scale2 = 1;
  double gravity = 0;  // units per frame per frame, used by the garage's choice preview
};

inline constexpr int kExhaustStyleCount = 62;
// The highest style sold in the shop (`partikulefektsiniri`).
inline constexpr int kExhaustStyleLimit = 54;

// The table row of a style id; ids outside 0..61 give style 0.
const ExhaustStyle& exhaust_style(int id);

// Reads a style id the way fuels are stored: a number or decimal text, "" meaning 0. Text
// that is not a whole number from 0 to 61 gives 0.
int exhaust_style_id(std::string_view text);
int exhaust_style_id(double value);

// Where an exhaust is shown.
enum class ExhaustPlacement {
  kSmall,    // "b": the hero in flight and the fuel tiles
  kPreview,  // "y": the preview ship
  kChosen,   // "": the preview at the moment a fuel is chosen in the garage
};

// "b", "y", "" as the callers pass them. Any other text is treated as "".
ExhaustPlacement exhaust_placement(std::string_view text);

// What a particle emitter is set to.
struct ParticleStyle {
  ParticleShape shape = ParticleShape::kSmoke;
  std::array<engine::Colour, 3> colours{};
  double size_min = 1, size_max = 1;
  double size_change = -0.01;  // per frame
  double scale_x = 1, scale_y = 1;
  double gravity = 0;                // units per frame per frame
  double gravity_direction = 180;    // degrees counter-clockwise from +x (180 left, 270 down)
  int life_min = 60, life_max = 80;  // frames
};

// The particle style of exhaust `id` shown at `placement`. `hero_rotation` is the hero's
// rotation (0 up, 90 right, clockwise) when the exhaust is set on the sector screen while the
// hero exists, and empty anywhere else; a hero flying sideways uses the style's second size
// and scale and trails its particles behind it.
ParticleStyle exhaust_particles(int id, ExhaustPlacement placement,
                                std::optional<double> hero_rotation = std::nullopt);

}  // namespace game
