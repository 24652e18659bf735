/*
 * Checks how load_sound_files turns a folder's manifest into known sounds and a list of problems.
 * Each test gets its own temporary folder and an audio object over a silent backend. It writes the
 * files it needs under the audio subfolder, runs the loader, then looks at the count, the names
 * known to the audio object and the problem texts.
 */
#include "game/sound/sound_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace game {
namespace {

class SoundFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("starlane_sound_files_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The subfolder must exist before write() runs: an ofstream creates no directories and would
    // fail without a word.
    std::filesystem::create_directories(dir_ / "audio");
    audio_ = std::make_unique<engine::Audio>(std::make_unique<engine::NullAudioBackend>());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(const std::string& file, const std::string& text) {
    std::ofstream(dir_ / "audio" / file) << text;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Audio> audio_;
};

TEST_F(SoundFilesTest, ABrokenManifestIsReportedNotFatal) {
  // No manifest has been written yet, so this load covers the absent file.
  SoundFiles none = load_sound_files(*audio_, dir_);
  EXPECT_EQ(none.loaded, 0);
  EXPECT_FALSE(none.ok());
  write("manifest.json", "{ not json");
  SoundFiles bad = load_sound_files(*audio_, dir_);
  EXPECT_EQ(bad.loaded, 0);
  ASSERT_FALSE(bad.problems.empty());
  EXPECT_NE(bad.problems[0].find("not a JSON object"), std::string::npos);
}

TEST_F(SoundFilesTest, LoadsListedFilesAndRefusesPathsOutsideTheFolder) {
  write("snd_click.wav", "RIFF");  // unreadable as WAV, but present
  // This file really exists beside the audio folder, so snd_escape is refused for its path and not
  // because nothing is there.
  std::ofstream(dir_ / "secret.wav") << "x";
  write("manifest.json",
        R"({"snd_click": "snd_click.wav", "snd_gone": "missing.wav",
            "snd_escape": "../secret.wav", "snd_number": 5})");
  SoundFiles r = load_sound_files(*audio_, dir_);
  EXPECT_EQ(r.loaded, 1);
  EXPECT_TRUE(audio_->known("snd_click"));
  EXPECT_FALSE(audio_->known("snd_gone"));
  EXPECT_FALSE(audio_->known("snd_escape"));
  EXPECT_FALSE(audio_->known("snd_number"));
  auto reported = [&](const std::string& text) {
    for (const auto& p : r.problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(reported("cannot load snd_gone"));
  EXPECT_TRUE(reported("snd_escape does not name a file"));
  EXPECT_TRUE(reported("snd_number does not name a file"));
  EXPECT_TRUE(reported("no sound file for sv_menu"));  // the game's own sounds are missing
}

}  // namespace
}  // namespace game
