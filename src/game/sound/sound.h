#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "game/store/game_state.h"
#include "game/store/profile.h"

namespace game {

// The game's sound operations. Effects obey the sound preference, music the music
// preference (each counts as on only when it is 1). Every operation that starts a sound is
// logged with the current frame, for the harness's state dump.
class Sound {
 public:
  struct LogEntry {
    long frame = 0;
    // The dump's name of the operation, kept as it always was: "SesCal" (play_sound),
    // "SesCalTek" (play_sound_once), "SesCal_Uzak" (play_hazard_sound), "MuzikCal"
    // (play_music) or "play" (play_direct).
    std::string op;
    int id = -1;  // catalogue id, -1 for a sound played by a name the catalogue lacks
    std::string name;
  };

  // Gains and fades the operations use.
  static constexpr double kFadeMs = 10000;
  static constexpr double kFadedGain = 0.4;
  static constexpr double kPlanetGain = 0.4;
  static constexpr double kMenuFullGain = 0.75;

  Sound(engine::Audio& audio, Profile& profile, GameState& state);

  void set_frame(long frame) { frame_ = frame; }

  // Plays the id once more, even while it already plays.
  void play_sound(int id);
  // Plays the id once unless it is playing.
  void play_sound_once(int id);
  // Fades a playing id's own gain to 0.4 over ten seconds.
  void fade_sound(int id);
  // A hazard's sound: plays when the caller shows `at_frame` (its `current_frame` rounded)
  // and the hero is nearer than `range`, at a target gain of 1 - distance / range reached
  // over ten seconds. `distance` is between the two bounding boxes, 0 when they overlap.
  void play_hazard_sound(int id, double range, double at_frame, double current_frame,
                         double distance);
  // Starts a track looping unless it plays already; the menu track brings its silent
  // reduced layer, started in the same frame.
  void play_music(int track);
  // Menu music layer: 1 hears only the reduced layer, anything else only the full one.
  void set_menu_music_layer(int mode);
  // Stops every planet track but `keep` (1 stops them all).
  void stop_planet_music(int keep);

  void stop_all();
  void stop_sound(std::string_view name);
  // A sector node was tapped: the menu music ends.
  void stop_menu_music();
  // Plays a sound by name, whatever the preferences say (the intro's typing; a laser's hum
  // with `loop`, stopped by name when the laser goes).
  void play_direct(std::string_view name, int priority, bool loop = false);

  // The music rule of a screen being entered, by the screen's name.
  void music_for_screen(std::string_view screen);
  // The music of a sector being built: its planet's track, or the bonus track.
  void music_for_sector(double sector, double bonus_level);

  // Music off silences everything at once; music on starts nothing until the next music
  // request. Effects on or off lets playing sounds finish.
  void set_music_pref(bool on);
  void set_effects_pref(bool on);

  bool id_playing(int id) const;
  // The most recent entries: once kKeptLog * 2 are held, the oldest kKeptLog go.
  static constexpr std::size_t kKeptLog = 10000;
  const std::vector<LogEntry>& log() const { return log_; }
  void clear_log() { log_.clear(); }
  std::size_t dropped_log() const { return dropped_log_; }

 private:
  bool effects_on() const { return profile_.Get_Pref_Sound() == 1; }
  bool music_on() const { return profile_.Get_Pref_Music() == 1; }
  int play_id(int id, int priority, const char* op);
  void note(const char* op, int id, std::string_view name);
  void intro_music();

  engine::Audio& audio_;
  Profile& profile_;
  GameState& state_;
  long frame_ = 0;
  std::vector<LogEntry> log_;
  std::size_t dropped_log_ = 0;
};

}  // namespace game
