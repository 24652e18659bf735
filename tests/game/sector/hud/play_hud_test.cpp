// The HUD during play: the clock, the star counter, the boosts, the pause menu.
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "game/sector/hud/boost_button.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/store/profile_io.h"
#include "game/text/text_table.h"
#include "hud_fixture.h"

namespace {

using test::HudRun;
using test::object;

// A hero that drifts upwards for a long time in an empty sector.
std::string drifting(double time) {
  // The star and the exit lie far from the flight path, so neither a pickup nor a clear disturbs
  // tests that run for several seconds.
  return test::join({object("o_20", 1000, 40000, time), object("o_19", 3000, 100, time, "24"),
                     object("o_21", 100, 100, time)});
}

TEST(Clock, WaitsForTheHeroThenLosesGoldAfterItsFourthFrame) {
  HudRun run;
  run.g->state.toplam_level_sure = 25;  // as the first build of the sector left it
  run.build(drifting(25));
  // Two seconds without a touch: a clock that started with the screen would already read less than
  // 25.
  run.step(120);
  game::SectorClock* clock = run.clock();
  EXPECT_EQ(run.g->state.level_sure, 25) << "standing still, the clock waits";
  run.down();
  run.step(2);
  run.up();
  // Six seconds leave 19 of 25, and timer_frame(25, 19) is 4, the last frame that still gives
  // gold.
  run.step(6 * 60);
  EXPECT_EQ(clock->frame(), 4);
  EXPECT_EQ(clock->sprite, "s_timer");
  // One more second brings 18 left, and the gold-loss animation takes the place of the clock
  // picture.
  run.step(60);
  EXPECT_EQ(clock->sprite, "s_timer_gold_t");
  double left = run.g->state.level_sure;
  // The time left is compared at the far end of the animation, still frozen after 31 frames. Two
  // frames later the plain clock must be back.
  run.step(31);
  EXPECT_EQ(run.g->state.level_sure, left) << "the count-down waits for the animation";
  run.step(2);
  EXPECT_EQ(clock->sprite, "s_timer");
}

TEST(Clock, StopsAtZeroAndTheSectorGoesOn) {
  HudRun run;
  run.g->state.toplam_level_sure = 2;
  run.build(drifting(2));
  run.down();
  run.step(2);
  run.up();
  // Five seconds on a two-second clock, so that a count running below zero would show.
  run.step(300);
  EXPECT_EQ(run.g->state.level_sure, 0);
  // Frame 15 is the last one and gives no medal. Running out of time costs the medal but does not
  // fail the sector.
  EXPECT_EQ(run.clock()->frame(), 15);
  EXPECT_NE(run.hero(), nullptr);
  EXPECT_EQ(run.first("o_failed"), nullptr);
}

TEST(Pause, FreezesClockAndPhysicsAndAnyTapResumes) {
  HudRun run;
  game::GameState& st = run.g->state;
  run.build(drifting(90));
  run.down();
  // The hero must be under way before the pause, or an unchanged position would prove nothing.
  run.step(20);
  run.up();
  run.step(60);
  run.tap_on("o_minik_pref");
  ASSERT_EQ(st.hudmenu, 1);
  // A rate of 0 stops the physics while frames go on being stepped, so the menu's buttons still
  // work.
  EXPECT_EQ(run.rt.physics().update_rate(), 0);
  double y = run.hero()->position().y, left = st.level_sure;
  run.step(300);
  EXPECT_EQ(run.hero()->position().y, y);
  EXPECT_EQ(st.level_sure, left);

  // The music button keeps the pause and silences everything.
  run.tap_on("o_minik_music");
  EXPECT_EQ(st.hudmenu, 1);
  EXPECT_EQ(run.g->profile.Get_Pref_Music(), 0);

  // This point is away from the menu's buttons, so the tap counts as a resume. A tap on the music
  // button is used up by that button.
  run.tap(270, 600);
  EXPECT_EQ(st.hudmenu, 0);
  EXPECT_EQ(run.rt.physics().update_rate(), 60);
  run.step(5);
  // Up is towards smaller y, so a hero that flies on has a lower value.
  EXPECT_LT(run.hero()->position().y, y);
}

TEST(Pause, RetryFromTheMenuStartsAfreshWithBatteryFriendlyPhysics) {
  HudRun run;
  game::GameState& st = run.g->state;
  run.g->profile.Set_Pref_Battery_Friendly(1);
  run.g->write_profile();
  run.build(test::death_after_catch());
  run.step(2);
  run.down();
  for (int i = 0; i < 300 && run.hero()->thrust_allowed == 1; ++i) run.step();
  run.up();
  run.step();
  // Makes sure the catch did store a snapshot. Without this the zero expected after the retry
  // would hold trivially.
  ASSERT_NE(st.son_ss_x, 0);
  run.tap_on("o_minik_pref");
  run.tap_on("o_minik_retry");
  EXPECT_EQ(st.hudmenu, 0);
  EXPECT_EQ(st.son_ss_x, 0);
  // The pause had set the rate to 0. Retry has to bring back the battery-friendly 45, not the
  // usual 60.
  EXPECT_EQ(run.rt.physics().update_rate(), 45);
  EXPECT_NE(run.first("o_minik_retry"), nullptr);
}

TEST(Boosts, ATapSpendsOneAtOnceAndItLastsThroughARetry) {
  HudRun run;
  game::Game& g = *run.g;
  run.build(test::death_before_catch());
  run.step(2);
  run.tap_on("button_boost");
  EXPECT_EQ(g.state.sec_hizlanma, 1);
  EXPECT_EQ(g.profile.parameter_boost_speed, 8);
  game::Profile stored;
  game::read_profile(g.save, stored, g.state, {});
  EXPECT_EQ(stored.parameter_boost_speed, 8) << "saved at once";
  // The boost button is pressed while the hero waits to start, when a touch elsewhere would launch
  // it.
  EXPECT_EQ(run.hero()->velocity().y, 0) << "a tap on a button never thrusts";

  // The second tap finds sec_hizlanma already 1 and leaves the stock at 8.
  run.tap_on("button_boost");
  EXPECT_EQ(g.profile.parameter_boost_speed, 8) << "one per sector";

  run.down();
  ASSERT_TRUE(run.step_until("o_level_fl_retry"));
  run.up();
  run.step();
  run.tap_on("o_level_fl_retry");
  auto* boost = run.first<game::BoostButton>("button_boost");
  ASSERT_NE(boost, nullptr);
  // The boost was paid for in this sector, so it outlives a failed attempt; a clear sets it back
  // to 0. The new button comes up already spent, with picture 2.
  EXPECT_EQ(g.state.sec_hizlanma, 1);
  EXPECT_EQ(boost->image_index, 2);
}

TEST(Boosts, NoStockMeansNoBoost) {
  HudRun run;
  run.g->profile.parameter_boost_magnet = 0;
  run.g->write_profile();
  run.build(test::death_before_catch());
  run.step(2);
  run.tap_on("button_magnet");
  EXPECT_EQ(run.g->state.sec_miknatis, 0);
  // Picture 2 is also what a used boost shows, so an empty stock and a spent boost look alike.
  EXPECT_EQ(run.first("button_magnet")->image_index, 2);
}

TEST(StarCounter, ShowsTheStarsCarriedOverAContinue) {
  HudRun run;
  game::GameState& st = run.g->state;
  // One star taken before the catch; the snapshot keeps it taken.
  st.staryeniden = 1;
  // Two stars in the record, of the three a sector has, agree with one carried over.
  run.build(test::join({object("o_20", 1000, 4000), object("o_19", 1200, 3000),
                        object("o_19", 1400, 3000), object("o_21", 100, 100)}));
  auto* counter = game::find_star_counter(run.rt);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->attempt_stars, 1);
  run.step(30);
  EXPECT_EQ(counter->image_index, 8);

  // Three stars still in the sector leave nothing to carry.
  st.staryeniden = 2;
  run.build(test::join({object("o_20", 1000, 4000), object("o_19", 1200, 3000),
                        object("o_19", 1400, 3000), object("o_19", 1600, 3000),
                        object("o_21", 100, 100)}));
  // The carried count was 2, yet three stars in the record mean none was taken. The stale count is
  // cleared, not added to.
  EXPECT_EQ(st.staryeniden, 0);
  EXPECT_EQ(game::find_star_counter(run.rt)->attempt_stars, 0);
}

}  // namespace

namespace {

// The lead byte gives the length of the letter, and each byte after it must have the form
// 10xxxxxx. A two-byte Cyrillic letter cut after its first byte fails because i + n passes the
// end. An empty string counts as whole, which suits a caption not yet begun.
bool whole_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// The caption is typed two letters at a time in the player's language, never half a letter.
TEST(SectorCaption, TypesWholeLettersOfItsLanguage) {
  struct Case {
    int language;
    const char* starts;
  };
  for (const Case& c : {Case{game::kEnglish, "Sector - "}, Case{game::kRussian, "Сектор - "},
                        Case{game::kChinese, "第 1 星区"}}) {
    HudRun run;
    ASSERT_TRUE(run.g->text.load_translations(STARLANE_BUILD_DATA_DIR).empty());
    run.g->profile.Set_Pref_Language(c.language);
    // Setting the preference alone does not load the texts; the table is switched to the language
    // before the sector builds its caption.
    run.g->text.scr_translate(c.language);
    run.build(drifting(30));
    auto* caption = run.first<game::SectorCaption>(game::kind::o_yazi_yaz_yokol);
    ASSERT_NE(caption, nullptr);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with this.
    EXPECT_EQ(caption->text.rfind(c.starts, 0), 0u) << caption->text;
    std::size_t steps = 0;
    for (int frame = 0; frame < 100 && caption->shown != caption->text; ++frame) {
      const std::string before = caption->shown;
      run.step();
      ASSERT_TRUE(whole_utf8(caption->shown)) << caption->shown;
      EXPECT_EQ(caption->text.rfind(caption->shown, 0), 0u);
      // Only frames that added letters count, since the caption may rest between two steps.
      if (caption->shown != before) ++steps;
    }
    EXPECT_EQ(caption->shown, caption->text);
    std::size_t letters = 0;
    // Continuation bytes are left out, so this counts letters and not bytes: a Chinese character
    // of three bytes counts once.
    for (char ch : caption->text) letters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    // Rounded up, as an odd last letter takes a step of its own: six letters need 3 steps, seven
    // need 4.
    EXPECT_EQ(steps, (letters + 1) / 2) << "two letters a step";
  }
}

}  // namespace
