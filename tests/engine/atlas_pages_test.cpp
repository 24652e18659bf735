#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/harness.h"
#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"

namespace {

namespace fs = std::filesystem;

// Writes a page of w × h units at `scale` pixels per unit: a 2 × 2 pixel checker of black
// and white, so a sharp page shows detail inside every unit that a 1x page cannot.
void write_page(const fs::path& file, int w, int h, int scale) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, w * scale, h * scale, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
      const Uint8 v = scale == 1 ? 128 : ((x + y) % 2 ? 255 : 0);
      px[0] = px[1] = px[2] = v;
      px[3] = 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

// Two pictures on two pages (two groups), at 1x and, unless `sharp` is false, at 2x.
fs::path make_art(const std::string& name, bool sharp = true) {
  fs::path dir = fs::path(::testing::TempDir()) / ("atlas_pages_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* page : {"a_0", "b_0"}) {
    write_page(dir / (std::string(page) + ".png"), 16, 16, 1);
    if (sharp) write_page(dir / (std::string(page) + "@2x.png"), 16, 16, 2);
  }
  std::string manifest = R"({"atlases": ["a_0.png", "b_0.png"],)";
  if (sharp) manifest += R"("atlases@2x": ["a_0@2x.png", "b_0@2x.png"],)";
  manifest += R"("pictures": {
      "pa": {"w": 8, "h": 8, "group": "a", "frames": [[0, 1, 1]]},
      "pb": {"w": 8, "h": 8, "group": "b", "frames": [[1, 1, 1]]}}})";
  std::ofstream(dir / "manifest.json") << manifest;
  return dir;
}

std::vector<std::string> resident(const engine::SpriteBank& bank) {
  std::vector<std::string> out;
  for (const engine::AtlasPage* p : bank.resident_pages())
    out.push_back(p->file().filename().string());
  return out;
}

Uint32 pixel(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x);
}

// A screenshot of the renderer, loaded back.
SDL_Surface* shot(engine::Renderer& r, const std::string& name) {
  fs::path file = fs::path(::testing::TempDir()) / (name + ".png");
  EXPECT_TRUE(r.save_png(file));
  SDL_Surface* raw = IMG_Load(file.c_str());
  SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(raw);
  return s;
}

// The sharp set is drawn into the same logical rectangle, with its extra pixels kept on an
// output of two pixels per unit; one pixel per unit, or a build without the sharp set,
// draws the plain pages.
TEST(AtlasPages, TheSetFollowsTheOutputScaleAndDrawsIntoTheSameUnits) {
  struct Case {
    const char* name;
    bool sharp_built;
    int asked, scale;
    double pixel_scale;
  } cases[] = {{"sharp", true, 2, 2, 2}, {"plain", true, 1, 1, 1}, {"unbuilt", false, 2, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = engine::Renderer::create_software(40, 30, c.pixel_scale);
    ASSERT_NE(r, nullptr);
    engine::SpriteBank bank;
    ASSERT_EQ(bank.load(r->sdl(), make_art(c.name, c.sharp_built), c.asked), "");
    EXPECT_EQ(bank.scale(), c.scale);
    r->clear(engine::kBlack);
    const engine::Picture* pa = bank.find("pa");
    ASSERT_NE(pa, nullptr);
    r->draw_picture(*pa, 0, 10 + pa->origin_x, 10 + pa->origin_y);
    SDL_Surface* s = shot(*r, std::string("atlas_set_") + c.name);
    ASSERT_NE(s, nullptr);
    const int k = static_cast<int>(c.pixel_scale);
    EXPECT_EQ(s->w, 40 * k);
    EXPECT_EQ(s->h, 30 * k);
    // The picture covers units 10..17 and nothing beyond.
    EXPECT_EQ(pixel(s, 9 * k, 9 * k) & 0xffffff, 0u);
    EXPECT_EQ(pixel(s, 18 * k, 18 * k) & 0xffffff, 0u);
    if (c.scale == 2) {
      EXPECT_NE(pixel(s, 12 * k, 12 * k), pixel(s, 12 * k + 1, 12 * k));
    } else {
      EXPECT_EQ(pixel(s, 12 * k, 12 * k) & 0xffffff, 0x808080u);
      EXPECT_EQ(pixel(s, 12 * k + 1, 12 * k) & 0xffffff, 0x808080u);
    }
    SDL_FreeSurface(s);
  }
}

// At a fractional number of pixels per unit, pictures that meet in units meet on the
// screen too: no row of pixels between two tiles is left undrawn or drawn twice.
TEST(AtlasPages, TilesMeetAtAFractionalPixelScale) {
  auto r = engine::Renderer::create_software(60, 80, 1536.0 / 540);
  ASSERT_NE(r, nullptr);
  engine::SpriteBank bank;
  ASSERT_EQ(bank.load(r->sdl(), make_art("tiles", false)), "");
  const engine::Picture* pa = bank.find("pa");
  ASSERT_NE(pa, nullptr);
  r->clear(engine::kBlack);
  // A column from above the screen (SDL cuts negative edges the other way) to y = 62.
  // Half faded, so that a row drawn twice shows lighter than the rest.
  for (int i = 0; i < 6; ++i)
    r->draw_picture_part(*pa, 0, 0, 0, 8, 8, 5, -16 + 13 * i, 13, 13, engine::kWhite, 0.5);
  SDL_Surface* s = shot(*r, "atlas_tiles");
  ASSERT_NE(s, nullptr);
  const double k = 1536.0 / 540;
  for (int y = 0; y < static_cast<int>(62 * k); ++y) {
    const int green = (pixel(s, static_cast<int>(10 * k), y) >> 8) & 0xff;
    ASSERT_NEAR(green, 64, 2) << "row " << y;
  }
  SDL_FreeSurface(s);
}

// A window moved to a larger output (fullscreen on a large desktop) switches sets: the pages
// in memory go and come back from the other set when next drawn.
TEST(AtlasPages, SwitchingSetsReleasesAndRedrawsFromTheOther) {
  auto r = engine::Renderer::create_software(40, 30, 2);
  ASSERT_NE(r, nullptr);
  engine::SpriteBank bank;
  ASSERT_EQ(bank.load(r->sdl(), make_art("switch"), 1), "");
  const engine::Picture* pa = bank.find("pa");
  ASSERT_NE(pa, nullptr);
  r->draw_picture(*pa, 0, 10, 10);
  ASSERT_EQ(resident(bank), std::vector<std::string>{"a_0.png"});
  bank.set_scale(engine::SpriteBank::scale_for(2.25));
  EXPECT_EQ(bank.scale(), 2);
  EXPECT_TRUE(resident(bank).empty());
  EXPECT_EQ(pa->frames[0].scale(), 2);
  r->draw_picture(*pa, 0, 10, 10);
  EXPECT_EQ(resident(bank), std::vector<std::string>{"a_0@2x.png"});
  EXPECT_EQ(bank.resident_bytes(), 32u * 32u * 4u);
  bank.set_scale(engine::SpriteBank::scale_for(1.2));
  EXPECT_EQ(pa->frames[0].scale(), 1);
}

// A sharp page that cannot be uploaded (here unreadable; on a device, larger than its
// textures may be) gives way to its plain twin, and that frame is drawn from the plain page.
TEST(AtlasPages, ASharpPageThatCannotBeUploadedDrawsItsPlainTwin) {
  const fs::path art = make_art("fallback");
  std::ofstream(art / "a_0@2x.png", std::ios::trunc) << "not a picture";
  auto r = engine::Renderer::create_software(40, 30, 2);
  ASSERT_NE(r, nullptr);
  engine::SpriteBank bank;
  ASSERT_EQ(bank.load(r->sdl(), art, 2), "");
  const engine::Picture* pa = bank.find("pa");
  ASSERT_NE(pa, nullptr);
  r->clear(engine::kBlack);
  r->draw_picture(*pa, 0, 10 + pa->origin_x, 10 + pa->origin_y);
  EXPECT_EQ(resident(bank), std::vector<std::string>{"a_0.png"});
  EXPECT_EQ(pa->frames[0].scale(), 1);
  SDL_Surface* s = shot(*r, "atlas_fallback");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixel(s, 24, 24) & 0xffffff, 0x808080u) << "the plain page's grey, from its own place";
  EXPECT_EQ(pixel(s, 36, 36) & 0xffffff, 0u);
  SDL_FreeSurface(s);
}

// A screen keeps only the pages it draws: the previous screen's pages go once the new one
// has drawn two frames (after the first only those neither screen drew, so what the two
// share, even across a one-frame loading screen between them, is never reloaded), and a
// released page comes back when it is drawn again.
class Shows : public engine::Entity {
 public:
  void on_draw(engine::Renderer& r) override {
    if (const engine::Picture* p = rt().sprites().find(sprite)) r.draw_picture(*p, 0, x, y);
  }
};
class ShowsA : public Shows {
 public:
  ShowsA() { sprite = "pa"; }
};
class ShowsB : public Shows {
 public:
  ShowsB() { sprite = "pb"; }
};

TEST(AtlasPages, AScreenKeepsOnlyThePagesItDraws) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  ASSERT_TRUE(rt.init_video());
  ASSERT_EQ(rt.sprites().load(rt.renderer()->sdl(), make_art("screens")), "");
  rt.kinds().add<ShowsA>("shows_a");
  rt.kinds().add<ShowsB>("shows_b");
  rt.add_screen({1, "first", 540, 960, {{"shows_a", 100, 100}}, nullptr});
  rt.add_screen({2, "second", 540, 960, {{"shows_b", 100, 100}}, nullptr});
  rt.add_screen({3, "both", 540, 960, {{"shows_a", 100, 100}, {"shows_b", 200, 100}}, nullptr});
  rt.add_screen({4, "loading", 540, 960, {}, nullptr});
  using Pages = std::vector<std::string>;

  rt.enter_screen(1);
  EXPECT_TRUE(resident(rt.sprites()).empty()) << "nothing is decoded before it is drawn";
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), Pages{"a_0.png"});
  const std::size_t one_page = rt.sprites().resident_bytes();
  EXPECT_EQ(one_page, 16u * 16u * 4u);

  rt.enter_screen(2);
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), (Pages{"a_0.png", "b_0.png"}));
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), Pages{"b_0.png"});
  EXPECT_EQ(rt.sprites().resident_bytes(), one_page);

  // Both pages, then a screen that draws neither for one frame, then one that draws b
  // again: b stays in memory throughout, a goes.
  rt.enter_screen(3);
  rt.draw();
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), (Pages{"a_0.png", "b_0.png"}));
  rt.enter_screen(4);
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), (Pages{"a_0.png", "b_0.png"}));
  rt.enter_screen(2);
  EXPECT_EQ(resident(rt.sprites()), (Pages{"a_0.png", "b_0.png"}));
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), Pages{"b_0.png"});

  // The next frames of a screen release nothing it has drawn, even pages it no longer
  // draws, and nor does building it again (a retry).
  rt.enter_screen(3);
  rt.draw();
  rt.destroy_all("shows_a");
  rt.draw();
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()).size(), 2u);
  rt.enter_screen(3);
  rt.destroy_all("shows_a");
  rt.draw();
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()).size(), 2u);

  // A page the screen has not drawn for a few seconds goes; drawn again, it comes back.
  for (int i = 0; i < 5 * 60; ++i) rt.draw();
  EXPECT_EQ(resident(rt.sprites()), Pages{"b_0.png"});
  rt.create("shows_a", 100, 100);
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), (Pages{"a_0.png", "b_0.png"}));
}

// A logical size beyond the software surface makes a new SDL renderer; the pages, lines and
// particle shapes of the old one must be let go while it stands and made again after.
TEST(AtlasPages, OutgrowingTheSoftwareSurfaceReloadsWhatIsDrawn) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  ASSERT_TRUE(rt.init_video());
  ASSERT_EQ(rt.sprites().load(rt.renderer()->sdl(), make_art("outgrow")), "");
  rt.kinds().add<ShowsA>("shows_a");
  rt.add_screen({1, "first", 540, 960, {{"shows_a", 100, 100}}, nullptr});
  rt.enter_screen(1);
  rt.draw();
  ASSERT_FALSE(rt.renderer()->keeps_textures_at(2000, 3000));
  rt.set_screen_size(2000, 3000);
  EXPECT_TRUE(resident(rt.sprites()).empty());
  rt.draw();
  EXPECT_EQ(resident(rt.sprites()), std::vector<std::string>{"a_0.png"});
}

TEST(AtlasPages, DisplayPixelsNeedADisplay) {
  struct Case {
    std::vector<const char*> args;
    int code;
  } cases[] = {
      {{"starlane", "--headless", "--frames", "1", "--display-pixels"}, 2},
      {{"starlane", "--headless", "--frames", "1", "--display", "1080x2340", "--display-pixels"},
       -1},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    engine::Options o;
    EXPECT_EQ(engine::parse_options(static_cast<int>(argv.size()), argv.data(), o), c.code);
    if (c.code == -1) {
      EXPECT_TRUE(o.display_pixels);
    }
  }
}

}  // namespace
