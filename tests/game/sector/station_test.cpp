// Stations catch the hero and take the snapshot; a death after a catch continues from it.
#include <gtest/gtest.h>

#include "game/screens.h"
#include "game/sector/game_init.h"
#include "game/sector/hud/failed.h"
#include "game/sector/level_record.h"
#include "game/sector/objects/sector_object.h"
#include "game/sector/objects/steering.h"
#include "sector_fixture.h"

namespace {

using test::object;
using test::SectorRun;

// Hero below a star and an up-facing station; a standing rock above the station.
std::string catch_then_rock() {
  // The y axis grows downwards, so flying up passes the star at 3700, reaches the station at 3400
  // and, after a relaunch, heads for the rock at 2800. The object at x 1400 stands beside that
  // path and should simply survive the rebuild.
  return test::join({object("o_20", 1000, 4000), object("o_19", 1000, 3700, 30, "24"),
                     object("o_12", 1400, 4000), object("o_17", 1000, 3400),
                     object("o_4", 1000, 2800, 30, "24"), object("o_21", 1000, 1000)});
}

// Presses once and keeps the finger down, so callers must release it before they can launch again.
// The loop ends when the hero loses its thrust or after 300 frames; it reports nothing itself, so
// a missed catch shows in the caller's checks. The hero must already exist.
void fly_until_caught(SectorRun& run) {
  run.down();
  for (int i = 0; i < 300 && run.hero()->thrust_allowed == 1; ++i) run.step();
}

TEST(Stations, ACatchStopsTurnsAndSnapshotsTheSector) {
  SectorRun run;
  run.build(test::join({object("o_20", 1000, 4000), object("o_15", 1000, 3500),
                        object("o_13", 1500, 3500), object("o_21", 100, 100)}));
  run.g->state.level_sure = 21;
  run.step();
  fly_until_caught(run);
  game::Hero* h = run.hero();
  game::GameState& st = run.g->state;
  double left = st.level_sure;  // the clock runs once the hero moves
  EXPECT_EQ(h->velocity().x, 0);
  EXPECT_EQ(h->velocity().y, 0);
  EXPECT_EQ(h->rotation(), 90);
  EXPECT_EQ(h->position().x, 1000);
  EXPECT_EQ(h->position().y, 3500);
  EXPECT_EQ(st.son_ss_x, 1000);
  EXPECT_EQ(st.son_ss_y, 3500);
  EXPECT_EQ(st.son_ses_ne_olsun, 54);

  // The snapshot is parsed back into records instead of compared as text. The hero was built first
  // but is recorded after the two stations, and at the catching station's place (1000, 3500), not
  // at its start at y 4000.
  std::vector<game::ObjectRecord> recs = game::read_level_record(st.bolum_save);
  ASSERT_EQ(recs.size(), 4u) << st.bolum_save;
  EXPECT_EQ(recs[0].kind, "o_15");
  EXPECT_EQ(recs[1].kind, "o_13");
  EXPECT_EQ(recs[2].kind, "o_20");
  EXPECT_EQ(recs[2].x, 1000);
  EXPECT_EQ(recs[2].y, 3500);
  EXPECT_EQ(recs[3].kind, "o_21");
  EXPECT_EQ(recs[3].x, 100);
  for (const auto& r : recs) {
    EXPECT_EQ(r.time, left) << r.kind;
    EXPECT_FALSE(r.phone_x) << "the editor fields are single spaces";
  }
  EXPECT_EQ(run.first("o_20"), nullptr) << "the markers are removed again";

  // The finger still down does not launch the hero; a new touch does, to the right.
  run.step(20);
  EXPECT_EQ(h->velocity().x, 0);
  run.up();
  run.step();
  run.down();
  run.step(10);
  EXPECT_GT(h->velocity().x, 1);
  EXPECT_EQ(h->velocity().y, 0);
}

TEST(Stations, ContinueAfterADeathRebuildsFromTheSnapshot) {
  SectorRun run;
  run.build(catch_then_rock());
  run.step();
  fly_until_caught(run);
  game::GameState& st = run.g->state;
  // The same value is checked again after the rebuild, so continuing must neither lose it nor
  // count the star twice.
  ASSERT_EQ(st.staryeniden, 1);
  std::string snapshot = st.bolum_save;
  ASSERT_FALSE(snapshot.empty());
  double left = st.level_sure;
  st.level_sure = 17;  // the clock ran on after the catch; the snapshot keeps its value

  // A held finger does not launch, so the touch is lifted for one frame before the new press sends
  // the hero on towards the rock.
  run.up();
  run.step();
  run.down();
  for (int i = 0; i < 300 && !run.first("o_level_fl_yildizver"); ++i) run.step();
  run.up();
  auto* coins = run.first<game::CoinContinue>("o_level_fl_yildizver");
  ASSERT_NE(coins, nullptr) << "the rock above the station kills the hero";
  coins->act();
  run.step();  // rebuilt in place at the end of the frame
  ASSERT_EQ(run.rt.screen_id(), game::kGame);

  auto* init = run.first<game::GameInit>("o_game_init");
  ASSERT_NE(init, nullptr);
  // Tells a build from the snapshot apart from a fresh start of the sector, which would put the
  // hero back at y 4000.
  EXPECT_EQ(init->source, "snapshot");
  EXPECT_EQ(st.bolum_save, "") << "the build consumes the snapshot";
  game::Hero* h = run.hero();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->died, 0);
  EXPECT_EQ(h->position().x, 1000);
  EXPECT_EQ(h->position().y, 3400);
  EXPECT_EQ(run.rt.count("o_19"), 0u) << "the star taken before the catch stays taken";
  EXPECT_EQ(st.staryeniden, 1);
  EXPECT_EQ(run.rt.count("o_12"), 1u);
  EXPECT_EQ(run.rt.count("o_4"), 1u);
  EXPECT_NE(run.first("END"), nullptr);
  EXPECT_EQ(st.level_sure, left) << "the seconds left at the catch";
}

// A compound rock falls into its parts at once; the snapshot keeps the parts that stand,
// each at its place in the ring and turned as it was.
TEST(Stations, AContinueKeepsTheCompoundRocksThatStand) {
  SectorRun run;
  run.build(test::join({object("o_20", 1000, 4000), object("o_17", 1000, 3600),
                        object("o_9", 2000, 2000, 30, "", 2, 4), object("o_21", 100, 100)}));
  run.step(5);
  std::vector<engine::Entity*> parts = run.rt.all("o_kaya_genel");
  ASSERT_EQ(parts.size(), 12u);
  // Index 3 is the fourth part, the one whose kind ends in 4. The step after it lets the frame
  // finish before the catch records the sector.
  parts[3]->destroy();  // one went to dust before the catch
  run.step();
  fly_until_caught(run);
  auto* turned = dynamic_cast<game::SectorObject*>(run.first("o_Kaya10_1"));
  ASSERT_NE(turned, nullptr);
  // The angle is copied now because the entity belongs to the sector that the next build replaces.
  double angle = turned->rotation();

  // Builds straight from the saved text, with no death or coin screen in between. Of the 12 parts
  // one was destroyed, so 11 must return.
  run.build(run.g->state.bolum_save);
  EXPECT_EQ(run.rt.count("o_kaya_genel"), 11u);
  EXPECT_EQ(run.rt.count("o_Kaya10_4"), 0u);
  auto* part = dynamic_cast<game::SectorObject*>(run.first("o_Kaya10_1"));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->x, 2000);
  EXPECT_EQ(part->y, 2000);
  EXPECT_NEAR(part->rotation(), angle, 1e-6);
}

TEST(Stations, ArrowsUsedBeforeTheCatchStayGone) {
  SectorRun run;
  // The arrow lies on the hero's way up and the station 600 units to its right, so the hero
  // reaches the station only by being turned on the way.
  run.build(test::join({object("o_20", 1000, 4000), object("o_11", 1000, 3600),
                        object("o_18", 1600, 3600), object("o_21", 100, 100)}));
  run.step();
  fly_until_caught(run);
  EXPECT_EQ(run.hero()->rotation(), 270);
  std::string snap = run.g->state.bolum_save;
  EXPECT_EQ(snap.find("o_11"), std::string::npos) << snap;
  EXPECT_NE(snap.find("o_18"), std::string::npos) << snap;
}

TEST(Stations, TurboStationThrowsHarderAndShowsItsSparkTurnedForSideways) {
  SectorRun run;
  run.build(test::join({object("o_20", 1000, 4000), object("o_28", 1000, 3500),
                        object("o_26", 2000, 2000), object("o_21", 100, 100)}));
  // Checked before the first step: the sparks already stand after the build, in the order of their
  // stations.
  auto sparks = run.rt.all("o_elektrik_kontak");
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0]->image_angle, 0) << "o_28 faces up";
  EXPECT_EQ(sparks[1]->image_angle, 90) << "o_26 faces right";
  EXPECT_EQ(run.first("o_28")->image_blend, (engine::Colour{255, 0, 0}));
  run.step();
  fly_until_caught(run);
  EXPECT_EQ(run.g->state.son_ses_ne_olsun, 57);
  run.up();
  run.step();
  run.down();
  run.step(3);
  // Three frames at 20 (2.5 units per frame each) against 0.75 at the normal 2.
  EXPECT_GT(-run.hero()->velocity().y, 5);
}

TEST(Stations, SectorFiveRockPunishesALaunchAtTheWrongMoment) {
  int died = 0, survived = 0;
  // Tries 14 waits, 0 to 130 frames, each in a newly built sector so that no run affects the next.
  for (int wait = 0; wait < 140; wait += 10) {
    SectorRun run;
    run.build_sector(5);
    run.step();
    fly_until_caught(run);
    run.up();
    run.step(1 + wait);
    run.down();
    // One frame lets the launch take effect; a caught hero has no thrust, and the loop below would
    // otherwise stop at once.
    run.step();
    for (int i = 0;
         i < 200 && run.hero() && run.hero()->died == 0 && run.hero()->thrust_allowed == 1; ++i)
      run.step();
    run.up();
    // A hero that is gone counts as dead. One that is caught again, or still flying after 200
    // frames, counts as a survivor.
    if (run.hero() && run.hero()->died == 0)
      ++survived;
    else
      ++died;
  }
  // Does not pin which waits are fatal, only that the 14 launches include at least one death and
  // one survival.
  EXPECT_GT(died, 0);
  EXPECT_GT(survived, 0);
}

}  // namespace
