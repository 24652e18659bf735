// Stars and coins: collection and the profile, the magnet, knocked-loose pickups, the
// star-taken effect.
#include <gtest/gtest.h>

#include <cmath>

#include "game/sector/objects/pickups.h"
#include "objects_fixture.h"

namespace {

using test::ObjectsRun;

// Scans every entity of the kind and keeps the closest; on a tie the earlier one stays. The result
// is null when the kind is absent or the closest entity is not a Pickup.
game::Pickup* nearest(ObjectsRun& s, const char* kind, double x, double y) {
  game::Pickup* best = nullptr;
  double bd = 1e18;
  for (engine::Entity* e : s.rt.all(kind)) {
    double d = std::hypot(e->x - x, e->y - y);
    if (d < bd) bd = d, best = dynamic_cast<game::Pickup*>(e);
  }
  return best;
}

TEST(Pickups, CollectingUpdatesProfileAndCountersOnce) {
  ObjectsRun s;
  s.build_fixture("pickups");
  s.step(2);
  double stars = s.g->profile.Get_Stars(), coins = s.g->profile.Get_Coin();
  // Up through the star at 1216 and the coin at 1024.
  s.place_hero(320, 1300, 0, 0, -8);
  // Long enough to pass both pickups: at 8 units a frame, keeping 0.99 of it each frame, the hero
  // covers about 316 units, from y 1300 to about 984.
  s.step(50);
  EXPECT_EQ(s.g->profile.Get_Stars(), stars + 1);
  EXPECT_EQ(s.g->state.staryeniden, 1);
  EXPECT_EQ(s.g->profile.Get_Coin(), coins + 1);
  EXPECT_EQ(s.g->state.oyunicicoin, 1);
  EXPECT_EQ(s.rt.count("o_19"), 2u) << "the star at 1216 is gone";
  EXPECT_EQ(s.rt.count("o_30"), 1u);
  int star_sounds = 0, coin_sounds = 0;
  for (const auto& e : s.g->sound.log()) {
    // Three ids count as one kind of sound, so the test holds whichever of them is played; each
    // match adds 1 to the sum.
    star_sounds += e.id >= 40 && e.id <= 42;
    coin_sounds += e.id >= 69 && e.id <= 71;
  }
  EXPECT_EQ(star_sounds, 1);
  EXPECT_EQ(coin_sounds, 1);
}

TEST(Pickups, StarTakenEffectPlaysThroughAndGoesBeforeItsLastFrame) {
  ObjectsRun s;
  s.build_fixture("pickups");
  s.step(2);
  s.place_hero(320, 1260, 0, 0, -8);
  engine::Entity* effect = nullptr;
  for (int f = 0; f < 20 && !effect; ++f) {
    s.step();
    effect = s.rt.first("o_yildiz_alindi");
  }
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(effect->x, 320, 1);
  EXPECT_NEAR(effect->y, 1216, 1);
  EXPECT_NE(s.rt.first("o_yildiz_part"), nullptr) << "with its sparkle";
  int frames = effect->frame_count();
  int lived = 0, shown_max = 0;
  // The lookup guards the pointer: effect is read only while the sector still holds such an
  // entity.
  while (s.rt.first("o_yildiz_alindi") && lived < 200) {
    shown_max = std::max(shown_max, static_cast<int>(effect->image_index));
    s.step();
    ++lived;
  }
  // Each picture step takes 3 game frames, so 10 pictures would give 3 × 9 = 27 frames, give or
  // take 2.
  EXPECT_NEAR(lived, 3 * (frames - 1), 2);
  EXPECT_EQ(shown_max, frames - 2) << "the last frame is never shown";
  EXPECT_EQ(s.rt.count("o_yildiz_part"), 0u) << "the sparkle lasts a quarter of a second";
}

// A star 45 units from the hero's edge: the magnet pulls it in and the hero takes it; without
// the magnet it keeps to its path.
TEST(Pickups, MagnetPullsWithTheBoostOnly) {
  for (bool magnet : {true, false}) {
    ObjectsRun s;
    s.g->state.sec_miknatis = magnet ? 1 : 0;
    s.build_fixture("pickups");
    s.step(2);
    game::Pickup* star = nearest(s, "o_19", 640, 1600);
    engine::Rect hb = s.hero()->bounds();
    double half = (hb.right - hb.left) / 2;
    // The hero's half width is subtracted as well, so the gap runs from its right edge, not its
    // centre: with a half width of 20 it would stand at x 575 with its edge at 595.
    s.place_hero(640 - 45 - half, 1600);  // its edge 45 units from the star's centre
    double stars = s.g->profile.Get_Stars();
    s.step(30);
    if (magnet) {
      EXPECT_EQ(s.g->profile.Get_Stars(), stars + 1);
    } else {
      // The star pointer is read only on this branch, because a collected star leaves the sector.
      EXPECT_EQ(s.g->profile.Get_Stars(), stars);
      EXPECT_EQ(star->magnet, 0);
      EXPECT_EQ(star->x, 640);
    }
  }
}

TEST(Pickups, MagnetCaughtCoinClosesInWhilePaused) {
  ObjectsRun s;
  s.g->state.sec_miknatis = 1;
  s.build_fixture("pickups");
  s.step(2);
  game::Pickup* coin = nearest(s, "o_30", 640, 1344);
  s.place_hero(640, 1344 + 80);
  s.step();
  ASSERT_EQ(coin->magnet, 1);
  s.g->state.hudmenu = 1;
  // Measured to the point where the hero was put at rest, after the frame that caught the coin, so
  // only the paused frame lies between the two gaps.
  double gap = std::hypot(coin->x - 640, coin->y - 1424);
  s.step();
  double gap2 = std::hypot(coin->x - 640, coin->y - 1424);
  // A caught coin covers a quarter of the remaining gap each frame: a gap of 72 should shrink to
  // 54.
  EXPECT_NEAR(gap2, gap * 0.75, 2);
}

// A star the hero cannot take is knocked loose: it leaves its path with its last motion.
TEST(Pickups, StarsAreKnockedLooseWhenTheyCannotBeTaken) {
  struct Case {
    const char* why;
    bool bonus, dead;
  };
  for (Case c : {Case{"bonus sector", true, false}, Case{"dying hero", false, true}}) {
    ObjectsRun s;
    s.g->state.bonus_level = c.bonus ? 254 : 0;
    s.build_fixture("pickups");
    s.step(2);
    game::Pickup* star = nearest(s, "o_19", 576, 832);  // on path 3
    // Lets the star get moving along its path first, since the drift checked at the end comes from
    // the motion it had when knocked loose.
    s.step(10);
    double stars = s.g->profile.Get_Stars();
    // Only the flag is set; the hero entity stays in the sector and can still touch the star.
    if (c.dead) s.hero()->died = 1;
    s.place_hero(star->x, star->y + 30, 0, 0, -1);
    s.step(3);
    EXPECT_EQ(s.g->profile.Get_Stars(), stars) << c.why;
    EXPECT_EQ(star->serbest, 1) << c.why;
    // Sampled once the star is already loose, so the distance covers its free drift and not its
    // earlier path.
    double x0 = star->x, y0 = star->y;
    s.step(10);
    EXPECT_GT(std::hypot(star->x - x0, star->y - y0), 1) << c.why << ": drifts away";
  }
}

TEST(Pickups, CoinsCountInBonusSectors) {
  ObjectsRun s;
  // The same bonus setting under which a star is knocked loose instead of taken; a coin must still
  // reach the profile.
  s.g->state.bonus_level = 254;
  s.build_fixture("pickups");
  s.step(2);
  double coins = s.g->profile.Get_Coin();
  s.place_hero(320, 1080, 0, 0, -6);
  s.step(20);
  EXPECT_EQ(s.g->profile.Get_Coin(), coins + 1);
}

}  // namespace
