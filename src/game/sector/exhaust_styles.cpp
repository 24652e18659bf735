/*
 * Turns an exhaust's stored id and the place it is shown into the settings of a particle emitter.
 * A caller reads the id with exhaust_style_id and the place with exhaust_placement, then
 * exhaust_particles looks up the table row and adapts its size, scale and gravity. The table is
 * constant and no state is kept, so equal arguments give equal styles. The position of a row is
 * its id, which means that rows must not be reordered or removed while stored ids refer to them.
 */
#include "game/sector/exhaust_styles.h"

#include <charconv>
#include <cmath>

#include "game/sector/level_record.h"

namespace game {

namespace {

using P = ParticleShape;

// Shape; start, middle and end colour; size 1, size 2; scale 1, scale 2; gravity.
// clang-format off
constexpr ExhaustStyle kStyles[kExhaustStyleCount] = {
    {P::kSmoke, {{{255, 255, 255}, {255, 255, 255}, {255, 255, 255}}}, 1, 1, 1, 1, 1},  // 0
    {P::kSmoke, {{{0, 0, 255}, {0, 0, 255}, {0, 0, 0}}}, 1.72, 1.72, 1, 1, 0.2},  // 1
    {P::kSphere, {{{128, 0, 0}, {0, 0, 0}, {0, 255, 255}}}, 1.73, 2.93, 1, 1, 1.6},  // 2
    {P::kExplosion, {{{192, 192, 192}, {255, 0, 255}, {255, 160, 64}}}, 0.99, 0.99, 1, 1, 0.2},  // 3
    {P::kSnow, {{{255, 0, 0}, {255, 160, 64}, {192, 192, 192}}}, 0.42, 0.42, 1, 1, 0.2},  // 4
    {P::kSmoke, {{{0, 128, 128}, {0, 128, 128}, {255, 255, 255}}}, 0.91, 0.91, 1, 1, 0.2},  // 5
    {P::kSphere, {{{0, 255, 255}, {0, 128, 0}, {255, 255, 0}}}, 0.95, 0.95, 1, 1, 0.2},  // 6
    {P::kDisk, {{{255, 255, 0}, {255, 160, 64}, {128, 128, 0}}}, 0.55, 0.55, 1, 1, 0.2},  // 7
    {P::kExplosion, {{{128, 0, 0}, {128, 0, 128}, {0, 0, 0}}}, 0.8, 0.8, 1, 1, 0.2},  // 8
    {P::kCloud, {{{255, 0, 0}, {255, 255, 255}, {0, 128, 128}}}, 1.55, 1.55, 1, 1, 0.2},  // 9
    {P::kCloud, {{{0, 0, 255}, {0, 0, 255}, {128, 128, 128}}}, 1.55, 1.55, 1, 1, 0.2},  // 10
    {P::kCircle, {{{255, 160, 64}, {128, 0, 0}, {0, 0, 0}}}, 1.39, 1.39, 1, 1, 0.2},  // 11
    {P::kRing, {{{0, 0, 255}, {255, 255, 0}, {0, 255, 0}}}, 1.17, 1.17, 1, 1, 0.4},  // 12
    {P::kDisk, {{{0, 255, 0}, {0, 255, 0}, {0, 0, 255}}}, 1.79, 1.79, 1, 1, 0.4},  // 13
    {P::kSpark, {{{255, 255, 255}, {0, 128, 0}, {64, 64, 64}}}, 1.09, 1.09, 1, 1, 0.2},  // 14
    {P::kSpark, {{{0, 0, 0}, {255, 0, 255}, {0, 255, 0}}}, 1.76, 1.76, 1, 1, 0.4},  // 15
    {P::kFlare, {{{192, 192, 192}, {255, 160, 64}, {255, 160, 64}}}, 1.51, 1.51, 1, 1, 0.2},  // 16
    {P::kSquare, {{{255, 0, 0}, {255, 255, 0}, {255, 0, 0}}}, 0.61, 0.61, 1, 1, 0.4},  // 17
    {P::kRing, {{{255, 160, 64}, {0, 128, 128}, {128, 128, 0}}}, 0.79, 0.79, 1, 1, 1},  // 18
    {P::kExplosion, {{{255, 255, 0}, {255, 0, 0}, {255, 255, 0}}}, 0.93, 0.93, 1, 1, 0.2},  // 19
    {P::kSnow, {{{255, 0, 0}, {255, 255, 0}, {128, 0, 0}}}, 0.99, 0.99, 1, 1, 0.2},  // 20
    {P::kFlare, {{{255, 160, 64}, {128, 0, 128}, {255, 0, 0}}}, 1.45, 1.45, 1, 1, 0.2},  // 21
    {P::kSmoke, {{{0, 0, 128}, {128, 128, 0}, {0, 0, 128}}}, 2.03, 2.03, 1, 1, 1},  // 22
    {P::kExplosion, {{{0, 0, 128}, {0, 0, 255}, {192, 192, 192}}}, 1.43, 1.43, 1, 1, 1},  // 23
    {P::kSmoke, {{{0, 0, 255}, {0, 255, 0}, {0, 0, 255}}}, 2.24, 2.24, 1, 1, 1},  // 24
    {P::kCircle, {{{255, 0, 255}, {255, 255, 0}, {255, 255, 0}}}, 0.6, 0.6, 1, 1, 0.2},  // 25
    {P::kSphere, {{{0, 128, 128}, {0, 0, 255}, {192, 192, 192}}}, 2.49, 2.49, 1, 1, 1},  // 26
    {P::kDisk, {{{128, 0, 0}, {192, 192, 192}, {128, 0, 0}}}, 0.29, 0.49, 1, 1, 0.2},  // 27
    {P::kStar, {{{255, 255, 0}, {0, 128, 128}, {255, 0, 255}}}, 1.03, 1.03, 1, 1, 0.2},  // 28
    {P::kRing, {{{0, 255, 255}, {255, 0, 255}, {192, 192, 192}}}, 1.86, 1.86, 1, 1, 0.4},  // 29
    {P::kSmoke, {{{255, 255, 255}, {0, 128, 0}, {128, 128, 128}}}, 2.72, 2.72, 1, 1, 1},  // 30
    {P::kExplosion, {{{255, 0, 255}, {128, 128, 128}, {0, 0, 128}}}, 1.74, 1.74, 1, 1, 1},  // 31
    {P::kFlare, {{{0, 0, 0}, {255, 0, 255}, {128, 0, 128}}}, 2.59, 2.59, 1, 1, 1},  // 32
    {P::kFlare, {{{64, 64, 64}, {255, 160, 64}, {192, 192, 192}}}, 2.59, 2.59, 1, 1, 0.6},  // 33
    {P::kSphere, {{{255, 0, 255}, {0, 0, 128}, {0, 0, 255}}}, 1.32, 1.32, 1, 1, 0.6},  // 34
    {P::kSmoke, {{{192, 192, 192}, {64, 64, 64}, {64, 64, 64}}}, 0.74, 0.74, 1, 1, 1},  // 35
    {P::kSpark, {{{255, 160, 64}, {128, 128, 128}, {255, 255, 255}}}, 2.46, 2.46, 1, 1, 0.2},  // 36
    {P::kSmoke, {{{255, 0, 0}, {0, 0, 128}, {128, 0, 0}}}, 1.22, 1.22, 1, 1, 1},  // 37
    {P::kSmoke, {{{128, 0, 0}, {128, 0, 0}, {128, 128, 128}}}, 1.56, 1.56, 1, 1, 1},  // 38
    {P::kSquare, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 1.14, 1.14, 1, 1, 1},  // 39
    {P::kSphere, {{{0, 255, 0}, {0, 128, 0}, {255, 0, 255}}}, 2.49, 2.49, 1, 1, 1},  // 40
    {P::kSphere, {{{0, 0, 128}, {192, 192, 192}, {0, 0, 128}}}, 1.64, 1.64, 1, 1, 1},  // 41
    {P::kStar, {{{0, 128, 0}, {255, 0, 0}, {255, 255, 0}}}, 2.92, 2.92, 1, 1, 1},  // 42
    {P::kPixel, {{{0, 0, 255}, {192, 192, 192}, {192, 192, 192}}}, 2.88, 2.88, 1, 1, 1},  // 43
    {P::kSphere, {{{255, 255, 255}, {128, 0, 128}, {0, 255, 0}}}, 1.57, 1.57, 1, 1, 1},  // 44
    {P::kSmoke, {{{128, 0, 128}, {64, 64, 64}, {0, 128, 0}}}, 1.23, 1.23, 1, 1, 0.4},  // 45
    {P::kSphere, {{{128, 0, 0}, {0, 255, 0}, {128, 128, 0}}}, 2.91, 2.91, 1, 1, 1},  // 46
    {P::kSphere, {{{0, 0, 128}, {0, 255, 0}, {128, 128, 0}}}, 1.51, 1.51, 1, 1, 1},  // 47
    {P::kCloud, {{{255, 255, 255}, {255, 255, 255}, {255, 255, 255}}}, 0.49, 0.69, 1, 1, 0.2},  // 48
    {P::kSphere, {{{0, 255, 0}, {0, 255, 255}, {192, 192, 192}}}, 1.59, 1.59, 1, 1, 0.2},  // 49
    {P::kSphere, {{{0, 0, 255}, {128, 0, 0}, {255, 255, 255}}}, 1.43, 1.43, 1, 1, 0.4},  // 50
    {P::kSphere, {{{0, 0, 128}, {255, 255, 255}, {255, 255, 255}}}, 0.88, 0.88, 1, 1, 2},  // 51
    {P::kCloud, {{{128, 0, 0}, {255, 0, 0}, {192, 192, 192}}}, 0.8, 0.8, 1, 1, 1},  // 52
    {P::kFlare, {{{192, 192, 192}, {255, 0, 0}, {0, 0, 255}}}, 2.09, 2.09, 1, 1, 0.2},  // 53
    {P::kCloud, {{{255, 0, 0}, {255, 255, 0}, {255, 255, 255}}}, 0.91, 1.91, -0.4, 0.6, 0},  // 54
    {P::kSphere, {{{0, 255, 255}, {0, 255, 255}, {255, 0, 255}}}, 0.88, 0.88, 0.6, 1, 0.2},  // 55
    {P::kStar, {{{255, 255, 255}, {255, 255, 0}, {255, 160, 64}}}, 2.17, 2.57, 0.2, 1.2, 0.2},  // 56
    {P::kLine, {{{255, 255, 255}, {255, 255, 0}, {255, 0, 0}}}, 1.63, 1.83, 0.2, 2.8, 0.8},  // 57
    {P::kCloud, {{{255, 0, 255}, {0, 255, 255}, {255, 255, 255}}}, 1.31, 3.91, 0.2, 0.6, 0.2},  // 58
    {P::kSphere, {{{0, 255, 255}, {0, 255, 255}, {255, 0, 255}}}, 0.88, 0.88, 0.6, 1.4, 0.2},  // 59
    {P::kCloud, {{{0, 255, 255}, {0, 255, 255}, {128, 0, 0}}}, 0.91, 1.91, -0.4, 0.6, 0},  // 60
    {P::kCloud, {{{255, 0, 0}, {255, 255, 0}, {255, 255, 255}}}, 0.91, 1.91, -0.4, 0.6, 0.2},  // 61
};
// clang-format on

bool sideways(double rotation) {
  // fmod keeps the sign of its argument, so a negative remainder is moved up into 0 to 360: -90
  // becomes 270 and counts as sideways, and 450 becomes 90. The small tolerance accepts angles
  // that have picked up rounding error.
  double r = std::fmod(rotation, 360.0);
  if (r < 0) r += 360;
  return std::fabs(r - 90) < 1e-6 || std::fabs(r - 270) < 1e-6;
}

}  // namespace

// The bounds check keeps the array access valid for any int, so callers can pass an id without
// checking it first.
const ExhaustStyle& exhaust_style(int id) {
  return id >= 0 && id < kExhaustStyleCount ? kStyles[id] : kStyles[0];
}

// Checks a stored number before it is narrowed: 61 stays 61, while 62, -1 and 12.5 give 0.
int exhaust_style_id(double value) {
  // The finite test comes first to turn away NaN and infinity. Together with the range test below,
  // it has to precede the cast, since converting a double that does not fit an int is undefined
  // behaviour.
  if (!std::isfinite(value) || value != std::trunc(value)) return 0;
  if (value < 0 || value >= kExhaustStyleCount) return 0;
  return static_cast<int>(value);
}

// Only the parsing differs from the overload for numbers, which makes the whole-number and range
// checks, so both forms of an id follow one rule.
int exhaust_style_id(std::string_view text) {
  return exhaust_style_id(parse_record_number(text));
}

// The comparison is exact, including case: "B" gives kChosen, not kSmall.
ExhaustPlacement exhaust_placement(std::string_view text) {
  if (text == "b") return ExhaustPlacement::kSmall;
  if (text == "y") return ExhaustPlacement::kPreview;
  return ExhaustPlacement::kChosen;
}

ParticleStyle exhaust_particles(int id, ExhaustPlacement placement,
                                std::optional<double> hero_rotation) {
  const ExhaustStyle& row = exhaust_style(id);
  double size1 = row.size1, size2 = row.size2;
  double scale1 = row.scale1, scale2 = row.scale2;
  double direction = 180;
  if (hero_rotation && sideways(*hero_rotation)) {
    // Only size1 and scale1 are read further down, so the swap is what selects the second pair of
    // the row for sideways flight.
    std::swap(size1, size2);
    std::swap(scale1, scale2);
    // Behind the rocket: flying right (90) the particles drift left (180), and the other way.
    direction = std::fmod(*hero_rotation + 90, 360.0);
    // Needed for negative rotations: -270 gives -180 here and becomes 180, the same as for
    // rotation 90. Rotation 270 gives 360, which fmod has already brought to 0, so the particles
    // drift right.
    if (direction < 0) direction += 360;
  }

  ParticleStyle out;
  out.shape = row.shape;
  out.colours = row.colours;
  double size = size1;
  double scale = scale1;
  // Size and scale are halved independently, and only when above 1. A size of 1.72 becomes 0.86
  // while 0.99 is kept, and negative scales such as -0.4 pass through unchanged.
  if (placement == ExhaustPlacement::kSmall) {
    if (size > 1) size /= 2;
    if (scale > 1) scale /= 2;
  }
  // Equal bounds give the particles one starting size instead of a random spread. size_change and
  // the life range are not set here and keep the defaults of ParticleStyle.
  out.size_min = out.size_max = size;
  out.scale_x = out.scale_y = scale;
  switch (placement) {
    // The preview ignores both the row's gravity and the direction worked out above: its particles
    // are pulled straight down with a fixed strength.
    case ExhaustPlacement::kPreview:
      out.gravity = 0.3;
      out.gravity_direction = 270;
      break;
    // Gravity is zero here, so the direction is filled in but exerts no pull. The row's own
    // gravity takes effect only for kChosen.
    case ExhaustPlacement::kSmall:
      out.gravity = 0;
      out.gravity_direction = direction;
      break;
    case ExhaustPlacement::kChosen:
      out.gravity = row.gravity;
      out.gravity_direction = direction;
      break;
  }
  return out;
}

}  // namespace game
