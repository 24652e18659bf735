#pragma once

#include <string_view>

namespace game {

class Game;

// The sound operations the sector plays through, by catalogue id. Effects obey the sound
// preference and music the music preference (on only when 1).
void SesCal(Game& g, int id);
void SesCalTek(Game& g, int id);
void SesGain(Game& g, int id);
void stop_sound(Game& g, std::string_view name);
// The music of a sector being built: its planet's track, or the bonus track.
void sector_music(Game& g, double sector, double bonus_level);

// The name of the thrust loop (catalogue id 84), stopped by name.
inline constexpr std::string_view kJetpackLoop = "snd_jetpack_loop";
inline constexpr int kJetpackLoopId = 84;

}  // namespace game
