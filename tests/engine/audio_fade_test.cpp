/*
 * Checks gain fades frame by frame at 60 frames a second against a backend that records its calls
 * instead of needing a device, and checks that this backend refuses a missing file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio.h"

namespace engine {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// A fade of 10 000 ms is 600 frames: it must sit exactly on its target at frame 600 and
// not before, for any pair of gains (summing per-frame steps used to land a frame late).
TEST(AudioFade, LandsExactlyOnTimeAndOnTarget) {
  const double pairs[][2] = {{1, 0.4}, {1, 0.75}, {0.75, 1}, {0, 1}, {1, 0}, {0.3, 0.9}};
  for (const auto& [from, to] : pairs) {
    auto backend = std::make_unique<NullAudioBackend>();
    Audio audio(std::move(backend));
    auto file = std::filesystem::temp_directory_path() / "starlane_fade_test.bin";
    { std::ofstream(file) << "x"; }
    ASSERT_TRUE(audio.load("s", file));
    audio.set_sound_gain("s", from, 0);
    audio.set_sound_gain("s", to, 10000);
    // 599 frames come to about 9983 ms, so the gain must still be short of the target.
    for (int i = 0; i < 599; ++i) audio.update(kFrameMs);
    EXPECT_NE(audio.sound_gain("s"), to) << from << " -> " << to;
    audio.update(kFrameMs);
    // Compared exactly: a rounding error left over from the steps would fail.
    EXPECT_EQ(audio.sound_gain("s"), to) << from << " -> " << to;
    std::filesystem::remove(file);
  }
}

TEST(AudioFade, InstanceGainAppliesOnTopOfTheSoundGain) {
  auto backend = std::make_unique<NullAudioBackend>();
  // Audio takes ownership of the backend, so this pointer is good only while audio lives.
  NullAudioBackend* null = backend.get();
  Audio audio(std::move(backend));
  auto file = std::filesystem::temp_directory_path() / "starlane_fade_test2.bin";
  { std::ofstream(file) << "x"; }
  ASSERT_TRUE(audio.load("s", file));
  audio.set_sound_gain("s", 0.5, 0);
  int h = audio.play("s", 1, true);
  audio.set_instance_gain(h, 0.5, 1000);
  // 60 frames cover the 1000 ms fade to 0.5; times the sound gain of 0.5, the last volume sent is
  // 0.25.
  for (int i = 0; i < 60; ++i) audio.update(kFrameMs);
  EXPECT_EQ(null->calls().back().op, "volume");
  EXPECT_DOUBLE_EQ(null->calls().back().value, 0.25);
  std::filesystem::remove(file);
}

TEST(NullAudioBackend, AMissingFileDoesNotLoad) {
  NullAudioBackend null;
  EXPECT_FALSE(null.load("s", "/nonexistent/starlane/none.wav"));
  EXPECT_EQ(null.play("s", 1, false), -1);
}

}  // namespace
}  // namespace engine
