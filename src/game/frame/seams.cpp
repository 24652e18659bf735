#include "game/frame/seams.h"

namespace game {

void seam_bonus_exit(Game&) {}

}  // namespace game
