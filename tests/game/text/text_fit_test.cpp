#include "game/text/text_fit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Ten units a letter (an ideograph counts as one letter), so widths are easy to follow.
int ten_a_letter(const std::string& line) {
  int letters = 0;
  for (unsigned char c : line) letters += (c & 0xC0) != 0x80;
  return 10 * letters;
}

TEST(TextFit, BreaksBetweenWordsAndShrinksOnlyWhatCannotBreak) {
  struct Case {
    const char* text;
    double max_width;
    const char* lines;
    double scale;
  } cases[] = {
      {"fits as it is", 200, "fits as it is", 1},
      {"this is a station#you can rest", 100, "this is a#station#you can#rest", 1},
      // "!" and "?" never start a line, even after a space (French).
      {"fais attention !", 140, "fais#attention !", 1},
      // Chinese breaks between ideographs; full-width punctuation stays on its line.
      {"这是空间站！", 50, "这是空#间站！", 1},
      {"这是空间站你可以", 50, "这是空间#站你可以", 1},
      // Broken lines are balanced: no lone word left at the end.
      {"Zieh die Sterne und Muenzen an", 250, "Zieh die Sterne#und Muenzen an", 1},
      // One word wider than the room: broken where it can be, then drawn smaller.
      {"a Turbostationsbetreiber", 100, "a#Turbostationsbetreiber", 100.0 / 220},
  };
  for (const Case& c : cases) {
    const FittedText fit = fit_text(c.text, 1.0, c.max_width, ten_a_letter);
    EXPECT_EQ(fit.text, c.lines) << c.text;
    EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.text;
    EXPECT_LE(fit.width, c.max_width + 1e-9) << c.text;
  }
  // A hyphen is a place to break too.
  EXPECT_EQ(fit_text("tlhIngan-Klingon", 1, 100, ten_a_letter).text, "tlhIngan-#Klingon");
  // A place that holds two lines: broken no further, drawn smaller instead.
  const FittedText two = fit_text("Reset Game Data", 1, 60, ten_a_letter, 2);
  EXPECT_EQ(two.text, "Reset#Game Data");
  EXPECT_DOUBLE_EQ(two.scale, 60.0 / 90);
  // The drawing scale counts: at 0.5 twice the letters fit.
  EXPECT_EQ(fit_text("aaaa bbbb", 0.5, 50, ten_a_letter).text, "aaaa bbbb");
  EXPECT_EQ(fit_text("aaaa bbbb", 0.5, 40, ten_a_letter).text, "aaaa#bbbb");
  EXPECT_DOUBLE_EQ(fit_text("aaaa bbbb", 0.5, 15, ten_a_letter).scale, 15.0 / 40);
}

TEST(TextFit, NotesMoveInsideTheScreenAndKeepTheirWorldPoint) {
  // A screen from 1000 to 1540 with a margin of 20: usable 1020..1520.
  const auto at = [](const char* text, double x) {
    return place_note(text, 1.0, x, 1000, 540, 20, ten_a_letter);
  };
  // Fits centred where it is: unchanged.
  PlacedNote centred = at("esto es una estacion", 1270);
  EXPECT_EQ(centred.fit.text, "esto es una estacion");
  EXPECT_DOUBLE_EQ(centred.x, 1270);
  // Near the right edge: broken to half the screen and moved in, so it ends at the margin.
  PlacedNote edge = at("esto es una estacion espacial#aqui puedes#tomar aliento", 1435);
  EXPECT_EQ(edge.fit.text, "esto es una#estacion espacial#aqui puedes#tomar aliento");
  EXPECT_DOUBLE_EQ(edge.fit.scale, 1);
  EXPECT_DOUBLE_EQ(edge.x + edge.fit.width / 2, 1520);
  // Wider than the whole screen even broken: drawn smaller to the usable width.
  PlacedNote huge = at("Donaudampfschifffahrtsgesellschaftskapitaenswitwenrente", 1270);
  EXPECT_DOUBLE_EQ(huge.fit.width, 500);
  EXPECT_DOUBLE_EQ(huge.x, 1270);
}

TEST(TextFit, ACacheLaysOutAgainOnlyWhenAskedForSomethingElse) {
  int measured = 0;
  auto counting = [&measured](const std::string& line) {
    ++measured;
    return ten_a_letter(line);
  };
  FitCache cache;
  EXPECT_EQ(cache.fit("aaaa bbbb", 1, 50, counting).text, "aaaa#bbbb");
  const int first = measured;
  EXPECT_GT(first, 0);
  EXPECT_EQ(cache.fit("aaaa bbbb", 1, 50, counting).text, "aaaa#bbbb");
  EXPECT_EQ(measured, first);
  // Another language's text, or another width, is laid out afresh.
  EXPECT_EQ(cache.fit("cc dd", 1, 50, counting).text, "cc dd");
  EXPECT_EQ(cache.fit("cc dd", 1, 30, counting).text, "cc#dd");
}

}  // namespace
}  // namespace game
