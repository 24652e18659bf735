#pragma once

#include <string>

#include "game/sector/level_record.h"

namespace bench {

// An object record of a benchmark sector: placed on the grid, following `path`, with the
// speeds and time every generated sector uses.
inline game::ObjectRecord object(const std::string& kind, double x, double y,
                                 const std::string& path, double frame = 0) {
  game::ObjectRecord r;
  r.kind = kind;
  r.x = r.body_x = x;
  r.y = r.body_y = y;
  r.path = path;
  r.path_hiz = 2;
  r.rotasyon_hiz = 4;
  r.time = 240;
  r.frame = frame;
  return r;
}

}  // namespace bench
