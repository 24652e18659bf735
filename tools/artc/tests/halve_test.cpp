/*
 * Checks half_size on a single 8 × 2 surface that holds four independent cases side by side, so
 * one call covers them. The test writes the source pixels straight into the surface, halves it and
 * compares one output pixel per case.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "halve.h"

namespace {

using Rgba = std::array<int, 4>;

// Four 2 × 2 blocks side by side, each halved to one pixel: transparent pixels must lend
// no colour to an edge, or every outline of the 1x set would darken.
TEST(Halve, EachPixelIsItsBlocksAlphaWeightedMean) {
  // The four input pixels run row by row: top left, top right, bottom left, bottom right.
  struct Block {
    const char* what;
    std::array<Rgba, 4> in;
    Rgba out;
  } blocks[] = {
      {"opaque",
       {{{255, 90, 122, 255}, {255, 90, 122, 255}, {255, 90, 122, 255}, {255, 90, 122, 255}}},
       {255, 90, 122, 255}},
      {"half covered edge",
       {{{255, 90, 122, 255}, {0, 0, 0, 0}, {255, 90, 122, 255}, {0, 0, 0, 0}}},
       {255, 90, 122, 128}},
      {"two colours",
       {{{0, 0, 0, 255}, {200, 100, 50, 255}, {0, 0, 0, 255}, {200, 100, 50, 255}}},
       {100, 50, 25, 255}},
      {"empty", {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, {0, 0, 0, 0}},
  };
  constexpr int kBlocks = 4;
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 2 * kBlocks, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(big, nullptr);
  for (int b = 0; b < kBlocks; ++b)
    for (int i = 0; i < 4; ++i) {
      // Pixel i of block b lies in column 2b + i % 2 and row i / 2: pixel 3 of block 1 goes to
      // column 3, row 1.
      Uint8* px = static_cast<Uint8*>(big->pixels) + (i / 2) * big->pitch + 4 * (2 * b + i % 2);
      for (int c = 0; c < 4; ++c) px[c] = static_cast<Uint8>(blocks[b].in[i][c]);
    }
  SDL_Surface* small = artc::half_size(big);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->w, kBlocks);
  EXPECT_EQ(small->h, 1);
  for (int b = 0; b < kBlocks; ++b) {
    SCOPED_TRACE(blocks[b].what);
    const Uint8* px = static_cast<const Uint8*>(small->pixels) + 4 * b;
    // A tolerance of 1 leaves room for rounding: the half covered edge has a mean alpha of 510 / 4
    // = 127.5 against an expected 128.
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(px[c], blocks[b].out[c], 1) << "channel " << c;
  }
  SDL_FreeSurface(small);
  SDL_FreeSurface(big);
}

}  // namespace
