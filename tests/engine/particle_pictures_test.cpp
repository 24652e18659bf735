// Particle shapes are drawn with the sprite bank's particle pictures when it has them, and
// with the shapes made in code when it does not.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/particles.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"

namespace {

// Brightness at (x, y) after drawing one white smoke particle of size 1 at (100, 100) on
// black, with or without a square picture named for the smoke shape in the bank.
int drawn_at(bool with_picture, int x, int y) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  EXPECT_TRUE(rt.init_video());
  SDL_Renderer* sdl = rt.renderer()->sdl();
  if (with_picture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, s);
    SDL_FreeSurface(s);
    rt.sprites().add(engine::Particles::picture_name(engine::ParticleShape::Smoke), tex, 8, 8, 1, 4,
                     4);
  }
  engine::ParticleStyle style;
  style.shape = engine::ParticleShape::Smoke;
  engine::Random rng(1);
  rt.particles().create_system(0).burst(style, 100, 100, 1, rng);
  engine::Renderer& r = *rt.renderer();
  r.set_offset(0, 0);
  r.clear(engine::kBlack);
  rt.particles().draw_range(r, -1, 1);
  std::uint32_t px = 0;
  SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  return static_cast<int>((px >> 8) & 0xFF);
}

TEST(ParticlePictures, TheBanksPictureDrawsTheShape) {
  // The square picture fills the particle's 64-unit box to its corners; the round puff made
  // in code leaves them dark. Both light the centre.
  EXPECT_GT(drawn_at(true, 74, 74), 200);
  EXPECT_LT(drawn_at(false, 74, 74), 20);
  EXPECT_GT(drawn_at(true, 100, 100), 200);
  EXPECT_GT(drawn_at(false, 100, 100), 100);
  // Outside the box nothing is drawn either way.
  EXPECT_LT(drawn_at(true, 60, 60), 20);
}

}  // namespace
