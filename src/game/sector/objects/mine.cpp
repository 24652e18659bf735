#include "game/sector/objects/mine.h"

#include <nlohmann/json.hpp>

namespace game {

void Mine::light() {
  fuse = 60;
  image_speed = 0.01;
}

void Mine::dump_vars(nlohmann::json& vars) const {
  SectorObject::dump_vars(vars);
  vars["fuse"] = fuse;
}

}  // namespace game
