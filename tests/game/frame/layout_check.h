#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace test {

// The displays a layout must hold on: a 4:3 tablet (720 units high), the design phone (960)
// and a tall phone (1170).
struct Display {
  int w, h;
  const char* name;
};
inline constexpr Display kLayoutDisplays[] = {
    {1536, 2048, "1536x2048"}, {540, 960, "540x960"}, {1080, 2340, "1080x2340"}};

// Every control the player can touch on the screen as it stands: the touch areas of the
// visible touchable entities drawn on the overlay.
struct ControlBox {
  std::string kind;
  engine::Rect box;
};
std::vector<ControlBox> control_boxes(const engine::Runtime& rt);

// What is wrong with the screen's layout: a control reaching off the screen, or two controls
// overlapping. Empty when every control is on the screen and clear of the others.
std::vector<std::string> layout_problems(const engine::Runtime& rt);

}  // namespace test
