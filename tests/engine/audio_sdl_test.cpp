#include "engine/audio_sdl.h"

#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// Writes a mono 16-bit sine of `ms` milliseconds.
void write_tone(const std::filesystem::path& file, int ms) {
  const int rate = 44100;
  std::vector<std::int16_t> pcm(static_cast<size_t>(rate) * ms / 1000);
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  u32(out, static_cast<std::uint32_t>(36 + pcm.size() * 2));
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);
  u16(out, 1);
  u32(out, rate);
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, static_cast<std::uint32_t>(pcm.size() * 2));
  out.write(reinterpret_cast<const char*>(pcm.data()),
            static_cast<std::streamsize>(pcm.size() * 2));
}

// A mixer on the dummy audio driver with a long tone, a short one and a short loop.
class SdlMixerTest : public ::testing::Test {
 protected:
  void open(int channels) {
    std::string error;
    mixer_ = SdlMixerBackend::open(channels, &error);
    if (!mixer_) GTEST_SKIP() << "no audio device here: " << error;
    // One folder per process: two builds' test runs on one machine must not share files.
    dir_ = std::filesystem::temp_directory_path() /
           ("starlane_mixer_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(dir_);
    write_tone(dir_ / "long.wav", 5000);
    write_tone(dir_ / "short.wav", 60);
    ASSERT_TRUE(mixer_->load("long", dir_ / "long.wav"));
    ASSERT_TRUE(mixer_->load("short", dir_ / "short.wav"));
  }
  void TearDown() override {
    mixer_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  std::unique_ptr<SdlMixerBackend> mixer_;
  std::filesystem::path dir_;
};

TEST_F(SdlMixerTest, AFullMixerDropsTheLowestPriorityBelowTheNewSound) {
  open(2);
  int a = mixer_->play("long", 5, false);
  int b = mixer_->play("long", 3, false);
  mixer_->advance(16);
  EXPECT_EQ(mixer_->play("long", 3, false), -1);  // nothing lower than 3 to drop
  int c = mixer_->play("long", 4, false);
  ASSERT_GE(c, 0);
  EXPECT_FALSE(mixer_->playing(b));
  EXPECT_TRUE(mixer_->playing(a));
  int d = mixer_->play("long", 10, false);  // drops c (4), not a (5)
  mixer_->advance(16);
  EXPECT_TRUE(mixer_->playing(a));
  EXPECT_FALSE(mixer_->playing(c));
  EXPECT_TRUE(mixer_->playing(d));
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlMixerTest, OneShotsNeverTakeALoopingSoundsChannel) {
  open(2);
  int music = mixer_->play("long", 0, true);
  int layer = mixer_->play("long", 1, true);
  mixer_->advance(16);
  EXPECT_EQ(mixer_->play("short", 10, false), -1);
  int thrust = mixer_->play("short", 2, true);  // a loop may still push out a lower loop
  ASSERT_GE(thrust, 0);
  EXPECT_FALSE(mixer_->playing(music));
  EXPECT_TRUE(mixer_->playing(layer));
}

TEST_F(SdlMixerTest, AnOldHandleNeverReachesTheSoundThatReusedItsChannel) {
  open(1);
  int old = mixer_->play("long", 1, false);
  mixer_->advance(16);
  mixer_->stop(old);
  int fresh = mixer_->play("long", 1, false);
  mixer_->advance(16);
  ASSERT_NE(old, fresh);
  EXPECT_FALSE(mixer_->playing(old));
  mixer_->set_volume(old, 0.1);
  mixer_->stop(old);
  EXPECT_TRUE(mixer_->playing(fresh));
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  mixer_->set_volume(fresh, 0.5);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlMixerTest, SoundsOfOneFrameStartTogetherAtTheNextAdvance) {
  open(4);
  int full = mixer_->play("long", 0, true);
  int half = mixer_->play("long", 1, true);
  EXPECT_TRUE(mixer_->playing(full));  // asked for counts as playing
  EXPECT_EQ(Mix_Playing(-1), 0);
  mixer_->advance(16);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_TRUE(mixer_->playing(half));
  // Stopped before its frame ended, a sound never starts.
  int gone = mixer_->play("short", 5, false);
  mixer_->stop(gone);
  mixer_->advance(16);
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlMixerTest, AOneShotEndsWhileALoopGoesOn) {
  open(4);
  int once = mixer_->play("short", 1, false);
  int loop = mixer_->play("short", 1, true);
  mixer_->advance(16);
  Uint32 start = SDL_GetTicks();
  while (mixer_->playing(once) && SDL_GetTicks() - start < 5000) SDL_Delay(5);
  EXPECT_FALSE(mixer_->playing(once));
  EXPECT_TRUE(mixer_->playing(loop));
  mixer_->stop_all();
  EXPECT_FALSE(mixer_->playing(loop));
}

// Only what plays is held: an effect is read as an instance starts and goes when it ends,
// is stopped, or loses its channel; an effect whose file has gone plays nothing and stops
// nothing.
TEST_F(SdlMixerTest, OnlyEffectsPlayingNowAreHeld) {
  open(4);
  EXPECT_EQ(mixer_->held_bytes(), 0u);
  int once = mixer_->play("short", 1, false);
  mixer_->advance(16);
  EXPECT_EQ(mixer_->held_bytes(), 2u * 2 * 44100 * 60 / 1000);  // in the stereo device's format
  Uint32 start = SDL_GetTicks();
  while (mixer_->playing(once) && SDL_GetTicks() - start < 5000) SDL_Delay(5);
  mixer_->advance(16);
  EXPECT_EQ(mixer_->held_bytes(), 0u);
  for (int i = 0; i < 6; ++i) mixer_->play("long", i, false);
  mixer_->advance(16);
  mixer_->stop_all();
  EXPECT_EQ(mixer_->held_bytes(), 0u);
  int a = mixer_->play("long", 1, false);
  for (int i = 0; i < 3; ++i) mixer_->play("long", 1, false);
  mixer_->advance(16);
  std::filesystem::remove(dir_ / "short.wav");
  EXPECT_EQ(mixer_->play("short", 10, false), -1);
  EXPECT_TRUE(mixer_->playing(a));  // not dropped for a sound that could not start
}

// Music plays from its file: it takes no mixing channel (a full mixer still starts it, and
// a burst of effects cannot drop it), ends or loops, and stops like any sound.
TEST_F(SdlMixerTest, MusicStreamsBesideTheChannels) {
  open(1);
  const auto tone =
      std::filesystem::path(STARLANE_TEST_DATA_DIR) / "engine" / "quarter_second_tone.ogg";
  ASSERT_TRUE(mixer_->load("tone", tone));
  std::size_t held = mixer_->held_bytes();
  int effect = mixer_->play("long", 5, false);
  int once = mixer_->play("tone", 0, false);
  int loop = mixer_->play("tone", 0, true);
  ASSERT_GE(once, 0);
  ASSERT_GE(loop, 0);
  mixer_->advance(16);
  EXPECT_EQ(mixer_->held_bytes(), held + 2 * 2 * 44100 * 5);  // the effect, and no music
  EXPECT_EQ(mixer_->play("short", 10, false) >= 0, true);     // takes the effect's channel
  EXPECT_FALSE(mixer_->playing(effect));
  mixer_->set_volume(loop, 0.25);
  Uint32 start = SDL_GetTicks();
  while (mixer_->playing(once) && SDL_GetTicks() - start < 5000) SDL_Delay(5);
  EXPECT_FALSE(mixer_->playing(once));
  EXPECT_GE(SDL_GetTicks() - start, 150u);  // it played, not failed at once
  mixer_->advance(16);
  SDL_Delay(400);  // past the tone's end: the loop goes on
  EXPECT_TRUE(mixer_->playing(loop));
  mixer_->stop(loop);
  EXPECT_FALSE(mixer_->playing(loop));
  for (int i = 0; i < SdlMixerBackend::kMaxStreams; ++i)
    EXPECT_GE(mixer_->play("tone", 0, true), 0);
  EXPECT_EQ(mixer_->play("tone", 0, true), -1);  // no more decoders than that
  mixer_->stop_all();
  EXPECT_GE(mixer_->play("tone", 0, true), 0);
  // Reloading the name stops what streams it; a file that is not Ogg Vorbis is refused.
  int h = mixer_->play("tone", 0, true);
  mixer_->advance(16);
  ASSERT_TRUE(mixer_->load("tone", tone));
  EXPECT_FALSE(mixer_->playing(h));
  std::ofstream(dir_ / "junk.ogg") << "not a sound";
  EXPECT_FALSE(mixer_->load("junk", dir_ / "junk.ogg"));
  EXPECT_FALSE(mixer_->load("gone", dir_ / "missing.ogg"));
}

TEST_F(SdlMixerTest, UnknownSoundsAndUnreadableFilesAreRefused) {
  open(2);
  EXPECT_EQ(mixer_->play("nothing", 10, false), -1);
  EXPECT_FALSE(mixer_->load("bad", dir_ / "missing.wav"));
  std::ofstream(dir_ / "junk.wav") << "not a sound";
  EXPECT_FALSE(mixer_->load("junk", dir_ / "junk.wav"));
  // Reloading a name while it plays stops the old data first.
  int h = mixer_->play("long", 1, false);
  mixer_->advance(16);
  ASSERT_TRUE(mixer_->load("long", dir_ / "short.wav"));
  EXPECT_FALSE(mixer_->playing(h));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The music ships as Ogg Vorbis: the mixer decodes it, and the recording backend that
// headless runs use gives it the same length as the track the mixer holds.
TEST(ShippedMusic, OggTracksDecodeAndMeasureAlike) {
  const std::filesystem::path track =
      std::filesystem::path(STARLANE_BUILD_DATA_DIR) / "audio" / "sv_menu.ogg";
  ASSERT_TRUE(std::filesystem::exists(track)) << track;
  NullAudioBackend null;
  ASSERT_TRUE(null.load("sv_menu", track));
  // The menu track runs a little over a minute; a misread header gives 0 or the 1 s default.
  EXPECT_GT(null.length_ms("sv_menu"), 60000);
  EXPECT_LT(null.length_ms("sv_menu"), 70000);

  std::string error;
  auto mixer = SdlMixerBackend::open(4, &error);
  if (!mixer) GTEST_SKIP() << "no audio device here: " << error;
  ASSERT_TRUE(mixer->load("sv_menu", track));
  int handle = mixer->play("sv_menu", 1, false);
  EXPECT_GE(handle, 0);
  mixer->advance(1000);
  EXPECT_TRUE(mixer->playing(handle));
}

}  // namespace
}  // namespace engine
