/*
 * Turns the entities of a running screen into touch rectangles and reports layout faults as
 * readable text. The boxes are collected once, then compared with the screen edges and after that
 * with each other, so edge messages come before overlap messages.
 */
#include "layout_check.h"

#include <algorithm>
#include <sstream>

namespace test {

namespace {

std::string describe(const ControlBox& c) {
  std::ostringstream s;
  s << c.kind << " [" << c.box.left << ", " << c.box.top << " to " << c.box.right << ", "
    << c.box.bottom << "]";
  return s.str();
}

}  // namespace

std::vector<ControlBox> control_boxes(const engine::Runtime& rt) {
  std::vector<ControlBox> out;
  for (const engine::Entity* e : rt.entities()) {
    if (e->destroyed() || !e->ui || !e->visible || !e->touchable) continue;
    engine::Rect b = e->bounds();
    // The negated test drops boxes without area and also those with a NaN edge, since comparisons
    // with NaN are false.
    if (!(b.right > b.left && b.bottom > b.top)) continue;
    out.push_back({e->kind_name(), b});
  }
  return out;
}

std::vector<std::string> layout_problems(const engine::Runtime& rt) {
  std::vector<std::string> out;
  std::vector<ControlBox> boxes = control_boxes(rt);
  double w = rt.screen_width(), h = rt.screen_height();
  for (const ControlBox& c : boxes)
    if (c.box.left < 0 || c.box.top < 0 || c.box.right > w || c.box.bottom > h)
      out.push_back(describe(c) + " reaches off the screen");
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const engine::Rect& a = boxes[i].box;
      const engine::Rect& b = boxes[j].box;
      // Strict, so controls that merely share an edge pass: 0 to 80 beside 80 to 160 gives 80 >
      // 80, which is false.
      if (std::min(a.right, b.right) > std::max(a.left, b.left) &&
          std::min(a.bottom, b.bottom) > std::max(a.top, b.top))
        out.push_back(describe(boxes[i]) + " overlaps " + describe(boxes[j]));
    }
  return out;
}

}  // namespace test
