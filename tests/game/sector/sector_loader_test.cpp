// The sector loader: record sources, world size, fallbacks, backdrop and planet tables.
#include <gtest/gtest.h>

#include "engine/backdrop.h"
#include "game/sector/game_init.h"
#include "game/sector/hero_skins.h"
#include "sector_fixture.h"

namespace {

using test::object;
using test::SectorRun;

TEST(SectorLoader, BuildsTheRecordSizesTheWorldAndTakesTheClockFromIt) {
  SectorRun run;
  // A known starting value, so that the 0 expected below shows the build left it alone.
  run.g->state.toplam_level_sure = 0;
  run.build(test::join({object("o_20", 300, 900, 45), object("o_4", 1400, 600, 45, "24"),
                        object("o_no_such_kind", 5000, 8000, 45), object("o_21", 300, 64, 45)}));
  EXPECT_NE(run.hero(), nullptr);
  EXPECT_EQ(run.rt.count("o_4"), 1u);
  EXPECT_EQ(run.rt.count("END"), 1u);
  // Unknown kinds are skipped but still size the sector.
  EXPECT_EQ(run.rt.world.right, 5000 + 540);
  // The world reaches 540 right of the largest x and 960 below the largest y. Both come from the
  // unknown kind at 5000, 8000, though no entity is built for it.
  EXPECT_EQ(run.rt.world.bottom, 8000 + 960);
  EXPECT_EQ(run.g->state.level_sure, 45);
  EXPECT_EQ(run.g->state.toplam_level_sure, 0) << "a rebuild from a snapshot keeps the limit";
  EXPECT_EQ(run.g->state.bolum_save, "");
  // The view starts on the hero.
  EXPECT_DOUBLE_EQ(run.rt.view.x + 270, 300);
  // The hero sits 270, 480 into the view, so a hero at 300, 900 puts the view's corner at 30, 420.
  EXPECT_DOUBLE_EQ(run.rt.view.y + 480, 900);
}

TEST(SectorLoader, MissingMarkersAndTimeFallBack) {
  SectorRun run;
  // Neither an o_20 nor an o_21 is given, and the time is 0, so hero, exit and clock all take
  // their fallbacks.
  run.build(test::join({object("o_4", 200, 200, 0, "24")}));
  game::Hero* h = run.hero();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->position().x, 9000);
  EXPECT_EQ(h->position().y, 9000);
  engine::Entity* exit = run.first("END");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->y, 8750);
  // The hero's fallback place counts towards the size as well: 9000 + 540, though the one rock is
  // at 200.
  EXPECT_EQ(run.rt.world.right, 9000 + 540);
  EXPECT_EQ(run.g->state.level_sure, 120);
}

TEST(SectorLoader, ContinuePointMovesTheHeroAndStarsTakenAreCapped) {
  struct Case {
    double taken, left, expect;
  } cases[] = {{2, 3, 0}, {1, 2, 1}, {3, 0, 3}, {0, 3, 0}};
  for (const Case& c : cases) {
    SectorRun run;
    std::vector<std::string> recs = {object("o_20", 300, 900), object("o_21", 300, 64)};
    for (int i = 0; i < c.left; ++i) recs.push_back(object("o_19", 600 + 100 * i, 500, 30, "24"));
    run.g->state.staryeniden = c.taken;
    // A continue point wins over the o_20 at 300, 900.
    run.g->state.son_ss_x = 700;
    run.g->state.son_ss_y = 1500;
    run.build(test::join(recs));
    EXPECT_EQ(run.g->state.staryeniden, c.expect) << c.taken << " taken, " << c.left << " left";
    EXPECT_EQ(run.hero()->position().x, 700);
    EXPECT_EQ(run.hero()->position().y, 1500);
  }
}

TEST(SectorLoader, FreshBuildFromTheLevelTable) {
  SectorRun run;
  run.build_sector(3);
  auto* init = run.first<game::GameInit>("o_game_init");
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init->source, "table");
  // A fresh build sets the limit from the level's time, unlike a rebuild from a snapshot, which
  // keeps the old one.
  EXPECT_EQ(run.g->state.toplam_level_sure, 30);
  EXPECT_EQ(run.rt.count("o_19"), 3u);
  EXPECT_EQ(run.rt.backdrop().layer(0).picture, "s_backdrop_07");
  EXPECT_EQ(run.rt.backdrop().layer(1).picture, "s_backdrop_03");
  EXPECT_EQ(run.rt.backdrop().layer(2).picture, "s_backdrop_02");
}

TEST(SectorLoader, BackdropAndPlanetTables) {
  struct Backdrop {
    double sector, bonus;
    int image;
  } backdrops[] = {{1, 0, 7},   {3, 0, 7},     {4, 0, 8},     {9, 0, 8},     {14, 0, 10},
                   {15, 0, 9},  {21, 0, 10},   {41, 0, 6},    {34, 0, 11},   {36, 0, 11},
                   {35, 0, 12}, {43, 0, 13},   {57, 0, 13},   {45, 0, 14},   {53, 0, 15},
                   {51, 0, 16}, {50, 0, 19},   {58, 0, 17},   {65, 0, 18},   {70, 0, 8},
                   {0, 0, 8},   {12, 254, 22}, {12, 258, 23}, {12, 261, 27}, {12, 262, 27}};
  // A bonus number overrides the sector: sector 12 with bonus 254 gives 22. With a bonus of 0 the
  // sector alone decides, and both 0 and 70 give 8.
  for (const Backdrop& b : backdrops)
    EXPECT_EQ(game::backdrop_image(b.sector, b.bonus), b.image) << b.sector << " " << b.bonus;

  struct Planet {
    double sector;
    bool shown;
    int picture;
    // A scale of 0 does not mean hidden: sectors 18 and 39 still report a planet, so shown has to
    // be checked separately.
    double scale;
  } planets[] = {{1, false, 0, 0},       {2, true, 1, 2.0 / 9},  {11, true, 2, 0.1},
                 {12, true, 3, 1.0 / 9}, {15, false, 0, 0},      {18, true, 3, 0},
                 {39, true, 4, 0},       {26, true, 4, 1.0 / 9}, {40, false, 0, 0}};
  for (const Planet& p : planets) {
    int pic = 0;
    double s = 0;
    EXPECT_EQ(game::distant_planet(p.sector, pic, s), p.shown) << p.sector;
    // Picture and scale are compared just for sectors that show a planet.
    if (!p.shown) continue;
    EXPECT_EQ(pic, p.picture) << p.sector;
    // Fractions such as 1/9 have no exact binary form, hence the small tolerance.
    EXPECT_NEAR(s, p.scale, 1e-12) << p.sector;
  }
}

TEST(HeroSkins, RolesOfTheSkinTable) {
  struct Case {
    double skin;
    // Some roles share a picture or borrow another skin's: skin 8 uses sp_Hero2_die for nose, fast
    // and tail, but has its own for the left side.
    std::string coast, caught, nose, fast, left, tail;
  } cases[] = {
      {0, "sp_Hero_atessiz_gidis", "sp_Hero_rot", "sp_Hero_die_ust", "sp_Hero_die_ust_fast",
       "sp_Hero_die_sol", "sp_Hero_die_sol"},
      {1, "sp_Hero1_atessiz_gidis", "sp_Hero1_dururken", "sp_Hero1_die_ust", "sp_Hero1_die_ust",
       "sp_Hero1_die_sol", "sp_Hero1_die_sol"},
      {2, "sp_Hero2_atessiz_gidis", "sp_Hero2_dururken", "sp_Hero2_die", "sp_Hero2_die",
       "sp_Hero2_die", "sp_Hero2_die"},
      {5, "sp_Hero5_atessiz_gidis", "sp_Hero5_dururken", "sp_Hero5_die_ust",
       "sp_Hero5_die_ust_fast", "sp_Hero5_die_sol", "sp_Hero5_die_ust"},
      {8, "sp_Hero8_dururken", "sp_Hero8_dururken", "sp_Hero2_die", "sp_Hero2_die",
       "sp_Hero8_die_sol", "sp_Hero2_die"},
      {13, "sp_Hero13_atessiz_gidis", "sp_Hero13_dururken", "sp_Hero13_die2", "sp_Hero13_die2",
       "sp_Hero13_die2", "sp_Hero13_die2"},
      {14, "sp_Hero14_atessiz_gidis", "sp_Hero14_dururken", "sp_Hero2_die", "sp_Hero2_die",
       "sp_Hero2_die", "sp_Hero2_die"},
  };
  for (const Case& c : cases) {
    game::GameState st;
    game::pick_hero_pictures(st, c.skin);
    EXPECT_EQ(st.hero_select_go2, c.coast) << c.skin;
    EXPECT_EQ(st.hero_select_rot, c.caught) << c.skin;
    EXPECT_EQ(st.hero_select_die_ust, c.nose) << c.skin;
    EXPECT_EQ(st.hero_select_die_ust_fast, c.fast) << c.skin;
    EXPECT_EQ(st.hero_select_die_sol, c.left) << c.skin;
    // The right side is expected to use the same picture as the left, so the table has no column
    // for it.
    EXPECT_EQ(st.hero_select_die_sag, c.left) << c.skin;
    EXPECT_EQ(st.hero_select_die_alt, c.tail) << c.skin;
  }
  // An id that names no skin keeps the previous selection.
  game::GameState st;
  // Skin 3 is picked first so there is a selection to keep. 15 is past the last skin, -1 is below
  // the first and 2.5 lies between two; each must leave skin 3 in place.
  game::pick_hero_pictures(st, 3);
  for (double bad : {15.0, -1.0, 2.5}) {
    game::pick_hero_pictures(st, bad);
    EXPECT_EQ(st.hero_select_idle, "sp_Hero3_dururken") << bad;
  }
}

TEST(HeroSkins, RoundedPickMakesTheEndsHalfAsLikely) {
  engine::Random rng(3);
  int counts[3] = {};
  // The pick indexes counts directly, so it must stay within 0 to 2.
  for (int i = 0; i < 40000; ++i) ++counts[game::rounded_pick(rng, 3)];
  // Rounding an even draw from 0 to 2 gives 0 and 2 half a unit each and 1 a whole unit, hence
  // 1/4, 1/2, 1/4. Over 40000 draws the standard deviation of a share is at most 0.0025, so 0.01
  // leaves ample room.
  EXPECT_NEAR(counts[0] / 40000.0, 0.25, 0.01);
  EXPECT_NEAR(counts[1] / 40000.0, 0.5, 0.01);
  EXPECT_NEAR(counts[2] / 40000.0, 0.25, 0.01);
}

}  // namespace
