#pragma once

#include <string_view>
#include <vector>

namespace game {

// Every sound the game names by id. Music tracks are ids 0 and 2 to 6; effects start at 7.
// Variants of one role have consecutive ids and the caller picks one.
struct SoundEntry {
  int id;
  std::string_view name;
  bool loop;  // plays looping until stopped by name (the thrust)
};

inline constexpr int kMusicMenu = 0;
inline constexpr int kMusicTerra = 2;
inline constexpr int kMusicMars = 3;
inline constexpr int kMusicVenus = 4;
inline constexpr int kMusicSaturn = 5;
inline constexpr int kMusicPluton = 6;
inline constexpr std::string_view kMenuHalf = "sv_menu_half";
inline constexpr std::string_view kJetpackLoop = "snd_jetpack_loop";

const std::vector<SoundEntry>& sound_catalogue();
// "" when the id names no sound.
std::string_view sound_name(int id);
bool sound_loops(int id);
// The five planet tracks' ids, in order.
const std::vector<int>& planet_tracks();
// Sounds that some part of the game plays or stops by name, beside the catalogue.
const std::vector<std::string_view>& named_sounds();

}  // namespace game
