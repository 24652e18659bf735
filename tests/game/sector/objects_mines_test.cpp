// Mines: the fuse lit by the hero, the accelerating blink, blasts and chains, what a blast
// destroys, and the blast counter with its achievement ladder.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/sprites.h"
#include "game/sector/objects/mine.h"
#include "game/store/save_file.h"
#include "objects_fixture.h"

namespace {

using test::ObjectsRun;

// The row of five mines of the fixture, from the bottom one up (64 units apart).
std::vector<game::Mine*> row(ObjectsRun& s) {
  std::vector<game::Mine*> out(5, nullptr);
  for (engine::Entity* e : s.rt.all("o_121"))
    if (e->x == 320)
      out[static_cast<std::size_t>(std::lround((1216 - e->y) / 64))] = dynamic_cast<game::Mine*>(e);
  return out;
}

TEST(Mines, HeroTouchLightsAOneSecondFuseAndTheBlinkSpeedsUp) {
  ObjectsRun s;
  s.build_fixture("mines");
  s.step(2);
  game::Mine* m = row(s)[0];
  EXPECT_EQ(m->image_speed, 0);
  EXPECT_FALSE(m->lit());
  s.place_hero(m->x, m->y + 70, 0, 0, -12);  // flies through and on
  int lit_at = -1;
  for (int f = 0; f < 20 && lit_at < 0; ++f) {
    s.step();
    if (m->lit()) lit_at = f;
  }
  ASSERT_GE(lit_at, 0);
  bool armed_sound = false;
  for (const auto& e : s.g->sound.log()) armed_sound = armed_sound || e.id == 48;
  EXPECT_TRUE(armed_sound);
  EXPECT_EQ(m->alarm[0], game::Mine::kHeroFuse - 0) << "a full second to go";
  s.step(30);
  EXPECT_GT(m->image_speed, 0.01 * std::pow(1.1, 25)) << "blinking faster and faster";
  EXPECT_EQ(s.rt.count("o_mayin_patlama"), 0u);
  s.step(30);
  EXPECT_EQ(s.rt.count("o_mayin_patlama"), 1u) << "blown one second after the touch";
}

// A chain of five: each blast reaches the next mine (64 units on) but not the one after,
// so they go off one by one, a quarter of a second apart, and each blast is counted.
TEST(Mines, ARowGoesOffInOrder) {
  ObjectsRun s;
  s.build_fixture("mines");
  s.step(2);
  s.place_hero(100, 1600);
  auto mines = row(s);
  std::vector<int> ids;
  for (game::Mine* m : mines) ids.push_back(m->id());
  mines[0]->set_off(1);
  std::map<int, int> gone_at;
  for (int f = 0; f < 200; ++f) {
    s.step();
    for (std::size_t k = 0; k < ids.size(); ++k) {
      bool alive = false;
      for (engine::Entity* e : s.rt.all("o_121")) alive = alive || e->id() == ids[k];
      if (!alive && !gone_at.count(static_cast<int>(k))) gone_at[static_cast<int>(k)] = f;
    }
  }
  ASSERT_EQ(gone_at.size(), 5u);
  for (int k = 1; k < 5; ++k) {
    int gap = gone_at[k] - gone_at[k - 1];
    EXPECT_GE(gap, game::Mine::kBlastFuse) << k;
    EXPECT_LE(gap, game::Mine::kBlastFuse + 2) << k;
  }
  EXPECT_EQ(s.g->save.counter("mayexp"), 5);
  EXPECT_EQ(s.rt.count("o_121"), 1u) << "the far mine stays";
}

TEST(Mines, BlastTurnsRocksToDustButLeavesSlime) {
  ObjectsRun s;
  s.build_fixture("mines");
  s.step(2);
  s.place_hero(100, 1600);
  row(s)[0]->set_off(1);
  EXPECT_EQ(s.rt.count("o_4"), 1u);
  s.step(150);
  EXPECT_EQ(s.rt.count("o_4"), 0u) << "the rock by the top mine is dust";
  EXPECT_EQ(s.rt.count("o_120"), 1u) << "slime is not hurt";
}

TEST(Mines, BlastKillsTheHeroInsideItAFrameLater) {
  ObjectsRun s;
  s.build_fixture("mines");
  s.step(2);
  game::Mine* m = row(s)[0];
  s.place_hero(m->x + 40, m->y + 30);
  m->set_off(1);
  s.step(2);
  ASSERT_EQ(s.rt.count("o_mayin_patlama"), 1u);
  int frames = 0;
  while (s.hero() && frames < 10) {
    s.step();
    ++frames;
  }
  EXPECT_EQ(s.hero(), nullptr);
  EXPECT_LE(frames, 3);
  EXPECT_NE(s.rt.first("o_Shake"), nullptr);
  EXPECT_NE(s.rt.first("o_god_kul"), nullptr);
}

// One-shot animations go on reaching their last frame: a blast lives 2 × (frames − 1) game
// frames at 0.5 per frame, the dust it leaves 5 × (frames − 1) at 12 per second.
TEST(Mines, BlastAndDustLiveForTheirAnimationToItsLastFrame) {
  struct Case {
    const char* kind;
    int frames_per_frame;
  } cases[] = {{"o_mayin_patlama", 2}, {"o_god_kul", 5}};
  for (const Case& c : cases) {
    ObjectsRun s;
    s.build_fixture("mines");
    s.step(2);
    s.place_hero(100, 1600);
    const engine::Picture* p = s.rt.sprites().find(c.kind);
    ASSERT_NE(p, nullptr) << c.kind;
    // Made far from everything just before a frame, as a reaction early in that frame would.
    s.rt.create(c.kind, 3000, 300);
    int frames = 0;
    while (s.rt.count(c.kind) > 0 && frames < 400) {
      s.step();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames_per_frame * (static_cast<int>(p->frames.size()) - 1)) << c.kind;
  }
}

TEST(Mines, TheFiftiethBlastEverPostsTheAchievement) {
  ObjectsRun s;
  {
    game::SaveFile save(s.dir.path(), 1);
    for (int i = 0; i < 47; ++i) save.increment_counter("mayexp");
  }
  s.g->services->sign_in();
  s.build_fixture("mines");
  s.step(2);
  s.place_hero(100, 1600);
  row(s)[0]->set_off(1);
  s.step(200);
  EXPECT_EQ(s.g->save.counter("mayexp"), 52);
  ASSERT_EQ(s.g->posted().size(), 1u) << "once, at exactly 50";
  EXPECT_NE(s.g->posted()[0].id.find("50"), std::string::npos);
}

}  // namespace
