/*
 * Drives Sound as the game does and checks the result from three sides: the calls recorded by the
 * silent backend, the gains and playing instances held by the audio object, and the handles and
 * preferences kept in the game state and profile. No real time passes. A test advances the audio
 * by calling frames(), so lengths and fades are counted in sixtieths of a second. Tests that walk
 * through a table build a new Rig for each row, because gains and running music would carry over
 * from one row to the next.
 */
#include "game/sound/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/sound/sound_catalogue.h"
#include "game/sound/sound_files.h"

namespace game {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// A game's sound over the silent backend, with every file of the built manifest loaded.
struct Rig {
  Rig() {
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The raw pointer is taken before the move, because the audio object owns the backend
    // afterwards. It stays usable for as long as audio_ lives.
    null_ = backend.get();
    audio_ = std::make_unique<engine::Audio>(std::move(backend));
    files_ = load_sound_files(*audio_, STARLANE_BUILD_DATA_DIR);
    sound_ = std::make_unique<Sound>(*audio_, profile_, state_);
    // Loading and construction may leave calls in the record. Clearing it lets the tests count
    // plays from zero.
    null_->clear_calls();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) audio_->update(kFrameMs);
  }
  int plays(std::string_view name) const {
    int n = 0;
    // The comparison yields a bool, which adds 1 for a matching play and 0 for any other call,
    // such as a volume change.
    for (const auto& c : null_->calls()) n += c.op == "play" && c.name == name;
    return n;
  }
  int plays_of(int id) const { return plays(sound_name(id)); }
  bool playing(std::string_view name) const { return audio_->is_playing(std::string(name)); }
  // The result points into the backend's own record, so it must be used before further calls are
  // recorded. It is null when no play of that name is in the record.
  const engine::NullAudioBackend::Call* last_play(std::string_view name) const {
    const engine::NullAudioBackend::Call* found = nullptr;
    for (const auto& c : null_->calls())
      if (c.op == "play" && c.name == name) found = &c;
    return found;
  }
  // Tracks (and the reduced menu layer) that are playing now.
  std::vector<std::string> music_playing() const {
    // Names come out in this fixed order with the half layer last, not in the order they were
    // started. Expected lists in the tests must follow the same order.
    std::vector<std::string> names;
    for (int id : {kMusicMenu, kMusicTerra, kMusicMars, kMusicVenus, kMusicSaturn, kMusicPluton})
      if (playing(sound_name(id))) names.emplace_back(sound_name(id));
    if (playing(kMenuHalf)) names.emplace_back(kMenuHalf);
    return names;
  }

  engine::NullAudioBackend* null_ = nullptr;
  std::unique_ptr<engine::Audio> audio_;
  SoundFiles files_;
  Profile profile_;
  GameState state_;
  // Declared last so that it is destroyed first, while the audio, profile and state it was built
  // on still exist.
  std::unique_ptr<Sound> sound_;
};

// Rig is a base class so that tests reach its members directly, while the table tests can still
// create further rigs of their own.
class SoundTest : public ::testing::Test, protected Rig {};

TEST_F(SoundTest, EveryCatalogueIdAndNamedSoundHasARenderedFile) {
  for (const auto& p : files_.problems) ADD_FAILURE() << p;
  for (const SoundEntry& e : sound_catalogue())
    EXPECT_GT(null_->length_ms(std::string(e.name)), 0) << e.name;
  for (std::string_view name : named_sounds())
    EXPECT_GT(null_->length_ms(std::string(name)), 0) << name;
  for (int id : {kMusicMenu, kMusicTerra, kMusicMars, kMusicVenus, kMusicSaturn, kMusicPluton})
    EXPECT_GE(null_->length_ms(std::string(sound_name(id))), 60000) << sound_name(id);
  // The two menu layers loop in step only if they are exactly as long.
  EXPECT_EQ(null_->length_ms("sv_menu"), null_->length_ms(std::string(kMenuHalf)));
}

// Hours of play used to grow both records without end.
TEST_F(SoundTest, TheOperationLogAndTheAudioRecordKeepOnlyTheLatestEntries) {
  // One entry is logged per frame, so three times the kept amount is certain to pass the upper
  // bound of twice that amount and force a trim.
  const long kFrames = 3 * static_cast<long>(Sound::kKeptLog);
  for (long f = 0; f < kFrames; ++f) {
    sound_->set_frame(f);
    sound_->play_sound(12);
    frames(1);
  }
  EXPECT_LE(sound_->log().size(), 2 * Sound::kKeptLog);
  EXPECT_GE(sound_->log().size(), Sound::kKeptLog);
  EXPECT_EQ(sound_->log().back().frame, kFrames - 1) << "the newest entry stays";
  // Entries still held plus entries dropped must add up to all those logged, so a trim can't lose
  // count.
  EXPECT_EQ(sound_->log().size() + sound_->dropped_log(), static_cast<std::size_t>(kFrames));
  EXPECT_LE(null_->calls().size(), 2 * engine::NullAudioBackend::kKeptCalls);
  // Compares addresses, not contents: the newest play of this sound must be the very same record
  // as the newest play of any sound.
  EXPECT_EQ(last_play(sound_name(12)),
            &*std::find_if(null_->calls().rbegin(), null_->calls().rend(),
                           [](const auto& c) { return c.op == "play"; }))
      << "the newest play is kept";
  EXPECT_GT(null_->dropped_calls(), 0u);
}

TEST_F(SoundTest, SesCalOverlapsWhileSesCalTekPlaysOnce) {
  sound_->play_sound(12);
  sound_->play_sound(12);
  sound_->play_sound_once(40);
  sound_->play_sound_once(40);
  sound_->play_sound(30);
  sound_->play_sound_once(30);  // already playing from play_sound in this frame
  EXPECT_EQ(plays_of(12), 2);
  EXPECT_EQ(plays_of(40), 1);
  EXPECT_EQ(plays_of(30), 1);
  // The two operations pass different values to the backend, 10 for play_sound and 1 for
  // play_sound_once.
  EXPECT_EQ(last_play(sound_name(12))->value, 10);
  EXPECT_EQ(last_play(sound_name(40))->value, 1);
}

TEST_F(SoundTest, AnEffectStopsPlayingAfterItsLengthAndCanPlayOnceAgain) {
  double ms = null_->length_ms(std::string(sound_name(41)));
  // Rounded up to whole frames. A sound of 110 ms takes 6.6 frames, so lasting is 7: after 6
  // frames (100 ms) it still plays, and two frames later (133 ms) it is over.
  int lasting = static_cast<int>(std::ceil(ms / kFrameMs));
  sound_->play_sound_once(41);
  frames(lasting - 1);
  EXPECT_TRUE(sound_->id_playing(41));
  sound_->play_sound_once(41);
  EXPECT_EQ(plays_of(41), 1);
  frames(2);
  EXPECT_FALSE(sound_->id_playing(41));
  sound_->play_sound_once(41);
  EXPECT_EQ(plays_of(41), 2);
}

TEST_F(SoundTest, SesGainFadesThePlayingIdToFortyPercentOverTenSeconds) {
  const std::string sting(sound_name(7));
  sound_->fade_sound(7);  // not playing: nothing to fade
  EXPECT_DOUBLE_EQ(audio_->sound_gain(sting), 1);

  sound_->play_sound_once(7);
  sound_->fade_sound(7);
  // The gain falls in a straight line from 1 to 0.4 over 600 frames, so halfway it is 1 - 0.6 / 2
  // = 0.7. At frame 599 it is still just above 0.4, which shows the fade doesn't end early.
  frames(300);
  EXPECT_NEAR(audio_->sound_gain(sting), 0.7, 1e-9);
  frames(299);
  EXPECT_GT(audio_->sound_gain(sting), 0.4);
  frames(1);
  EXPECT_DOUBLE_EQ(audio_->sound_gain(sting), 0.4);
  // The gain belongs to the id: a later instance starts at it.
  sound_->play_sound(7);
  // The newest call must be the volume, after the play itself, or the new instance would sound at
  // full gain.
  const auto& volume = null_->calls().back();
  EXPECT_EQ(volume.op, "volume");
  EXPECT_DOUBLE_EQ(volume.value, 0.4);
}

TEST_F(SoundTest, DistanceSoundPlaysOnItsFrameInsideTheRange) {
  // A sound starts when the rounded current frame equals at_frame and the distance is below the
  // range. The target gain is 1 - distance / range, held at 1 for a negative distance: 100 of 400
  // gives 0.75. Rows that play nothing expect the untouched gain of 1.
  struct Case {
    double distance, range, at_frame, current_frame;
    bool plays;
    double target;
  };
  const Case cases[] = {
      {200, 400, 0, 0.4, true, 0.5},  // frame rounds to 0
      {0, 400, 0, 0, true, 1.0},      // touching the hazard
      {-5, 400, 0, 0, true, 1.0},     // overlap reported as a negative gap
      {399, 400, 5, 5, true, 1.0 / 400}, {400, 400, 0, 0, false, 1},  // at the range
      {800, 400, 0, 0, false, 1},                                     // beyond it
      {100, 400, 5, 4.6, true, 0.75},                                 // 4.6 rounds to 5
      {100, 400, 5, 4.4, false, 1},      {100, 800, 0, 1, false, 1},
  };
  for (const Case& c : cases) {
    Rig fresh;
    fresh.sound_->play_hazard_sound(25, c.range, c.at_frame, c.current_frame, c.distance);
    EXPECT_EQ(fresh.plays_of(25), c.plays ? 1 : 0) << c.distance << " at " << c.current_frame;
    // Ten seconds are enough for the gain to arrive at its target.
    fresh.frames(600);
    EXPECT_NEAR(fresh.audio_->sound_gain(std::string(sound_name(25))), c.target, 1e-9)
        << c.distance << " at " << c.current_frame;
  }
}

TEST_F(SoundTest, DistanceSoundFollowsTheHeroWithALag) {
  const std::string laser(sound_name(25));
  sound_->play_hazard_sound(25, 400, 0, 0, 200);
  sound_->play_hazard_sound(25, 400, 0, 0, 0);  // still playing: no second instance, no new target
  EXPECT_EQ(plays_of(25), 1);
  // The first call set a target of 1 - 200 / 400 = 0.5. Half of the ten seconds has passed, so the
  // gain stands midway between 1 and 0.5. Had the second call set its own target of 1, the gain
  // would not have moved.
  frames(300);
  EXPECT_NEAR(audio_->sound_gain(laser), 0.75, 1e-9);
  ASSERT_FALSE(sound_->id_playing(25));         // the charge sound is shorter than five seconds
  sound_->play_hazard_sound(25, 400, 0, 0, 0);  // a new target, from where the gain stands
  frames(300);
  // Midway from 0.75 to the new target of 1. A restart from full gain would give 1 here.
  EXPECT_NEAR(audio_->sound_gain(laser), 0.875, 1e-9);
}

TEST_F(SoundTest, EffectsOffSilencesEffectOperationsOnly) {
  sound_->play_sound_once(40);
  sound_->set_effects_pref(false);
  // The switch is stored in the profile as a number, 0 for off.
  EXPECT_EQ(profile_.Get_Pref_Sound(), 0);
  EXPECT_TRUE(sound_->id_playing(40));  // what plays finishes normally
  sound_->play_sound(12);
  sound_->play_sound_once(69);
  sound_->play_hazard_sound(22, 400, 0, 0, 10);
  sound_->fade_sound(40);
  EXPECT_EQ(plays_of(12) + plays_of(69) + plays_of(22), 0);
  EXPECT_DOUBLE_EQ(audio_->sound_gain(std::string(sound_name(40))), 1);
  // The intro's typing and the music do not ask the effects preference.
  sound_->play_direct("snd_click_skin_select_01", 10);
  sound_->play_music(kMusicTerra);
  EXPECT_EQ(plays("snd_click_skin_select_01"), 1);
  EXPECT_TRUE(playing("sv_terra"));
}

TEST_F(SoundTest, APreferenceIsOnOnlyWhenItIsOne) {
  // Neither 2 nor 0.5 counts as on, so the check is equality with 1 and not a test for a nonzero
  // or rounded value.
  profile_.Set_Pref_Sound(2);
  profile_.Set_Pref_Music(0.5);
  sound_->play_sound(12);
  sound_->play_music(kMusicMars);
  EXPECT_TRUE(null_->calls().empty());
}

TEST_F(SoundTest, SectorMusicFollowsThePlanetRanges) {
  // Both ends of the planet ranges are listed, since an off-by-one would show there. Venus serves
  // two ranges, 36 to 50 and 66 to 80. A bonus value of 254 or 256 selects sv_pluton whatever the
  // sector, and sector 0 has no music.
  struct Case {
    double sector, bonus;
    const char* track;  // nullptr: no music
  };
  const Case cases[] = {
      {1, 0, "sv_terra"},     {15, 0, "sv_terra"}, {16, 0, "sv_mars"},   {35, 0, "sv_mars"},
      {36, 0, "sv_venus"},    {50, 0, "sv_venus"}, {51, 0, "sv_saturn"}, {65, 0, "sv_saturn"},
      {66, 0, "sv_venus"},    {80, 0, "sv_venus"}, {81, 0, "sv_pluton"}, {12, 254, "sv_pluton"},
      {65, 256, "sv_pluton"}, {0, 0, nullptr},
  };
  for (const Case& c : cases) {
    Rig fresh;
    fresh.sound_->music_for_sector(c.sector, c.bonus);
    std::vector<std::string> want;
    if (c.track) want.emplace_back(c.track);
    EXPECT_EQ(fresh.music_playing(), want) << "sector " << c.sector << " bonus " << c.bonus;
    // Without a track there is no instance whose handle, gain and loop flag could be checked.
    if (!c.track) continue;
    // The state keeps the instance handle as a double, hence the cast.
    int handle = static_cast<int>(fresh.state_.music_ne);
    EXPECT_TRUE(fresh.audio_->instance_playing(handle));
    EXPECT_DOUBLE_EQ(fresh.audio_->instance_gain(handle), 0.4);
    EXPECT_TRUE(fresh.last_play(c.track)->loop);
  }
}

TEST_F(SoundTest, SectorTracksCarryOnWithinTheirRangeAndChangeBetweenRanges) {
  sound_->music_for_sector(12, 0);
  frames(60);
  sound_->music_for_sector(13, 0);  // next sector on Terra, or a retry
  // The request for sector 13 finds the right track running, so the count stays at one play and
  // the music isn't cut.
  EXPECT_EQ(plays("sv_terra"), 1);
  sound_->music_for_sector(16, 0);
  EXPECT_EQ(music_playing(), std::vector<std::string>{"sv_mars"});
  // A bonus sector takes over, and a retry of it keeps the same track running.
  sound_->music_for_sector(16, 254);
  sound_->music_for_sector(16, 254);
  EXPECT_EQ(music_playing(), std::vector<std::string>{"sv_pluton"});
  EXPECT_EQ(plays("sv_pluton"), 1);
}

TEST_F(SoundTest, MenuLayersStartTogetherAndSwitchWithoutRestarting) {
  sound_->music_for_sector(20, 0);  // back from a sector: Mars still plays
  sound_->music_for_screen("Menu");
  EXPECT_FALSE(playing("sv_mars"));
  // Both counts must be exactly one, or the search below would leave an index at 0 or settle on a
  // later play.
  ASSERT_EQ(plays("sv_menu"), 1);
  ASSERT_EQ(plays(kMenuHalf), 1);
  const auto& calls = null_->calls();
  size_t half_at = 0, full_at = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op != "play") continue;
    if (calls[i].name == kMenuHalf) half_at = i;
    if (calls[i].name == "sv_menu") full_at = i;
  }
  EXPECT_TRUE(calls[half_at].loop && calls[full_at].loop);
  int full = static_cast<int>(state_.music_ne);
  int half = static_cast<int>(state_.music_ne_g);
  EXPECT_EQ(full, calls[full_at].handle);
  EXPECT_EQ(half, calls[half_at].handle);
  // Both layers run all the time and only their gains differ: the full one is heard at 0.75 while
  // the half one runs silently at 0.
  EXPECT_DOUBLE_EQ(audio_->instance_gain(full), 0.75);
  EXPECT_DOUBLE_EQ(audio_->instance_gain(half), 0);

  for (const char* screen : {"Map", "Pref", "Garage", "Shop"}) {
    // Going back to Menu first makes each of the four screens switch from the full layer, instead
    // of finding the half layer already chosen.
    sound_->music_for_screen("Menu");
    sound_->music_for_screen(screen);
    EXPECT_DOUBLE_EQ(audio_->instance_gain(full), 0) << screen;
    EXPECT_DOUBLE_EQ(audio_->instance_gain(half), 1) << screen;
  }
  sound_->music_for_screen("Info");  // leaves the layer as it is
  EXPECT_DOUBLE_EQ(audio_->instance_gain(half), 1);
  sound_->music_for_screen("Menu");
  EXPECT_DOUBLE_EQ(audio_->instance_gain(full), 0.75);
  // After all those switches each layer has still been started once, so only gains were changed
  // and the two stay in step.
  EXPECT_EQ(plays("sv_menu"), 1);
  EXPECT_EQ(plays(kMenuHalf), 1);

  sound_->stop_menu_music();  // a sector node was tapped
  EXPECT_TRUE(music_playing().empty());
}

TEST_F(SoundTest, LayerSelectionNeedsTheMenuTrack) {
  sound_->music_for_sector(3, 0);
  // music_ne now holds the handle of a sector track. A layer change that didn't check which track
  // is running would alter that track's gain.
  int terra = static_cast<int>(state_.music_ne);
  sound_->set_menu_music_layer(1);
  EXPECT_DOUBLE_EQ(audio_->instance_gain(terra), 0.4);
}

TEST_F(SoundTest, TumMuziklerKapaKeepsOnlyTheNamedPlanetTrack) {
  // play_music stops no other track, so all the planet tracks run together here.
  for (int id : planet_tracks()) sound_->play_music(id);
  sound_->play_music(kMusicMenu);
  sound_->stop_planet_music(kMusicMars);
  EXPECT_EQ(music_playing(), (std::vector<std::string>{"sv_menu", "sv_mars", "sv_menu_half"}));
  // 1 names no planet track, so none of them is spared. The menu layers are not touched by this
  // call.
  sound_->stop_planet_music(1);
  EXPECT_EQ(music_playing(), (std::vector<std::string>{"sv_menu", "sv_menu_half"}));
}

TEST_F(SoundTest, MusicOffStopsEverySoundAndMusicOnWaitsForTheNextRequest) {
  sound_->music_for_screen("Menu");
  sound_->play_sound(7);
  sound_->set_music_pref(false);
  EXPECT_EQ(profile_.Get_Pref_Music(), 0);
  EXPECT_TRUE(music_playing().empty());
  // Switching the music off also cuts running effects, unlike the effects switch, which lets them
  // finish.
  EXPECT_FALSE(sound_->id_playing(7));

  for (const char* screen : {"Menu", "Map", "game"}) sound_->music_for_screen(screen);
  sound_->music_for_sector(70, 254);
  EXPECT_TRUE(music_playing().empty());
  sound_->play_sound(12);  // effects keep their own preference
  EXPECT_TRUE(sound_->id_playing(12));

  sound_->set_music_pref(true);
  EXPECT_TRUE(music_playing().empty());
  // The "game" screen takes its sector from the profile: 40 lies in 36 to 50, so Venus plays.
  profile_.Set_Hero_Current_Level(40);
  sound_->music_for_screen("game");
  EXPECT_EQ(music_playing(), std::vector<std::string>{"sv_venus"});
}

TEST_F(SoundTest, IntroPlaysTheMenuTrackWhateverThePreferenceOnce) {
  profile_.Set_Pref_Music(0);
  sound_->music_for_screen("Level_0");
  sound_->music_for_screen("Level_0");  // the first screen restarted by a tap
  EXPECT_EQ(plays("sv_menu"), 1);
  // The intro starts the full track alone, without the silent second layer that the menu adds.
  EXPECT_EQ(plays(kMenuHalf), 0);
  EXPECT_EQ(last_play("sv_menu")->value, 1);
  EXPECT_TRUE(last_play("sv_menu")->loop);
  sound_->stop_all();  // the intro hands over to the first sector
  EXPECT_TRUE(music_playing().empty());
}

TEST_F(SoundTest, ThrustLoopsUntilStoppedByName) {
  sound_->play_sound_once(84);
  // Ten seconds without an end show that this sound loops, although it was started through the
  // same call as a one-shot effect.
  frames(600);
  EXPECT_TRUE(sound_->id_playing(84));
  sound_->play_sound_once(84);
  EXPECT_EQ(plays_of(84), 1);
  // Stopped by name while it was started by id, so kJetpackLoop must be the name that belongs to
  // id 84.
  sound_->stop_sound(kJetpackLoop);
  EXPECT_FALSE(sound_->id_playing(84));
}

TEST_F(SoundTest, LogRecordsEveryOperationThatPlayedWithItsFrame) {
  sound_->set_frame(12);
  sound_->play_sound(12);
  sound_->play_sound_once(12);  // plays nothing: not logged
  sound_->set_frame(30);
  sound_->play_music(kMusicTerra);
  sound_->play_music(kMusicTerra);
  sound_->play_hazard_sound(23, 800, 0, 0, 100);
  sound_->play_direct("snd_laser_loop_01", 10);
  sound_->play_sound(999);  // no such id
  // Seven operations were called and four of them started something. The count must hold before
  // the entries are indexed.
  ASSERT_EQ(sound_->log().size(), 4u);
  const auto& log = sound_->log();
  EXPECT_EQ(log[0].frame, 12);
  EXPECT_EQ(log[0].op, "SesCal");
  EXPECT_EQ(log[0].id, 12);
  EXPECT_EQ(log[1].frame, 30);
  EXPECT_EQ(log[1].op, "MuzikCal");
  EXPECT_EQ(log[1].id, kMusicTerra);
  EXPECT_EQ(log[2].op, "SesCal_Uzak");
  EXPECT_EQ(log[2].id, 23);
  EXPECT_EQ(log[3].op, "play");
  // A sound started by name has no catalogue id, so the log holds -1 and the name identifies it.
  EXPECT_EQ(log[3].id, -1);
  EXPECT_EQ(log[3].name, "snd_laser_loop_01");
}

}  // namespace
}  // namespace game
