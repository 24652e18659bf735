#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Tests never open a window or an audio device.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Scratch folders in the build tree: two builds (or two checkouts) testing at once never
  // share a save folder, which a running game holds for itself.
#ifdef STARLANE_TEST_TMPDIR
  setenv("TEST_TMPDIR", STARLANE_TEST_TMPDIR, 0);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
