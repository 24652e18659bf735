// A posted achievement shows its name in a toast, one after another, across screen changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame_fixture.h"
#include "game/frame/frame_kinds.h"

namespace {

// Reads the toast's text out of its variable dump. An empty string means that no toast entity
// exists at the moment.
std::string showing(test::FrameGame& fg) {
  engine::Entity* t = fg.first(game::kind::o_achievement_toast);
  if (!t) return "";
  nlohmann::json vars;
  t->dump_vars(vars);
  return vars["showing"];
}

TEST(AchievementToast, NamesEachPostInTurnAndGoes) {
  test::TempDir dir;
  test::FrameGame fg(dir.path(), 0, 0, game::kMenu);
  game::Game& g = *fg.g;
  g.services->sign_in();
  EXPECT_TRUE(g.post_achievement("achievementThreeMeteors"));
  EXPECT_TRUE(g.post_achievement("achievementReversePlease"));
  EXPECT_FALSE(g.post_achievement("achievementThreeMeteors")) << "posted once per save";
  fg.step();
  EXPECT_EQ(showing(fg), "Rock Pile");
  fg.rt->goto_screen(game::kMap);
  // By the end of these 150 frames the first toast must be gone and the second still showing.
  // After 150 more both have had their turn, so a much longer or shorter display time breaks a
  // check.
  fg.step(150);
  EXPECT_EQ(showing(fg), "Rewind") << "the next one, on the next screen";
  fg.step(150);
  EXPECT_EQ(fg.first(game::kind::o_achievement_toast), nullptr);
}

}  // namespace
