// The sector's large backdrop picture covers the whole view in every frame: while the hero
// flies, after it is gone at the exit, after it leaves the world, and on tall screens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/backdrop.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "game/sector/game_init.h"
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

// The largest brightness step between two neighbouring rows of the backdrop as drawn now
// (every entity hidden), as the median over the columns: a seam where a picture stops moves
// every column, a star or a streak only a few.
struct RowStep {
  double size = 0;
  int row = 0;
};

RowStep widest_row_step(HudRun& run) {
  for (engine::Entity* e : run.rt.entities()) e->visible = false;
  run.rt.draw();
  SDL_Renderer* r = run.rt.renderer()->sdl();
  int w = run.rt.renderer()->width(), h = run.rt.renderer()->height();
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  auto luma = [&](int x, int y) {
    std::uint32_t p =
        px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    return 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255);
  };
  RowStep worst;
  std::vector<double> d(static_cast<std::size_t>(w));
  for (int y = 1; y < h; ++y) {
    for (int x = 0; x < w; ++x) d[static_cast<std::size_t>(x)] = luma(x, y) - luma(x, y - 1);
    std::sort(d.begin(), d.end());
    double step = std::abs(d[static_cast<std::size_t>(w / 2)]);
    if (step > worst.size) worst = {step, y};
  }
  return worst;
}

// The cleared screen shows the sector's sky behind its panel from the top of the screen to
// the bottom, on short and tall displays alike: no row where the picture stops.
TEST(SectorBackdrop, TheClearedScreenHasNoSeamAcrossTheWidth) {
  struct Display {
    int w, h;
  } displays[] = {{0, 0}, {1080, 2340}, {1536, 2048}};
  for (const Display& d : displays) {
    HudRun run;
    run.g->config.display_w = d.w;
    run.g->config.display_h = d.h;
    run.build(test::straight_to_exit());
    run.down();
    ASSERT_TRUE(run.step_until("o_level_cleared", 900)) << d.w << "x" << d.h;
    run.up();
    run.step(30);
    RowStep s = widest_row_step(run);
    // A sky that stops 178 rows down steps by about 10 here; a whole sky by well under 1.
    EXPECT_LT(s.size, 4) << d.w << "x" << d.h << ": row " << s.row;
  }
}

// Every sky a sector or a bonus sector shows stays dark and calm behind play: the rock face,
// the darkest fill of the objects, keeps its contrast against the brightest twentieth of the
// sky (a contrast ratio of relative luminances, as for text on a background).
TEST(SectorBackdrop, EverySkyStaysDarkBehindPlay) {
  HudRun run;
  std::set<int> images;
  for (int n = 1; n <= 90; ++n) images.insert(game::backdrop_image(n, 0));
  for (int b = 254; b <= 264; ++b) images.insert(game::backdrop_image(12, b));
  auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  auto luminance = [&](double r, double g, double b) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const double rock = luminance(0x8a, 0x7a, 0x9e);
  engine::Renderer& r = *run.rt.renderer();
  SDL_Renderer* sdl = r.sdl();
  for (int image : images) {
    const engine::Picture* sky = run.rt.sprites().find(game::backdrop_picture(image));
    ASSERT_NE(sky, nullptr) << image;
    r.set_offset(0, 0);
    r.clear(engine::kBlack);
    r.draw_picture(*sky, 0, sky->origin_x, sky->origin_y);
    int w = std::min(sky->w, r.width()), h = std::min(sky->h, r.height());
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Rect area{0, 0, w, h};
    SDL_RenderReadPixels(sdl, &area, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    std::vector<double> lum;
    lum.reserve(px.size());
    for (std::uint32_t p : px) lum.push_back(luminance((p >> 16) & 255, (p >> 8) & 255, p & 255));
    auto at = lum.begin() + static_cast<std::ptrdiff_t>(lum.size() * 95 / 100);
    std::nth_element(lum.begin(), at, lum.end());
    double contrast = (rock + 0.05) / (*at + 0.05);
    EXPECT_GE(contrast, 1.7) << game::backdrop_picture(image);
  }
}

}  // namespace
