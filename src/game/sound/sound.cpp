/*
 * Turns requests by id, name, screen or sector into mixer calls, with the catalogue translating
 * ids into the names the mixer knows. Effects go through play_id and music through play_music,
 * each after its preference is read; play_direct and intro_music skip that check. The log is
 * stamped with the frame last given to set_frame. play_music leaves its handles in GameState and
 * set_menu_music_layer reads them back, so the layer call comes second.
 */
#include "game/sound/sound.h"

#include <algorithm>
#include <cmath>

#include "game/sound/sound_catalogue.h"

namespace game {

namespace {

// Priorities handed to the mixer, which drops the lowest first when it runs out of voices.
constexpr int kPriorityEffect = 10;  // play_sound
constexpr int kPriorityOnce = 1;     // play_sound_once, play_hazard_sound, the reduced menu layer
constexpr int kPriorityTrack = 0;    // a music track: below every effect
constexpr int kPriorityIntroMusic = 1;

}  // namespace

// The three references are kept, so their objects must outlive this one.
Sound::Sound(engine::Audio& audio, Profile& profile, GameState& state)
    : audio_(audio), profile_(profile), state_(state) {}

void Sound::note(const char* op, int id, std::string_view name) {
  // At 20000 entries the oldest 10000 go in a single erase, so the cost of shifting the rest is
  // paid once per 10000 notes, not on each one.
  if (log_.size() >= 2 * kKeptLog) {
    log_.erase(log_.begin(), log_.begin() + kKeptLog);
    dropped_log_ += kKeptLog;
  }
  log_.push_back({frame_, op, id, std::string(name)});
}

int Sound::play_id(int id, int priority, const char* op) {
  std::string_view name = sound_name(id);
  if (name.empty()) return -1;
  int handle = audio_.play(std::string(name), priority, sound_loops(id));
  if (handle >= 0) note(op, id, name);
  return handle;
}

bool Sound::id_playing(int id) const {
  std::string_view name = sound_name(id);
  return !name.empty() && audio_.is_playing(std::string(name));
}

void Sound::play_sound(int id) {
  if (effects_on()) play_id(id, kPriorityEffect, "SesCal");
}

void Sound::play_sound_once(int id) {
  if (effects_on() && !id_playing(id)) play_id(id, kPriorityOnce, "SesCalTek");
}

void Sound::fade_sound(int id) {
  if (!effects_on() || !id_playing(id)) return;
  audio_.set_sound_gain(std::string(sound_name(id)), kFadedGain, kFadeMs);
}

void Sound::play_hazard_sound(int id, double range, double at_frame, double current_frame,
                              double distance) {
  // An at_frame of 3 matches a current_frame from 2.5 up to but not including 3.5. Several calls
  // in a row can therefore match, and the id_playing test below stops the repeats.
  if (std::round(current_frame) != at_frame) return;
  distance = std::max(distance, 0.0);
  // Written as negations so that NaN is refused too; a range above 0 also keeps the division below
  // valid. With range 400, a distance of 100 gives a gain of 0.75, and a distance of 400 plays
  // nothing.
  if (!(range > 0) || !(distance < range)) return;
  if (!effects_on() || id_playing(id)) return;
  if (play_id(id, kPriorityOnce, "SesCal_Uzak") < 0) return;
  // The gain is the sound's own and slow to follow, so loudness trails the hero's distance.
  audio_.set_sound_gain(std::string(sound_name(id)), 1 - distance / range, kFadeMs);
}

void Sound::play_music(int track) {
  if (!music_on()) return;
  // Id 1 and the effects from 7 up are refused, so an effect cannot be looped as music.
  if (track != kMusicMenu && (track < kMusicTerra || track > kMusicPluton)) return;
  std::string_view name = sound_name(track);
  if (audio_.is_playing(std::string(name))) return;
  // Both menu layers run at the same time and differ in gain, so set_menu_music_layer can switch
  // between them without restarting either.
  if (track == kMusicMenu) {
    int half = audio_.play(std::string(kMenuHalf), kPriorityOnce, true);
    if (half >= 0) {
      audio_.set_instance_gain(half, 0, 0);
      state_.music_ne_g = half;
    }
  }
  int handle = audio_.play(std::string(name), kPriorityTrack, true);
  if (handle < 0) return;
  state_.music_ne = handle;
  // The menu track gets this gain as well, until set_menu_music_layer(0) raises it to 0.75.
  audio_.set_instance_gain(handle, kPlanetGain, 0);
  note("MuzikCal", track, name);
}

void Sound::set_menu_music_layer(int mode) {
  if (!audio_.is_playing(std::string(sound_name(kMusicMenu)))) return;
  int full = static_cast<int>(state_.music_ne);
  int half = static_cast<int>(state_.music_ne_g);
  if (mode == 1) {
    audio_.set_instance_gain(full, 0, 0);
    audio_.set_instance_gain(half, 1, 0);
  } else {
    audio_.set_instance_gain(half, 0, 0);
    audio_.set_instance_gain(full, kMenuFullGain, 0);
  }
}

void Sound::stop_planet_music(int keep) {
  // No planet track has id 1, so a keep of 1 spares none. The menu track is not in this list and
  // plays on.
  for (int id : planet_tracks())
    if (id != keep) audio_.stop_sound(std::string(sound_name(id)));
}

void Sound::stop_all() {
  audio_.stop_all();
}

void Sound::stop_sound(std::string_view name) {
  audio_.stop_sound(std::string(name));
}

void Sound::stop_menu_music() {
  std::string menu(sound_name(kMusicMenu));
  if (!audio_.is_playing(menu)) return;
  audio_.stop_sound(menu);
  audio_.stop_sound(std::string(kMenuHalf));
}

void Sound::play_direct(std::string_view name, int priority, bool loop) {
  std::string n(name);
  if (audio_.play(n, priority, loop) < 0) return;
  // Stays -1 for a name outside the catalogue, such as sv_menu_half.
  int id = -1;
  for (const SoundEntry& e : sound_catalogue())
    if (e.name == name) id = e.id;
  note("play", id, name);
}

void Sound::intro_music() {
  // The intro plays the menu track whatever the music preference says. Restarting the
  // intro's first screen must not stack a second copy on the first.
  std::string menu(sound_name(kMusicMenu));
  if (audio_.is_playing(menu)) return;
  if (audio_.play(menu, kPriorityIntroMusic, true) >= 0) note("play", kMusicMenu, menu);
}

void Sound::music_for_screen(std::string_view screen) {
  if (screen == "Level_0") {
    intro_music();
  } else if (screen == "Menu") {
    stop_planet_music(1);
    play_music(kMusicMenu);
    // Must follow play_music, because the layer call does nothing unless the menu track is
    // playing.
    set_menu_music_layer(0);
  } else if (screen == "Map" || screen == "Pref" || screen == "Garage" || screen == "Shop") {
    set_menu_music_layer(1);
  } else if (screen == "game") {
    music_for_sector(profile_.Get_Hero_Current_Level(), state_.bonus_level);
  }
}

void Sound::music_for_sector(double sector, double bonus_level) {
  if (bonus_level > 0) {
    // A bonus sector always plays the Pluton track, and keeps it through a retry.
    for (int id : {kMusicTerra, kMusicMars, kMusicVenus, kMusicSaturn, kMusicMenu})
      audio_.stop_sound(std::string(sound_name(id)));
    audio_.stop_sound(std::string(kMenuHalf));
    // Returns early when the Pluton track already runs, which is why the stops above leave it out.
    play_music(kMusicPluton);
    return;
  }
  // Here 0 means no track, though it is also the menu's id. Sector 20 gives Mars, 70 gives Venus
  // again, and 0 leaves the current music alone.
  int track = 0;
  if (sector >= 1 && sector <= 15)
    track = kMusicTerra;
  else if (sector >= 16 && sector <= 35)
    track = kMusicMars;
  else if (sector >= 36 && sector <= 50)
    track = kMusicVenus;
  else if (sector >= 51 && sector <= 65)
    track = kMusicSaturn;
  else if (sector >= 66 && sector <= 80)
    track = kMusicVenus;
  else if (sector >= 81)
    track = kMusicPluton;
  if (track == 0) return;
  stop_planet_music(track);
  play_music(track);
}

void Sound::set_music_pref(bool on) {
  // Stored as exactly 1 or 0, since music_on tests for 1.
  profile_.Set_Pref_Music(on ? 1 : 0);
  if (!on) stop_all();
}

void Sound::set_effects_pref(bool on) {
  profile_.Set_Pref_Sound(on ? 1 : 0);
}

}  // namespace game
