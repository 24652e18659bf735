// How the dialogs draw their texts: inside their box.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/dialogs.h"
#include "engine/render.h"
#include "engine/text.h"

namespace {

namespace fs = std::filesystem;

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The rows of a drawn frame holding bright (text) pixels.
std::vector<int> bright_rows(engine::Renderer& r, const std::string& name) {
  const fs::path file = fs::path(::testing::TempDir()) / (name + ".png");
  EXPECT_TRUE(r.save_png(file));
  SDL_Surface* raw = IMG_Load(file.c_str());
  SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(raw);
  std::vector<int> rows;
  if (!s) return rows;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p =
          *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x);
      if ((p & 0xff) > 200 && ((p >> 8) & 0xff) > 200 && ((p >> 16) & 0xff) > 200) {
        rows.push_back(y);
        break;
      }
    }
  }
  SDL_FreeSurface(s);
  return rows;
}

TEST(DialogsDraw, ATallMessageShrinksIntoTheSpaceAboveItsButton) {
  auto r = engine::Renderer::create_software(540, 960);
  ASSERT_NE(r, nullptr);
  engine::FontBank fonts;
  fonts.set_renderer(r->sdl());
  ASSERT_EQ(fonts.add("small", kFont, 16), "");
  engine::Dialogs dialogs;
  // Nine lines: more than the space above the button holds at full size.
  dialogs.message("one#two#three#four#five#six#seven#eight#/a/long/path/to/the/file");
  dialogs.set_ok_label([] { return std::string("Aceptar"); });
  r->clear(engine::kBlack);
  dialogs.draw(*r, fonts, "small", 540, 960);
  const std::vector<int> rows = bright_rows(*r, "dialog_tall");
  ASSERT_FALSE(rows.empty());
  // The box runs from 350 to 590; the button from 526 to 574.
  EXPECT_GT(rows.front(), 350);
  for (int y : rows) EXPECT_TRUE(y < 526 || (y > 526 && y < 574)) << y;
}

}  // namespace
