// The sector's large backdrop picture covers the whole view in every frame: while the hero
// flies, after it is gone at the exit, after it leaves the world, and on tall screens.
#include <gtest/gtest.h>

#include "engine/backdrop.h"
#include "engine/sprites.h"
#include "hud_fixture.h"

namespace {

using test::HudRun;
using test::object;

// Where layer 0 is drawn, in world units.
engine::Rect layer0(engine::Runtime& rt) {
  const engine::BackdropLayer& l = rt.backdrop().layer(0);
  const engine::Picture* p = rt.sprites().find(l.picture);
  if (!p) return {};
  double x = l.on_view ? rt.view.x + l.x : l.x, y = l.on_view ? rt.view.y + l.y : l.y;
  return {x, y, x + p->w * l.xscale, y + p->h * l.yscale};
}

TEST(SectorBackdrop, CoversTheViewInEveryFrame) {
  struct Case {
    const char* name;
    int display_w, display_h;
    std::vector<std::string> record;
    int frames;
  } cases[] = {
      {"through the exit and the cleared screen",
       0,
       0,
       {object("o_20", 600, 3000), object("o_19", 600, 2900, 30, "24"), object("o_21", 600, 2300)},
       600},
      {"out of the world to the right",
       0,
       0,
       {object("o_20", 3000, 3000), object("o_15", 3000, 2900), object("o_19", 100, 100, 30, "24"),
        object("o_21", 100, 100)},
       600},
      {"on a tall phone",
       1080,
       2340,
       {object("o_20", 600, 6000), object("o_19", 100, 100, 30, "24"), object("o_21", 100, 100)},
       300},
  };
  for (const Case& c : cases) {
    HudRun run;
    run.g->config.display_w = c.display_w;
    run.g->config.display_h = c.display_h;
    run.build(test::join(c.record));
    run.down();
    int uncovered = 0;
    for (int i = 0; i < c.frames; ++i) {
      if (i == 60) run.up();  // after the catch, a new touch flies on
      if (i == 70) run.down();
      run.step();
      engine::Rect b = layer0(run.rt);
      const engine::View& v = run.rt.view;
      bool covers = b.left <= v.x + 0.5 && b.top <= v.y + 0.5 && b.right >= v.x + v.w - 0.5 &&
                    b.bottom >= v.y + v.h - 0.5;
      if (!covers && uncovered++ == 0)
        ADD_FAILURE() << c.name << ": frame " << i << " view " << v.x << "," << v.y << " " << v.w
                      << "x" << v.h << ", picture " << b.left << "," << b.top << " to " << b.right
                      << "," << b.bottom;
    }
    EXPECT_EQ(uncovered, 0) << c.name;
    if (c.display_h) {
      EXPECT_GT(run.rt.view.h, 1100) << "the tall screen's view";
    }
  }
}

}  // namespace
