// The sector's outcome through the HUD: clearing and scoring, the two failed layouts, the
// continues, the failure ladder.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render.h"
#include "game/screens.h"
#include "game/sector/game_init.h"
#include "game/sector/hud/cleared.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/failed.h"
#include "game/sector/hud/house_advert.h"
#include "game/store/profile_io.h"
#include "hud_fixture.h"

namespace {

using test::HudRun;
using test::object;

// Flies into the station, then out of it into the rock.
void die_after_catch(HudRun& run) {
  // A failed ASSERT in here returns from this helper only, so the calling test runs on. Callers
  // therefore look up the controls they need again and check them for null.
  run.build(test::death_after_catch());
  run.step(2);
  run.down();
  // The press is held until thrust_allowed leaves 1, which is the catch by the station. The
  // 300-frame cap ends the loop if the hero never gets there.
  for (int i = 0; i < 300 && run.hero()->thrust_allowed == 1; ++i) run.step();
  // The press has to end and be seen as ended for a frame. The second press is then a new one that
  // sends the hero out of the station and on to the rock.
  run.up();
  run.step();
  run.down();
  ASSERT_TRUE(run.step_until("o_level_failed"));
  run.up();
}

TEST(Cleared, SectorOneStoresItsResultAndMovesOn) {
  HudRun run;
  run.g->services->sign_in();
  run.build_sector(1);
  run.step(10);
  run.down();
  // The real sector 1 is flown here, not a short made-up record, so the wait is longer than the
  // default 600 frames.
  ASSERT_TRUE(run.step_until("o_level_kac_saniye", 900));
  run.up();
  auto* score = run.first<game::ScoreDisplay>("o_level_kac_saniye");
  game::Game& g = *run.g;
  EXPECT_EQ(g.profile.Get_Hero_Current_Level(), 2);
  EXPECT_EQ(g.profile.Get_Hero_Last_Level(), 2);
  EXPECT_EQ(g.state.sec_hizlanma, 0);

  game::SectorBest best = g.save.sector_best(1);
  EXPECT_EQ(best.stars, 3);
  EXPECT_EQ(best.medal, score->medal);
  EXPECT_EQ(best.medal, 3) << "sector 1 is flown well inside its gold time";
  EXPECT_EQ(best.score, static_cast<double>(score->score));
  // The score counts in millionths of a second: 23456789 stands for 23 whole seconds left and a
  // fraction of 456789. Dividing by 1000000 must therefore give back the seconds on the clock.
  EXPECT_EQ(static_cast<std::int64_t>(best.score) / 1000000,
            static_cast<std::int64_t>(g.state.level_sure))
      << "whole seconds, then the microseconds to the next tick";
  // Reading into a fresh Profile shows what the save holds. Checking g.profile again would pass
  // even if nothing had been written.
  game::Profile stored;
  game::read_profile(g.save, stored, g.state, {});
  EXPECT_EQ(stored.Get_Hero_Current_Level(), 2) << "written at once";
  ASSERT_TRUE(g.services->best_score("mars"));
  // The posted score is in thousandths and rounded to the nearest: 23456789 posts 23457, since the
  // rest, 789, is at least 500. The panel cuts the rest off instead and shows 23456, so the two
  // numbers may differ by one.
  EXPECT_EQ(*g.services->best_score("mars"), score->score / 1000 + (score->score % 1000 >= 500));

  // The play field is swept away; the panel counts the score up to its end.
  EXPECT_EQ(run.rt.count("o_19") + run.rt.count("END") + run.rt.count("o_minik_retry"), 0u);
  run.step(80);
  EXPECT_EQ(score->shown, static_cast<double>(score->score / 1000));

  // Retry replays sector 1 with the bests kept; a worse run does not lower them.
  run.tap_on("o_level_cl_retry");
  // The tap only asks for the replay. The new hero and the sector number are looked at after one
  // more frame.
  run.step();
  EXPECT_EQ(g.profile.Get_Hero_Current_Level(), 1);
  EXPECT_NE(run.first("o_Hero_v2"), nullptr);
  EXPECT_EQ(g.save.sector_best(1).score, best.score);
}

TEST(Cleared, TheFrontierGivesItsGiftAndUseEquipsIt) {
  HudRun run;
  game::Game& g = *run.g;
  // Current and last sector being equal is what makes sector 2 the frontier. Its entry in the gift
  // schedule is {'f', 1}, so the clear appends "|1" to the fuel bag.
  g.profile.Set_Hero_Current_Level(2);
  g.profile.Set_Hero_Last_Level(2);
  // The bag already holds 12, whose text contains a 1. A search for the bare digit would take gift
  // 1 as owned and withhold it; entries have to be compared whole between the bars.
  g.profile.Set_Fuel_Bag("|0|12");
  g.write_profile();
  run.build(test::straight_to_exit());
  run.step(5);
  run.down();
  ASSERT_TRUE(run.step_until("o_level_clr_use"));
  run.up();
  EXPECT_EQ(g.profile.Get_Fuel_Bag(), "|0|12|1");
  EXPECT_EQ(g.state.garaj_yeni_oge, 1);
  run.step(2);
  run.tap_on("o_level_clr_use");
  EXPECT_EQ(g.profile.Get_Hero_Fuel_Type(), 1);
  // Equipping closes the offer: the sample hero and the button both go, so the gift cannot be
  // equipped a second time from this panel.
  EXPECT_EQ(run.rt.count("o_hero_ornek") + run.rt.count("o_level_clr_use"), 0u);

  // Clearing the same sector again, no longer the frontier, gives nothing.
  EXPECT_EQ(g.profile.Get_Hero_Last_Level(), 3);
  // The first clear moved the last sector on to 3. Going back to 2 makes this a replay, with
  // current below last.
  g.profile.Set_Hero_Current_Level(2);
  g.write_profile();
  run.build(test::straight_to_exit());
  run.step(5);
  run.down();
  ASSERT_TRUE(run.step_until("o_level_kac_saniye"));
  // The use button may come later than the score display, so a second is allowed for it before its
  // absence counts.
  run.step(60);
  EXPECT_EQ(run.rt.count("o_level_clr_use"), 0u);
  // The bag is unchanged: a replay adds no second "|1".
  EXPECT_EQ(g.profile.Get_Fuel_Bag(), "|0|12|1");
}

// A 25-second clock plays its gold-loss animation twice (frame 4 lasts two ticks) and then
// its silver-loss animation; a clear scored while one plays takes the medal of the clock
// picture under it, whatever the animation's own frame.
TEST(Cleared, TheMedalComesFromTheClockPictureUnderALossAnimation) {
  HudRun run;
  game::GameState& st = run.g->state;
  st.toplam_level_sure = 25;
  // The star and the exit are tens of thousands of units from the hero, so nothing can end the
  // sector while the clock runs through its animations.
  run.build(test::join({object("o_20", 1000, 40000, 25), object("o_19", 3000, 100, 25, "24"),
                        object("o_21", 100, 100, 25)}));
  run.down();
  run.step(2);
  run.up();
  game::SectorClock* clock = run.clock();
  // Creating the score display works out the medal for the present moment, without a real clear.
  // It is destroyed at once so that the next case gets a new one, and -1 stands for a failed
  // creation, a value no case expects.
  auto score_now = [&] {
    auto* d = run.rt.create_as<game::ScoreDisplay>("o_level_kac_saniye", 175, 442);
    int medal = d ? d->medal : -1;
    if (d) d->destroy();
    return medal;
  };
  struct Case {
    const char* picture;
    int pass;  // which showing of that animation
    int anim_frame;
    int medal;
  } cases[] = {
      {"s_timer_gold_t", 1, 5, 3},    // 18 s left: the clock still shows frame 4
      {"s_timer_gold_t", 2, 2, 2},    // 17 s left: frame 5
      {"s_timer_silver_t", 1, 0, 1},  // 10 s left: frame 10
      {"s_timer_silver_t", 1, 4, 1},
  };
  // These two live outside the case loop because all cases share one run of the clock. A showing
  // is counted when the sprite changes to the wanted picture, not on each frame it stays there.
  std::string last = "s_timer";
  int passes = 0;
  for (const Case& c : cases) {
    // Forty seconds of frames outlast the 25-second clock together with the pauses its animations
    // make in the count-down.
    for (int i = 0; i < 40 * 60; ++i) {
      if (clock->sprite != last) {
        last = clock->sprite;
        if (last == c.picture) ++passes;
      }
      // The test comes before the step, so a case that is already at its frame uses up no time.
      // That matters for the last case, which picks up in the same silver showing as the one
      // before it.
      if (last == c.picture && passes == c.pass && clock->frame() >= c.anim_frame) break;
      run.step();
    }
    ASSERT_EQ(clock->sprite, c.picture);
    // The loop stops at the first frame not below the wanted one. This demands the exact frame, so
    // an animation that skips it fails here and not in the medal check.
    ASSERT_EQ(clock->frame(), c.anim_frame);
    EXPECT_EQ(score_now(), c.medal) << c.picture << " pass " << c.pass << " frame " << c.anim_frame
                                    << ", " << st.level_sure << " s left";
    // The gold count runs from case one into case two: 1, then 2. It is cleared there so that the
    // first silver showing counts as pass 1, and it stays 1 for both silver cases.
    if (c.pass == 2) passes = 0;
  }
}

// The pixels of the frame as drawn now.
std::vector<std::uint32_t> drawn(HudRun& run) {
  run.rt.draw();
  SDL_Renderer* r = run.rt.renderer()->sdl();
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(r, &w, &h);
  // SDL reports a logical size of 0 by 0 when none is set, and then the output size is the one to
  // use.
  if (w == 0) SDL_GetRendererOutputSize(r, &w, &h);
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
  // A null rectangle reads the whole target. Each ARGB8888 pixel takes four bytes, hence a row
  // length of w * 4.
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  return px;
}

// The gift display's frames stand at a place on the view; a sector that ends far from the
// world's left edge still shows them.
TEST(Cleared, TheGiftDisplayShowsWhereverTheSectorEnds) {
  HudRun run;
  game::Game& g = *run.g;
  // Only a frontier clear gives a gift, and without a gift there would be no display to look for.
  g.profile.Set_Hero_Current_Level(2);
  g.profile.Set_Hero_Last_Level(2);
  run.build(test::join({object("o_20", 3000, 4000), object("o_19", 3000, 3700, 30, "24"),
                        object("o_21", 3000, 3200)}));
  run.step(5);
  run.down();
  ASSERT_TRUE(run.step_until("o_level_clr_bonus1"));
  run.up();
  run.step(3);
  // This guards the test itself: with the view near the left edge, a display placed in world
  // coordinates by mistake would still be seen.
  ASSERT_GT(run.rt.view.x, 2000);
  std::vector<std::uint32_t> with = drawn(run);
  for (const char* k : {"o_level_clr_bonus1", "o_level_clr_bonus2"})
    for (engine::Entity* e : run.rt.all(k)) e->visible = false;
  // No step is taken between the two drawings, and only the visibility of the gift frames changes.
  // Any pixel that differs therefore comes from them.
  std::vector<std::uint32_t> without = drawn(run);
  ASSERT_EQ(with.size(), without.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < with.size(); ++i) differ += with[i] != without[i];
  // More than one pixel in a hundred must differ: in a picture of 100000 pixels, over 1000. A
  // stray edge of the display would not be enough.
  EXPECT_GT(differ, with.size() / 100) << "the band and its bunting are drawn";
}

TEST(Failed, TheTwoLayoutsBeforeAndAfterAStationCatch) {
  {
    HudRun run;
    run.build(test::death_before_catch());
    run.step(2);
    run.down();
    ASSERT_TRUE(run.step_until("o_level_failed"));
    // With no catch there is no snapshot to go on from, so neither way to continue is offered.
    EXPECT_EQ(run.rt.count("o_level_fl_ads") + run.rt.count("o_level_fl_yildizver"), 0u);
    EXPECT_NE(run.first("o_geri"), nullptr);
    // Retry comes on the tenth frame after the panel: nine steps without it, then one that brings
    // it.
    run.step(9);
    EXPECT_EQ(run.first("o_level_fl_retry"), nullptr);
    run.step();
    engine::Entity* retry = run.first("o_level_fl_retry");
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->x, 272);
    EXPECT_EQ(retry->y, 578);
  }
  {
    HudRun run;
    die_after_catch(run);
    engine::Entity* ads = run.first("o_level_fl_ads");
    engine::Entity* coins = run.first("o_level_fl_yildizver");
    ASSERT_TRUE(ads && coins);
    // The two offers stand 96 to either side of 272, the column where the other layout has its
    // retry button.
    EXPECT_EQ(ads->x, 176);
    EXPECT_EQ(coins->x, 368);
    // With continues on offer, retry is held back for a full 60 frames in place of 10, and it
    // stands lower, at 728, to leave room for them.
    run.step(59);
    EXPECT_EQ(run.first("o_level_fl_retry"), nullptr);
    run.step();
    ASSERT_NE(run.first("o_level_fl_retry"), nullptr);
    EXPECT_EQ(run.first("o_level_fl_retry")->y, 728);
  }
}

TEST(Failed, CoinContinueRebuildsFromTheSnapshotAndTooFewCoinsDoNothing) {
  HudRun run;
  game::Game& g = *run.g;
  // One below the price: a continue in the first sectors costs 2.
  g.profile.Set_Coin(1);
  g.write_profile();
  die_after_catch(run);
  run.step(5);
  run.tap_on("o_level_fl_yildizver");
  EXPECT_EQ(run.rt.screen_id(), game::kGame);
  EXPECT_NE(run.first("o_level_failed"), nullptr) << "one coin does not pay for two";
  EXPECT_EQ(g.profile.Get_Coin(), 1);

  g.profile.Set_Coin(25);
  run.tap_on("o_level_fl_yildizver");
  // 25 less the price of 2.
  EXPECT_EQ(g.profile.Get_Coin(), 23);
  EXPECT_EQ(run.first("o_level_failed"), nullptr);
  auto* init = run.first<game::GameInit>("o_game_init");
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init->source, "snapshot");
  EXPECT_EQ(run.hero()->position().x, 1000);
  // The station stood 500 above the start at 4000, so the rebuilt hero is at 3500, where it was
  // caught, and not back at the start.
  EXPECT_EQ(run.hero()->position().y, 3500);
}

TEST(Failed, AdvertContinueShowsTheAdvertThenGoes) {
  HudRun run;
  game::Game& g = *run.g;
  die_after_catch(run);
  auto* ads = run.first<game::AdvertContinue>("o_level_fl_ads");
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->image_index, 2) << "disabled until an advert is ready";
  EXPECT_EQ(ads->label, "WATCH#ADS");
  // Local adverts need kLoadFrames to load; the two extra frames let the button notice and change
  // its picture.
  run.step(platform::LocalAdverts::kLoadFrames + 2);
  EXPECT_EQ(ads->image_index, 0);
  run.tap_on("o_level_fl_ads");
  EXPECT_EQ(ads->label, "GO");
  auto* advert = run.first<game::HouseAdvert>("o_house_advert");
  ASSERT_NE(advert, nullptr);
  // The other choices are taken away with the advert, leaving one button on the panel.
  EXPECT_EQ(run.rt.count("o_level_fl_yildizver") + run.rt.count("o_level_fl_retry"), 0u);
  EXPECT_EQ(g.state.reklam_timer, g.state.reklam_kac_olsun);

  // Taps under the advert do nothing; its close button comes after a few seconds.
  run.tap_on("o_level_fl_ads");
  EXPECT_EQ(run.first("o_level_failed") != nullptr, true);
  engine::Rect c = advert->close_area();
  // This tap lands on the right spot but too early. It shows that the delay holds the advert open,
  // not a missed touch area.
  run.tap((c.left + c.right) / 2, (c.top + c.bottom) / 2);
  EXPECT_TRUE(g.adverts->showing()) << "not closable yet";
  run.step(game::HouseAdvert::kCloseAfter);
  run.tap((c.left + c.right) / 2, (c.top + c.bottom) / 2);
  EXPECT_FALSE(g.adverts->showing());
  EXPECT_NE(run.first("o_geri"), nullptr) << "the way back returns";

  // The button now says GO, so this second tap does the continue itself.
  run.tap_on("o_level_fl_ads");
  EXPECT_EQ(run.first("o_level_failed"), nullptr);
  EXPECT_EQ(g.state.continue_ads_kac_kere_seyretsin, 1);
  EXPECT_EQ(run.first<game::GameInit>("o_game_init")->source, "snapshot");
}

// After the advert the one button left stands under the middle of the panel, and both back
// controls are there again: the sector's at the top and the failed screen's.
TEST(Failed, AfterTheAdvertTheGoButtonIsCentredAndBothWaysBackReturn) {
  HudRun run;
  die_after_catch(run);
  // Counted before the advert as well, so that the 2 at the end means both came back and not that
  // one was added.
  ASSERT_EQ(run.rt.count("o_geri"), 2u);
  run.step(platform::LocalAdverts::kLoadFrames + 2);
  run.tap_on("o_level_fl_ads");
  auto* advert = run.first<game::HouseAdvert>("o_house_advert");
  ASSERT_NE(advert, nullptr);
  run.step(game::HouseAdvert::kCloseAfter);
  engine::Rect c = advert->close_area();
  run.tap((c.left + c.right) / 2, (c.top + c.bottom) / 2);
  ASSERT_FALSE(run.g->adverts->showing());
  EXPECT_EQ(run.first("o_level_fl_ads")->x, run.first("o_level_failed")->x);
  EXPECT_EQ(run.rt.count("o_geri"), 2u);
  bool top_left = false;
  // Either of the two may come first in the list, so it is enough that one of them is near the
  // top.
  for (engine::Entity* e : run.rt.all("o_geri")) top_left |= e->y < 100;
  EXPECT_TRUE(top_left) << "the sector's own back control";
}

TEST(Failed, AnExpiredAdvertTimerContinuesOnTheFirstTap) {
  HudRun run;
  // With no time left on the advert timer the button skips the advert, and one tap both accepts
  // and continues.
  run.g->state.reklam_timer = 0;
  die_after_catch(run);
  // The wait is still needed, because the button stays disabled until an advert has loaded.
  run.step(platform::LocalAdverts::kLoadFrames + 2);
  run.tap_on("o_level_fl_ads");
  EXPECT_EQ(run.first("o_level_failed"), nullptr);
  EXPECT_EQ(run.first("o_house_advert"), nullptr);
}

TEST(Failed, TheFiftyFirstFailurePostsTheFirstRung) {
  // The rung is tested against the failures before this one. With 49 earlier the counter ends at
  // 50 and nothing is posted; with 50 earlier it ends at 51 and the rung of 50 is posted.
  for (double earlier : {49.0, 50.0}) {
    HudRun run;
    run.g->services->sign_in();
    for (int i = 0; i < earlier; ++i) run.g->save.increment_counter("to_carp_say");
    run.build(test::death_before_catch());
    run.step(2);
    run.down();
    ASSERT_TRUE(run.step_until("o_failed"));
    EXPECT_EQ(run.g->save.counter("to_carp_say"), earlier + 1);
    EXPECT_EQ(run.g->save.achievement_posted("bringiton50"), earlier == 50) << earlier;
  }
}

TEST(Failed, RetryStartsOverWithTheFullTimeAndNoCarriedStars) {
  HudRun run;
  game::GameState& st = run.g->state;
  die_after_catch(run);
  // After a catch the retry button takes 60 frames to come.
  run.step(60);
  run.tap_on("o_level_fl_retry");
  // A zero here means no snapshot is held. Otherwise the rebuild would start at the station, as a
  // continue does.
  EXPECT_EQ(st.son_ss_x, 0);
  EXPECT_EQ(st.sindi_retry, 1);
  EXPECT_EQ(run.first("o_level_failed"), nullptr);
  auto* init = run.first<game::GameInit>("o_game_init");
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init->source, "table") << "from the level record, with its full time";
}

}  // namespace
