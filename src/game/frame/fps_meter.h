#pragma once

#include "game/frame/frame_kinds.h"
#include "game/game.h"

namespace game {

inline constexpr const char* kFpsMeterKind = kind::o_Show_FPS;

// The frame-rate meter, kept for the whole run: it counts down the advert timer once a
// second and, when the player asked for it, shows the frames drawn in the last second in a
// corner of the screen.
void register_fps_meter(engine::KindRegistry& kinds);

// The battery-friendly rule for the current screen: with the flag on, the backdrop layers
// 1 to 5 are hidden; off, the two star layers show and drift in opposite directions.
void apply_battery_rule(Game& g);

}  // namespace game
