#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "../frame/frame_fixture.h"
#include "game/intro/intro_screens.h"
#include "game/sound/sound_catalogue.h"
#include "game/sound/sound_files.h"

namespace {

using game::kLevel0;
using game::kLevel0d;

// A first run from the splash, with the intro's pictures and the real sounds.
struct IntroRun {
  explicit IntroRun(std::optional<int> screen = std::nullopt) : fg(dir.path(), 0, 0, screen) {
    game::load_sound_files(fg.rt->audio(), STARLANE_BUILD_DATA_DIR);
    picture("o_level_0", 460, 460, 4);
    picture("o_level0_dev_gok", 640, 1320, 1);
    picture("o_hero_level0", 120, 250, 3);
  }
  void picture(const std::string& name, int w, int h, int frames) {
    SDL_Texture* tex = SDL_CreateTexture(fg.rt->renderer()->sdl(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, w * frames, h);
    fg.rt->sprites().add(name, tex, w, h, frames, w / 2.0, h / 2.0);
  }
  game::IntroCaption* caption() const {
    return dynamic_cast<game::IntroCaption*>(fg.first(game::kind::o_level_0_engine));
  }
  std::vector<long> plays(const std::string& name) const {
    std::vector<long> frames;
    for (const auto& e : fg.g->sound.log())
      if (e.name == name) frames.push_back(e.frame);
    return frames;
  }

  test::TempDir dir;
  test::FrameGame fg;
};

TEST(Intro, FirstRunGoesThroughBothScreensToTheFirstSector) {
  IntroRun run;
  // Both preferences off: the intro plays its music and clicks all the same.
  run.fg.g->profile.Set_Pref_Sound(0);
  run.fg.g->profile.Set_Pref_Music(0);
  ASSERT_GE(run.fg.until_screen(kLevel0, 600), 0);
  long start = run.fg.rt->frame();

  // The storyboard: its pictures change on their frames, and the screen darkens at 700.
  std::vector<std::pair<int, int>> changes;  // (st, picture)
  int last = 0;
  while (run.fg.screen() == kLevel0 && run.fg.rt->frame() - start < 900) {
    run.fg.step();
    engine::Entity* board = run.fg.first(game::kind::o_level_0);
    if (board && static_cast<int>(board->image_index) != last) {
      last = static_cast<int>(board->image_index);
      changes.emplace_back(run.caption()->st(), last);
    }
  }
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{300, 1}, {400, 2}, {580, 1}, {650, 3}}));
  // The hand-over comes in the storyboard's frame 796 (opacity below 0.05), through the
  // loading screen.
  EXPECT_EQ(run.fg.rt->frame() - start, 796);
  EXPECT_EQ(run.fg.until_screen(kLevel0d, 3), 1);

  std::vector<long> clicks = run.plays("snd_click_skin_select_01");
  ASSERT_EQ(clicks.size(), 4u);
  // `start` is read in the frame the screen was entered, the first of its timer's count.
  EXPECT_EQ(clicks[0] - start, game::IntroCaption::kFirstLetter - 1);
  EXPECT_EQ(clicks[1] - clicks[0], game::IntroCaption::kLetterEvery);
  EXPECT_EQ(run.plays(std::string(game::sound_name(game::kMusicMenu))).size(), 1u);

  // The climb: the sector opens with the menu music stopped and the achievement posted once.
  EXPECT_GE(run.fg.until_screen(game::kGame, 400), 0);
  EXPECT_FALSE(run.fg.rt->audio().is_playing(std::string(game::sound_name(game::kMusicMenu))));
  int posted = 0;
  for (const auto& p : run.fg.g->posted()) posted += p.id == "alone" ? 1 : 0;
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(run.fg.g->profile.Get_Hero_Current_Level(), 1);
}

TEST(Intro, TheCaptionTypesBlinksAndFadesAndATapOnItStartsAgain) {
  IntroRun run(kLevel0);
  run.fg.step(5 + 4 * 3 + 1);
  EXPECT_EQ(run.caption()->shown(), "World_");
  run.fg.step(60);  // a whole blink cycle later, in its blank third
  EXPECT_EQ(run.caption()->shown(), "World");
  run.fg.step(120);
  EXPECT_LT(run.caption()->alpha(), 1);
  EXPECT_GT(run.caption()->alpha(), 0);

  // A tap elsewhere changes nothing; on the caption the screen starts from its beginning,
  // without a second copy of the music.
  int st = run.caption()->st();
  run.fg.tap(300, 700);
  EXPECT_EQ(run.caption()->st(), st + 2);
  run.fg.tap(70, 60);
  EXPECT_EQ(run.fg.screen(), kLevel0);
  EXPECT_LE(run.caption()->st(), 1);
  EXPECT_EQ(run.caption()->shown(), "_");
  EXPECT_EQ(run.fg.first(game::kind::o_level_0)->image_alpha, 0);
  int playing = 0;
  for (const auto& e : run.fg.g->sound.log())
    playing += e.name == game::sound_name(game::kMusicMenu) ? 1 : 0;
  EXPECT_EQ(playing, 1);
}

TEST(Intro, TheVeilLiftsAtTheStartAndFallsOverTheLastOfTheClimb) {
  IntroRun run(kLevel0d);
  engine::Entity* veil = run.fg.first(game::kind::o_siyahlik);
  engine::Entity* rocket = run.fg.first(game::kind::o_hero_level0);
  ASSERT_TRUE(veil && rocket);
  EXPECT_EQ(veil->image_alpha, 1);
  run.fg.step(40);
  EXPECT_EQ(veil->image_alpha, 0);
  EXPECT_EQ(run.fg.first(game::kind::o_dag), nullptr);
  // The smoke starts 45 frames in.
  run.fg.step(10);
  EXPECT_GT(run.fg.rt->particles().particle_count(), 0u);
  while (rocket->y >= 750) run.fg.step();
  run.fg.step(50);
  EXPECT_NEAR(veil->image_alpha, 0.5, 0.02);
  EXPECT_GT(rocket->image_xscale, 0.72);
  EXPECT_EQ(run.fg.screen(), kLevel0d);
}

}  // namespace
