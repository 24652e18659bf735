// Each family in play, drawn: writes <build>/screenshots/objects/<family>.png for review.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "game/sector/objects/sector_object.h"
#include "objects_fixture.h"

namespace {

// Looks are left to a person: the test itself only proves that each saved picture can be read back
// and is as wide as the screen.
TEST(ObjectScreens, EachFamilyIsDrawnInPlay) {
  struct Case {
    const char* fixture;
    double hx, hy;  // the hero is parked here, the camera on it
    int frames;
  };
  for (Case c : {Case{"hazards", 320, 900, 140}, Case{"slime", 448, 1000, 30},
                 Case{"rocks", 576, 1100, 30}, Case{"compound", 576, 900, 30},
                 Case{"mines", 420, 1100, 0}, Case{"pickups", 448, 1300, 30}}) {
    test::ObjectsRun s;
    s.build_fixture(c.fixture);
    s.step(2);
    s.place_hero(c.hx, c.hy);
    // Sets off just the bottom mine of the row by letting its alarm run out on the next frame.
    if (std::string(c.fixture) == "mines")
      for (engine::Entity* e : s.rt.all("o_121"))
        if (e->y == 1216 && e->x == 320) dynamic_cast<game::SectorObject*>(e)->alarm[0] = 1;
    // A count of 0 marks the mines case and becomes 34 frames, time for the first blast to reach
    // the next mine and set that off too.
    s.step(c.frames > 0 ? c.frames : 34);
    std::filesystem::path file = s.screenshot(c.fixture);
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << file;
    EXPECT_EQ(shot->w, s.rt.screen_width());
    SDL_FreeSurface(shot);
  }
}

}  // namespace
