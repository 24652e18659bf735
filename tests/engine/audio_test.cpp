/*
 * Checks how sounds end, loop and fade. Each test writes a silent WAV, loads it under a name and
 * then moves time on by hand with update(kFrame), so the results do not depend on a real clock.
 * Gains are read back from the Audio object or from the last call its null backend recorded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio.h"

namespace {

// A silent mono 16-bit WAV of `ms` milliseconds.
std::filesystem::path write_wav(const std::string& name, int ms) {
  auto path = std::filesystem::path(::testing::TempDir()) / (name + ".wav");
  std::ofstream out(path, std::ios::binary);
  // Two bytes per sample: 500 ms gives 8000 * 2 * 500 / 1000 = 8000 bytes. The product is formed
  // in 32 bits before the division, so it wraps above 268435 ms.
  const std::uint32_t rate = 8000, bytes = rate * 2 * static_cast<std::uint32_t>(ms) / 1000;
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  std::string zeros(bytes, '\0');
  out.write(zeros.data(), bytes);
  return path;
}

constexpr double kFrame = 1000.0 / 60.0;

TEST(Audio, SoundsEndAfterTheirLengthUnlessLooping) {
  auto backend = std::make_unique<engine::NullAudioBackend>();
  engine::Audio audio(std::move(backend));
  ASSERT_TRUE(audio.load("blip", write_wav("blip", 500)));
  int once = audio.play("blip", 10, false);
  EXPECT_TRUE(audio.is_playing("blip"));
  // 500 ms is 30 frames: 29 updates reach about 483 ms, and the next one ends the sound.
  for (int i = 0; i < 29; ++i) audio.update(kFrame);
  EXPECT_TRUE(audio.instance_playing(once));
  audio.update(kFrame);
  EXPECT_FALSE(audio.is_playing("blip"));
  audio.play("blip", 10, true);
  for (int i = 0; i < 300; ++i) audio.update(kFrame);
  EXPECT_TRUE(audio.is_playing("blip"));
  audio.stop_sound("blip");
  EXPECT_FALSE(audio.is_playing("blip"));
  EXPECT_EQ(audio.play("unknown", 1, false), -1);
}

TEST(Audio, SoundGainFadesLinearlyAndAppliesToLaterInstances) {
  // The unique_ptr below takes ownership, so raw may be read only while audio lives.
  auto* raw = new engine::NullAudioBackend();
  engine::Audio audio{std::unique_ptr<engine::AudioBackend>(raw)};
  audio.load("hum", write_wav("hum", 60000));
  // The fade from 1 to 0.4 lasts 600 frames, so 300 of them give 1 - 0.6 / 2 = 0.7. The later 400
  // run past its end, where the gain must stay at 0.4.
  audio.set_sound_gain("hum", 0.4, 10000);
  for (int i = 0; i < 300; ++i) audio.update(kFrame);  // half of the fade
  EXPECT_NEAR(audio.sound_gain("hum"), 0.7, 1e-6);
  int h = audio.play("hum", 1, false);
  EXPECT_NEAR(raw->calls().back().value, 0.7, 1e-6);  // a new instance starts at the sound's gain
  for (int i = 0; i < 400; ++i) audio.update(kFrame);
  EXPECT_NEAR(audio.sound_gain("hum"), 0.4, 1e-9);
  audio.set_instance_gain(h, 0.5, 0);
  EXPECT_NEAR(raw->calls().back().value, 0.2, 1e-9);  // instance × sound
}

}  // namespace
