#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The width of one line of text in the font that draws it, unscaled.
using MeasureLine = std::function<int(const std::string& line)>;

// A text made to fit a width.
struct FittedText {
  std::string text;  // with "#" line breaks
  double scale = 1;  // the drawing scale, never above the one asked for
  double width = 0;  // of the widest line, scaled
};

// Fits a text into `max_width` at drawing scale `scale`: a line that runs over is broken
// between words (after a hyphen, between ideographs in Chinese; a lone "!" or "?" stays with
// its word), and only a text whose single words are still too wide is drawn smaller. The
// text's own "#" breaks are kept. With `max_lines`, a place that holds only so many lines is
// broken no further than that, and the text drawn smaller instead.
FittedText fit_text(std::string_view text, double scale, double max_width,
                    const MeasureLine& measure, int max_lines = 0);

// Remembers the last text it fitted, so that a text drawn every frame is laid out once (and
// again only when the text, the scale or the width changes).
class FitCache {
 public:
  const FittedText& fit(std::string_view text, double scale, double max_width,
                        const MeasureLine& measure, int max_lines = 0);

 private:
  std::string text_;
  double scale_ = -1, max_width_ = -1;
  int max_lines_ = -1;
  FittedText fitted_;
};

// A note centred on a point of the screen (a tutorial hint): where and how it is drawn.
struct PlacedNote {
  FittedText fit;
  double x = 0;  // centre, moved inward when the note would cross the screen's edge
};

// Places a note centred on `x` in the screen span [left, left + width]: a note that fits
// there as written stays as written. Otherwise it is broken to the room the point leaves
// around it (at least half the screen), kept `margin` away from both edges, and drawn
// smaller only when a word alone is wider than the screen.
PlacedNote place_note(std::string_view text, double scale, double x, double left, double width,
                      double margin, const MeasureLine& measure);

}  // namespace game
