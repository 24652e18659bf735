/*
 * Plays the settings, info and reset screens through taps and the back key, then compares the live
 * profile with what the save file holds. The fixture starts a game in its own temporary directory,
 * gives the cards pictures and sounds, and builds the screen again before a test touches it. A tap
 * changes the live profile at once, but the file changes only on certain ways out, so the saving
 * tests read the file into a second profile. The reset test also inspects the raw lines of the
 * file, since start-up soon writes it anew.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../frame/frame_fixture.h"
#include "engine/backdrop.h"
#include "game/frame/navigation.h"
#include "game/settings/reset_screen.h"
#include "game/settings/settings_screen.h"
#include "game/sound/sound_catalogue.h"
#include "game/sound/sound_files.h"
#include "game/store/profile_io.h"
#include "game/store/scramble.h"

namespace {

using game::kInfo;
using game::kMenu;
using game::kPref;
using game::kReset;

// A game started on one of the settings screens, with the cards at their real sizes.
struct SettingsGame {
  explicit SettingsGame(int screen) : fg(dir.path(), 0, 0, screen) {
    // These seven cards share one size and five frames, enough for the frame-rate card, whose
    // picture index runs from 0 to 4.
    for (const char* card : {"o_pref_sound", "o_pref_music", "o_pref_pil", "o_fps_button",
                             "o_pref_info", "o_pref_reset_data", "o_pref_facebook"})
      picture(card, 140, 166, 5, 70, 60);
    picture("o_language", 140, 140, 10, 70, 68);
    picture("o_pref_back", 80, 80, 1, 40, 37);
    picture("o_reset_ok", 160, 80, 3, 80, 35);
    picture("o_reset_cancel", 160, 80, 3, 80, 35);
    picture("s_info_panel", 510, 694, 1, 252, 342);
    // Clicks are counted from the sound log, which records them only when the sounds are loaded.
    game::load_sound_files(fg.rt->audio(), STARLANE_BUILD_DATA_DIR);
    // The screen is built again so its entities find their pictures.
    fg.rt->enter_screen(screen);
  }

  void picture(const std::string& name, int w, int h, int frames, double ox, double oy) {
    // The frames lie side by side in one texture: a card 140 wide with 5 frames needs 700 pixels.
    // No pixels are filled in, as the tests look at sizes and indices, not at the drawing.
    SDL_Texture* tex = SDL_CreateTexture(fg.rt->renderer()->sdl(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, w * frames, h);
    fg.rt->sprites().add(name, tex, w, h, frames, ox, oy);
  }
  engine::Entity& at(const char* kind) {
    engine::Entity* e = fg.first(kind);
    if (!e) ADD_FAILURE() << "no " << kind;
    return *e;
  }
  // Looks the entity up on each call and taps its current position, so tests do not depend on the
  // layout or hold on to entities of a screen that was left.
  void tap(const char* kind) {
    engine::Entity& e = at(kind);
    fg.tap(e.x, e.y);
  }
  int clicks() const {
    int n = 0;
    for (const auto& entry : fg.g->sound.log())
      if (entry.op == "SesCal" && entry.id == game::kSoundClick) ++n;
    return n;
  }
  // Reads into a separate profile, so unsaved changes in the live one are not overwritten by the
  // check.
  game::Profile saved() {
    game::Profile reread;
    game::read_profile(fg.g->save, reread, fg.g->state);
    return reread;
  }
  std::string caption(const char* kind) {
    // The cast to a reference throws if the entity is not a settings button, so a wrong kind
    // cannot pass unnoticed.
    return dynamic_cast<game::SettingsButton&>(at(kind)).caption();
  }

  // Must stay declared before the game: members are built in this order and destroyed in reverse,
  // so the directory exists before the game starts in it and outlives it.
  test::TempDir dir;
  test::FrameGame fg;
};

TEST(SettingsScreen, TogglesChangeTheProfileAndAreSavedWhenTheScreenIsLeft) {
  SettingsGame sg(kPref);
  game::Profile& p = sg.fg.g->profile;
  // Both start at 1, so the single tap on each below has to bring it to 0.
  ASSERT_EQ(p.Get_Pref_Sound(), 1);
  ASSERT_EQ(p.Get_Pref_Music(), 1);

  sg.tap("o_pref_sound");
  sg.tap("o_pref_music");
  sg.tap("o_pref_pil");
  sg.tap("o_fps_button");
  EXPECT_EQ(p.Get_Pref_Sound(), 0);
  EXPECT_EQ(p.Get_Pref_Music(), 0);
  EXPECT_EQ(p.Get_Pref_Battery_Friendly(), 1);
  EXPECT_EQ(p.Get_Pref_FPS(), 1);
  EXPECT_EQ(sg.at("o_pref_sound").image_index, 0);
  EXPECT_EQ(sg.at("o_pref_pil").image_index, 1);

  // Nothing reaches the save file while the player stays on the screen.
  game::Profile before = sg.saved();
  EXPECT_EQ(before.Get_Pref_Sound(), 1);
  EXPECT_EQ(before.Get_Pref_Battery_Friendly(), 0);

  sg.tap("o_pref_back");
  EXPECT_EQ(sg.fg.until_screen(kMenu), 1);
  game::Profile after = sg.saved();
  EXPECT_EQ(after.Get_Pref_Sound(), 0);
  EXPECT_EQ(after.Get_Pref_Music(), 0);
  EXPECT_EQ(after.Get_Pref_Battery_Friendly(), 1);
  EXPECT_EQ(after.Get_Pref_FPS(), 1);
}

TEST(SettingsScreen, SoundClicksOnlyWhenSwitchedOnAndMusicOffSilencesEverything) {
  SettingsGame sg(kPref);
  // The log is emptied once and not between the taps, so the counts below are totals: 0 after
  // switching off, then 1 after switching on.
  sg.fg.g->sound.clear_log();
  sg.tap("o_pref_sound");  // off: the click would not be heard
  EXPECT_EQ(sg.clicks(), 0);
  sg.tap("o_pref_sound");  // on: heard
  EXPECT_EQ(sg.clicks(), 1);

  engine::Audio& audio = sg.fg.rt->audio();
  // Music has to be playing first, or the silence checked after the tap would prove nothing.
  sg.fg.g->sound.play_music(game::kMusicMenu);
  sg.fg.g->sound.play_sound(game::kSoundClick);
  sg.tap("o_pref_music");
  EXPECT_FALSE(audio.is_playing(std::string(game::sound_name(game::kMusicMenu))));
  // Switched on again it stays silent until a screen asks for music.
  sg.tap("o_pref_music");
  EXPECT_EQ(sg.fg.g->profile.Get_Pref_Music(), 1);
  EXPECT_FALSE(audio.is_playing(std::string(game::sound_name(game::kMusicMenu))));
}

TEST(SettingsScreen, FiveFrameRatePressesCycleTheCornersAndHideTheMeter) {
  SettingsGame sg(kPref);
  std::vector<double> modes;
  std::vector<double> frames;
  for (int i = 0; i < 5; ++i) {
    sg.tap("o_fps_button");
    modes.push_back(sg.fg.g->profile.Get_Pref_FPS());
    frames.push_back(sg.at("o_fps_button").image_index);
  }
  EXPECT_EQ(modes, (std::vector<double>{1, 2, 3, 4, 0}));
  // The card's picture index equals the mode, so one list of expected values serves for both.
  EXPECT_EQ(frames, modes);
  // A mode the save file made up starts the cycle again.
  sg.fg.g->profile.Set_Pref_FPS(9);
  sg.tap("o_fps_button");
  // From 9 the press gives 0, not 10, so an unknown mode hides the meter first and the next press
  // shows it in corner 1.
  EXPECT_EQ(sg.fg.g->profile.Get_Pref_FPS(), 0);
}

TEST(SettingsScreen, BatteryFriendlyHidesTheDriftAtOnceAndBringsOnlyTheStarsBack) {
  SettingsGame sg(kPref);
  engine::Backdrop& b = sg.fg.rt->backdrop();
  for (int i : {1, 2, 4, 5}) ASSERT_TRUE(b.layer(i).visible) << i;
  sg.tap("o_pref_pil");
  for (int i : {1, 2, 3, 4, 5}) EXPECT_FALSE(b.layer(i).visible) << i;
  sg.tap("o_pref_pil");
  EXPECT_TRUE(b.layer(4).visible);
  EXPECT_TRUE(b.layer(5).visible);
  // The two star layers drift in opposite directions, so the signs must differ.
  EXPECT_LT(b.layer(4).hspeed, 0);
  EXPECT_GT(b.layer(5).hspeed, 0);
  // Switching the mode off is not a full undo: layers 1 and 2 were visible at the start and stay
  // hidden here.
  for (int i : {1, 2}) EXPECT_FALSE(b.layer(i).visible) << i;
  // The star layers keep the settings scales.
  EXPECT_EQ(b.layer(4).xscale, 3.2);
  EXPECT_EQ(b.layer(5).xscale, 3.1);
}

TEST(SettingsScreen, TheLogInCardFollowsTheServiceAndItsLoginLastsToTheNextRun) {
  SettingsGame sg(kPref);
  EXPECT_EQ(sg.caption("o_pref_facebook"), "Log In");
  EXPECT_EQ(sg.at("o_pref_facebook").image_index, 0);
  sg.tap("o_pref_facebook");
  EXPECT_EQ(sg.fg.g->social->status(), "AUTHORISED");
  EXPECT_EQ(sg.caption("o_pref_facebook"), "Log Out");
  EXPECT_EQ(sg.at("o_pref_facebook").image_index, 1);

  // A second object on the same file stands for the next run. Another new one is made after
  // logging out, so both statuses come from the file and not from memory.
  platform::LocalSocialNetwork next_run(sg.dir.path() / platform::LocalSocialNetwork::kFileName);
  EXPECT_EQ(next_run.status(), "AUTHORISED");
  sg.tap("o_pref_facebook");
  EXPECT_EQ(sg.fg.g->social->status(), "NOT_AUTHORISED");
  platform::LocalSocialNetwork after(sg.dir.path() / platform::LocalSocialNetwork::kFileName);
  EXPECT_EQ(after.status(), "NOT_AUTHORISED");
}

// Every way out of each settings screen, with where it leads and whether the profile is
// written on the way.
TEST(SettingsScreen, BackButtonsAndTheBackKeyLeadWhereEachScreenSays) {
  struct Case {
    int screen;
    const char* how;  // a kind to tap, "key" for the back key, "anywhere"
    int leads_to;
    bool saves;
  };
  // In this table the profile is saved exactly where the way out leads to the menu. The back key
  // differs by screen: from info it goes to the menu and saves, from reset it returns to the
  // settings and does not.
  const Case cases[] = {
      {kPref, "o_geri", kMenu, true},
      {kPref, "o_pref_back", kMenu, true},
      {kPref, "key", kMenu, true},
      {kInfo, "o_geri", kPref, false},
      {kInfo, "o_pref_back", kPref, false},
      {kInfo, "key", kMenu, true},
      {kInfo, "anywhere", kPref, false},
      {kReset, "o_geri", kPref, false},
      {kReset, "o_pref_back", kPref, false},
      {kReset, "key", kPref, false},
      {kReset, "o_reset_cancel", kPref, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " " + c.how);
    SettingsGame sg(c.screen);
    // The file still gives 0 for this setting, so reading 3 afterwards shows that leaving wrote
    // the profile, and 0 that it did not.
    sg.fg.g->profile.Set_Pref_FPS(3);  // an unsaved change
    std::string how = c.how;
    if (how == "key") {
      sg.fg.back();
    } else if (how == "anywhere") {
      sg.fg.tap(300, 600);
    } else {
      sg.tap(c.how);
    }
    // Ways out take different numbers of frames, so any result from 0 up counts as arriving.
    EXPECT_GE(sg.fg.until_screen(c.leads_to, 3), 0);
    EXPECT_EQ(sg.saved().Get_Pref_FPS(), c.saves ? 3 : 0);
  }
}

TEST(SettingsScreen, InfoAndResetCardsOpenTheirScreens) {
  {
    SettingsGame sg(kPref);
    sg.tap("o_pref_info");
    // This card passes through the loading screen, so both the stop there and the arrival one
    // frame later are checked.
    EXPECT_EQ(sg.fg.screen(), game::kLoading);
    EXPECT_EQ(sg.fg.until_screen(kInfo, 3), 1);
  }
  {
    SettingsGame sg(kPref);
    sg.tap("o_pref_reset_data");
    // Straight there, without the loading screen.
    EXPECT_EQ(sg.fg.screen(), kReset);
  }
}

TEST(ResetScreen, ConfirmKeepsOnlyTheCoinsAndStartsAgainAsOnAFirstLaunch) {
  SettingsGame sg(kReset);
  game::Game& g = *sg.fg.g;
  // Level, language and music are set away from their first-launch state and the profile is
  // written, so that the reset has something to clear in memory, in the file and in the audio.
  g.profile.Set_Coin(37);
  g.profile.Set_Hero_Last_Level(12);
  g.profile.Set_Pref_Language(game::kRussian);
  g.text.scr_translate(game::kRussian);
  ASSERT_TRUE(g.write_profile());
  g.sound.play_music(game::kMusicMenu);

  // The file has to be read straight after this tap, before any further frame, because start-up
  // replaces it with a full profile.
  sg.tap("o_reset_ok");
  // The file holds the scrambled coin count and nothing else.
  std::ifstream in(g.save.path());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  // Blank lines were dropped above, so two lines mean the section header and a single entry. The
  // check is fatal because the lines are indexed next.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[Pref]");
  // Finding the key at position 0 means the line starts with it. The key and its equals sign take
  // 15 characters, so the value begins at index 15.
  ASSERT_EQ(lines[1].rfind("parameter_Coin=", 0), 0u);
  EXPECT_NE(lines[1].substr(15), "37");
  EXPECT_EQ(game::DeSecure(lines[1].substr(15)), "37");
  EXPECT_EQ(g.profile.Get_Hero_Last_Level(), 1);
  EXPECT_EQ(g.text.get("_YES"), "Yes");
  EXPECT_FALSE(sg.fg.rt->audio().is_playing(std::string(game::sound_name(game::kMusicMenu))));

  // Start-up writes the full default profile with the coins, and the splash leads to the
  // intro.
  EXPECT_GE(sg.fg.until_screen(game::kInit, 3), 0);
  // The splash plays out before the intro, hence the limit of 600 frames instead of 3.
  EXPECT_GE(sg.fg.until_screen(game::kLevel0, 600), 0);
  EXPECT_EQ(sg.saved().Get_Coin(), 37);
}

}  // namespace
