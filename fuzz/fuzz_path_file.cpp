// Path files: a file either parses into a path whose every point is finite, or is refused
// with a message.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/sector/objects/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<game::Path> path = game::PathSet::parse(text, error);
  if (!path) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!std::isfinite(path->length())) std::abort();
  for (double t : {-1.0, 0.0, 0.25, 0.5, 0.999, 1.0, 2.0}) {
    engine::Vec2 p = path->point_at(t);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
  }
  double pos = 0;
  for (int i = 0; i < 50; ++i) pos = game::advance_path_pos(pos, game::obstacle_path_step(22));
  if (!(pos >= 0 && pos < 1)) std::abort();
  return 0;
}
