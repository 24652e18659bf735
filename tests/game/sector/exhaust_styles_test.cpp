/*
 * Checks the way from a fuel id to the particles it puts out: text or a number becomes an id, the
 * id picks a row of the style table, and the row together with a placement and an optional
 * rotation becomes a `ParticleStyle`. The functions are called directly, without a running sector,
 * and no test depends on another. The particle tests do rely on the table's figures, so a changed
 * row can fail them as well.
 */
#include "game/sector/exhaust_styles.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Colour;
using Place = ExhaustPlacement;

// Samples the first row, the last one (61) and several between, so a row inserted or dropped on
// the way shifts the later ones and shows up here. The figures are compared exactly, as no
// arithmetic is done on them.
TEST(ExhaustTable, RowsAsTheFuelsAreMade) {
  const ExhaustStyle& first = exhaust_style(0);
  EXPECT_EQ(first.shape, ParticleShape::kSmoke);
  EXPECT_EQ(first.colours[0], (Colour{255, 255, 255}));
  EXPECT_EQ(first.colours[2], (Colour{255, 255, 255}));
  EXPECT_EQ(first.gravity, 1);

  const ExhaustStyle& two = exhaust_style(2);
  EXPECT_EQ(two.shape, ParticleShape::kSphere);
  EXPECT_EQ(two.colours[0], (Colour{128, 0, 0}));
  EXPECT_EQ(two.colours[1], (Colour{0, 0, 0}));
  EXPECT_EQ(two.colours[2], (Colour{0, 255, 255}));
  EXPECT_EQ(two.size1, 1.73);
  EXPECT_EQ(two.size2, 2.93);
  EXPECT_EQ(two.gravity, 1.6);

  const ExhaustStyle& line = exhaust_style(57);
  EXPECT_EQ(line.shape, ParticleShape::kLine);
  EXPECT_EQ(line.scale1, 0.2);
  EXPECT_EQ(line.scale2, 2.8);
  EXPECT_EQ(line.gravity, 0.8);

  const ExhaustStyle& last = exhaust_style(61);
  EXPECT_EQ(last.shape, ParticleShape::kCloud);
  EXPECT_EQ(last.colours[0], (Colour{255, 0, 0}));
  EXPECT_EQ(last.colours[1], (Colour{255, 255, 0}));
  EXPECT_EQ(last.colours[2], (Colour{255, 255, 255}));
  EXPECT_EQ(last.size1, 0.91);
  EXPECT_EQ(last.size2, 1.91);
  EXPECT_EQ(last.scale1, -0.4);
  EXPECT_EQ(last.scale2, 0.6);
  EXPECT_EQ(last.gravity, 0.2);

  EXPECT_EQ(exhaust_style(43).shape, ParticleShape::kPixel);
  EXPECT_EQ(exhaust_style(4).shape, ParticleShape::kSnow);
  EXPECT_EQ(exhaust_style(39).colours[1], (Colour{0, 0, 0}));
  EXPECT_EQ(exhaust_style(60).gravity, 0);
}

// Valid ids are the whole numbers 0 to 61. Text is read as a number first, so "3.0" gives 3, but
// "2.5" is not rounded and falls back to 0, as do text that is no number and values out of range.
TEST(ExhaustTable, IdsOutsideTheTableGiveStyleZero) {
  struct Case {
    const char* text;
    int id;
  };
  const Case cases[] = {{"", 0},   {"0", 0},  {"7", 7},   {"61", 61}, {"3.0", 3},
                        {"62", 0}, {"-1", 0}, {"2.5", 0}, {"abc", 0}, {"1e9", 0}};
  for (const Case& c : cases) EXPECT_EQ(exhaust_style_id(c.text), c.id) << c.text;
  EXPECT_EQ(exhaust_style_id(12.0), 12);
  // Comparing addresses shows that the fallback is row 0 itself and not a copy. The lookup checks
  // its own range, so an id that never went through `exhaust_style_id` is covered too.
  EXPECT_EQ(&exhaust_style(62), &exhaust_style(0));
  EXPECT_EQ(&exhaust_style(-5), &exhaust_style(0));
}

TEST(ExhaustPlacementText, TheThreePlaces) {
  EXPECT_EQ(exhaust_placement("b"), Place::kSmall);
  EXPECT_EQ(exhaust_placement("y"), Place::kPreview);
  EXPECT_EQ(exhaust_placement(""), Place::kChosen);
}

TEST(ExhaustParticles, EachPlacementRule) {
  // Small: sizes and scales above 1 halved, no gravity.
  ParticleStyle small = exhaust_particles(0, Place::kSmall);
  EXPECT_EQ(small.shape, ParticleShape::kSmoke);
  // Style 0 has size 1, which is not above 1 and so stays whole.
  EXPECT_EQ(small.size_min, 1);
  EXPECT_EQ(small.size_max, 1);
  EXPECT_EQ(small.scale_x, 1);
  EXPECT_EQ(small.gravity, 0);
  EXPECT_EQ(small.size_change, -0.01);
  EXPECT_EQ(small.life_min, 60);
  EXPECT_EQ(small.life_max, 80);

  // Preview: falls at 0.3 straight down, nothing halved.
  ParticleStyle preview = exhaust_particles(0, Place::kPreview);
  // The preview's 0.3 replaces the row's own gravity, which is 1 for style 0.
  EXPECT_EQ(preview.gravity, 0.3);
  EXPECT_EQ(preview.gravity_direction, 270);
  EXPECT_EQ(exhaust_particles(2, Place::kPreview).size_min, 1.73);

  // Chosen: the style's own gravity towards the left.
  ParticleStyle chosen = exhaust_particles(2, Place::kChosen);
  EXPECT_EQ(chosen.gravity, 1.6);
  EXPECT_EQ(chosen.gravity_direction, 180);
  EXPECT_EQ(chosen.size_min, 1.73);
  EXPECT_EQ(chosen.colours, exhaust_style(2).colours);
}

// At rotations 90 and 270 the second size and scale of the row are used, at 0 and 180 the first.
// The small placement halves afterwards: style 2 gives 1.73 / 2 = 0.865 upright and 2.93 / 2 =
// 1.465 sideways.
TEST(ExhaustParticles, FlyingSidewaysUsesTheSecondSizeAndScale) {
  struct Case {
    int id;
    double rotation;
    double size, scale;
  };
  // Scales are halved by the same limit of 1: for style 57 the sideways 2.8 becomes 1.4 while the
  // upright 0.2 stays. Style 54 keeps -0.4 and 0.6, both being below 1.
  const Case cases[] = {
      {2, 0, 0.865, 1},    {2, 180, 0.865, 1},   {2, 90, 1.465, 1},   {2, 270, 1.465, 1},
      {57, 0, 0.815, 0.2}, {57, 90, 0.915, 1.4}, {54, 0, 0.91, -0.4}, {54, 270, 0.955, 0.6},
      {27, 90, 0.49, 1},   {0, 90, 1, 1},
  };
  for (const Case& c : cases) {
    // One expected size serves for both minimum and maximum, and one scale for both axes, so the
    // rule has to treat each pair alike.
    ParticleStyle s = exhaust_particles(c.id, Place::kSmall, c.rotation);
    EXPECT_DOUBLE_EQ(s.size_min, c.size) << c.id << " at " << c.rotation;
    EXPECT_DOUBLE_EQ(s.size_max, c.size) << c.id << " at " << c.rotation;
    EXPECT_DOUBLE_EQ(s.scale_x, c.scale) << c.id << " at " << c.rotation;
    EXPECT_DOUBLE_EQ(s.scale_y, c.scale) << c.id << " at " << c.rotation;
    EXPECT_EQ(s.gravity, 0);
  }
  // Sideways the particles trail behind the rocket.
  EXPECT_EQ(exhaust_particles(2, Place::kChosen, 90).gravity_direction, 180);
  // The two angles run differently: rotation 90 faces right, while a gravity direction of 0 points
  // right and 180 left. A rocket at 270 flies left, so its particles are pulled to the right.
  EXPECT_EQ(exhaust_particles(2, Place::kChosen, 270).gravity_direction, 0);
  EXPECT_EQ(exhaust_particles(2, Place::kChosen, 90).size_min, 2.93);
  // Away from the sector screen nothing is swapped, and the preview still falls.
  EXPECT_EQ(exhaust_particles(57, Place::kPreview).scale_x, 0.2);
  // Rotation must not redirect the preview: 270 is straight down, whichever way the rocket faces.
  EXPECT_EQ(exhaust_particles(57, Place::kPreview, 90).gravity_direction, 270);
  EXPECT_EQ(exhaust_particles(60, Place::kPreview).scale_x, -0.4);
}

}  // namespace
}  // namespace game
