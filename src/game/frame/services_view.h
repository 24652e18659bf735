#pragma once

#include <string>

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

struct AchievementInfo;
class TextTable;
// An achievement's name and how to earn it, in the current language.
std::string achievement_title(const TextTable& text, const AchievementInfo& a);
std::string achievement_description(const TextTable& text, const AchievementInfo& a);

}  // namespace game
