/*
 * Plays the sector's effects and music through the engine's audio, turning catalogue ids into
 * sound names. The effect calls check the sound preference and the music call checks the music
 * preference, while stopping a sound needs neither.
 */
#include "game/sector/sector_sound.h"

#include <string>

#include "game/game.h"

// Until the game's sound layer joins the sector, the operations play catalogue ids by
// the catalogue's file names ("snd_<id>", the thrust loop by its own name).
namespace game {

namespace {

std::string sound_name(int id) {
  if (id == kJetpackLoopId) return std::string(kJetpackLoop);
  return "snd_" + std::to_string(id);
}

bool effects_on(Game& g) {
  return g.profile.Get_Pref_Sound() == 1;
}

}  // namespace

void SesCal(Game& g, int id) {
  if (effects_on(g)) g.rt.audio().play(sound_name(id), 10, false);
}

// Starts the sound only if it is not already playing, so repeated calls do not stack copies as
// they can with `SesCal`.
void SesCalTek(Game& g, int id) {
  if (effects_on(g) && !g.rt.audio().is_playing(sound_name(id)))
    g.rt.audio().play(sound_name(id), 1, false);
}

void SesGain(Game& g, int id) {
  if (effects_on(g) && g.rt.audio().is_playing(sound_name(id)))
    g.rt.audio().set_sound_gain(sound_name(id), 0.4, 10000);
}

void stop_sound(Game& g, std::string_view name) {
  g.rt.audio().stop_sound(std::string(name));
}

void sector_music(Game& g, double sector, double bonus_level) {
  static constexpr const char* kTracks[] = {"sv_terra", "sv_mars", "sv_venus", "sv_saturn",
                                            "sv_pluton"};
  int track = 0;  // index into kTracks, -1 for none
  // A bonus level wins over the sector number. Sector 70 shares track 2 with sectors 36 to 50, and
  // sector 0 gives -1, which leaves the current music untouched.
  if (bonus_level > 0)
    track = 4;
  else if (sector >= 1 && sector <= 15)
    track = 0;
  else if (sector >= 16 && sector <= 35)
    track = 1;
  else if (sector >= 36 && sector <= 50)
    track = 2;
  else if (sector >= 51 && sector <= 65)
    track = 3;
  else if (sector >= 66 && sector <= 80)
    track = 2;
  else if (sector >= 81)
    track = 4;
  else
    track = -1;
  if (track < 0) return;
  engine::Audio& a = g.rt.audio();
  // Other tracks stop before the preference is checked, so they fall silent even with music off.
  for (int i = 0; i < 5; ++i)
    if (i != track) a.stop_sound(kTracks[i]);
  if (bonus_level > 0) {
    a.stop_sound("sv_menu");
    a.stop_sound("sv_menu_half");
  }
  // A track already playing runs on: going from sector 3 to 4 does not restart it.
  if (g.profile.Get_Pref_Music() != 1 || a.is_playing(kTracks[track])) return;
  int h = a.play(kTracks[track], 1, true);
  if (h >= 0) a.set_instance_gain(h, 0.4, 0);
}

}  // namespace game
