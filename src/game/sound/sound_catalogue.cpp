/*
 * Maps the game's sound ids to mixer names and loop flags through one constant table. sound_name
 * and sound_loops both search it by bisection, so the rows must stay in ascending id order with no
 * id twice. Two shorter lists stand beside it: planet_tracks drives Sound's stopping of planet
 * music, and named_sounds adds names that load_sound_files checks after the catalogue.
 */
#include "game/sound/sound_catalogue.h"

#include <algorithm>

namespace game {

// Built on the first call and kept until the program ends, so references to it and the names in
// it, which view string literals, stay valid. Ids may have gaps, such as 24 or 33, but a new row
// has to go in at its sorted place.
const std::vector<SoundEntry>& sound_catalogue() {
  static const std::vector<SoundEntry> table = {
      {0, "sv_menu", true},
      {2, "sv_terra", true},
      {3, "sv_mars", true},
      {4, "sv_venus", true},
      {5, "sv_saturn", true},
      {6, "sv_pluton", true},
      {7, "snd_sector_end", false},
      {8, "snd_slime_01", false},
      {9, "snd_slime_02", false},
      {10, "snd_slime_03", false},
      {11, "snd_gift_fanfare", false},
      {12, "snd_click", false},
      {13, "snd_launch_01", false},
      {14, "snd_launch_02", false},
      // The typing tick is the garage's skin-select click.
      {15, "snd_click_skin_select_01", false},
      {16, "snd_station_catch_01", false},
      {17, "snd_station_catch_02", false},
      {18, "snd_station_catch_03", false},
      {19, "snd_station_catch_04", false},
      {20, "snd_station_catch_05", false},
      {21, "snd_shop_tab", false},
      {22, "snd_pulse_field", false},
      {23, "snd_slow_field", false},
      // The laser's charge and shot are the sounds a removed laser stops by name.
      {25, "snd_laser_ready_01", false},
      {26, "snd_bonus_failed", false},
      {27, "snd_star_count_01", false},
      {28, "snd_star_count_02", false},
      {29, "snd_star_count_03", false},
      {30, "snd_hit_metal_01", false},
      {31, "snd_hit_metal_02", false},
      {32, "snd_hit_metal_03", false},
      {35, "snd_hit_stone_01", false},
      {37, "snd_hit_stone_02", false},
      {38, "snd_hit_stone_03", false},
      {40, "snd_star_01", false},
      {41, "snd_star_02", false},
      {42, "snd_star_03", false},
      {46, "snd_laser_fire_01", false},
      {48, "snd_mine_arm", false},
      {49, "snd_mine_blast_01", false},
      {50, "snd_mine_blast_02", false},
      {52, "snd_confirm", false},
      {54, "snd_station_launch_01", false},
      {55, "snd_station_launch_02", false},
      {56, "snd_station_launch_03", false},
      {57, "snd_turbo_launch_01", false},
      {58, "snd_turbo_launch_02", false},
      {59, "snd_turbo_launch_03", false},
      {62, "snd_gift_tap_01", false},
      {63, "snd_gift_tap_02", false},
      {64, "snd_gift_tap_03", false},
      {65, "snd_gift_tap_04", false},
      {66, "snd_refuse_01", false},
      {67, "snd_refuse_02", false},
      {69, "snd_coin_01", false},
      {70, "snd_coin_02", false},
      {71, "snd_coin_03", false},
      {74, "snd_burnt_01", false},
      {75, "snd_burnt_02", false},
      {79, "snd_hit_ice_01", false},
      {80, "snd_hit_ice_02", false},
      {81, "snd_hit_ice_03", false},
      {82, "snd_hit_ice_04", false},
      {84, "snd_jetpack_loop", true},
      {86, "snd_bonus_finished", false},
  };
  return table;
}

namespace {

// The search stops at the first row whose id is not below the one asked for, so that row still has
// to be compared. Id 24 stops at row 25 and gives null; id 90 runs off the end, which is tested
// before the row is read.
const SoundEntry* entry(int id) {
  const auto& table = sound_catalogue();
  auto it = std::lower_bound(table.begin(), table.end(), id,
                             [](const SoundEntry& e, int v) { return e.id < v; });
  return it != table.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

// Callers take the empty view as the sign of an unknown id: play_id then returns -1 and id_playing
// returns false.
std::string_view sound_name(int id) {
  const SoundEntry* e = entry(id);
  return e ? e->name : std::string_view{};
}

// In Sound this flag reaches the mixer through play_id; play_music and play_direct choose looping
// themselves.
bool sound_loops(int id) {
  const SoundEntry* e = entry(id);
  return e && e->loop;
}

const std::vector<int>& planet_tracks() {
  static const std::vector<int> ids = {kMusicTerra, kMusicMars, kMusicVenus, kMusicSaturn,
                                       kMusicPluton};
  return ids;
}

// sv_menu_half and snd_laser_loop_01 have no catalogue row, so this list is what gets them checked
// at loading. The other four are in both, and one of those without a file is reported twice.
const std::vector<std::string_view>& named_sounds() {
  static const std::vector<std::string_view> names = {
      kMenuHalf,           "snd_click_skin_select_01", "snd_laser_loop_01",
      "snd_laser_fire_01", "snd_laser_ready_01",       kJetpackLoop,
  };
  return names;
}

}  // namespace game
