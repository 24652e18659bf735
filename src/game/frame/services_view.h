#pragma once

#include "engine/kinds.h"
#include "game/frame/frame_kinds.h"

namespace game {

// The game-services views, drawn over the main menu as in-game screens: the achievements
// (every achievement, the posted ones marked) and the leaderboards (each planet's best
// total). A drag or the wheel scrolls, the close control or the back key closes.
inline constexpr char kServicesViewFamily[] = "GS_VIEW";
inline constexpr const auto& kAchievementsView = kind::o_gs_achievements;
inline constexpr const auto& kLeaderboardsView = kind::o_gs_leaderboards;

void register_services_views(engine::KindRegistry& kinds);

}  // namespace game
