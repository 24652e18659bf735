/*
 * Runs render_score() and render_effects() on small texts written to a temporary folder, then
 * measures the WAV files they leave or checks the error they give. The fixture makes a folder for
 * each test and removes it afterwards. One score text serves two tests: as it stands for loudness,
 * and with one phrase replaced for the refusals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "effects.h"
#include "measure.h"
#include "score.h"
#include "wav.h"

namespace synth {
namespace {

constexpr int kRate = 44100;

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests of this fixture apart when they run in parallel
    // processes.
    dir_ = std::filesystem::temp_directory_path() /
           ("starlane_synth_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  Buffer read(const std::string& name) {
    Buffer s;
    int rate = 0, channels = 0;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(read_wav(dir_ / name, &s, &rate, &channels)) << name;
    return s;
  }
  std::filesystem::path dir_;
};

// Two layers of one short loop: a loud kick-heavy full mix and a quiet reduced one.
constexpr char kScore[] = R"(tempo 120
meter 4 4
loudness lufs=-25
inst bass wave=saw cutoff=800 a=0.005 d=0.2 s=0.7 r=0.1 gain=0.1
inst kick freq=50 wave=sine sweep=24 sweeptime=0.03 a=0.001 d=0.3 s=0 gain=0.9
pat line bass
  a2/4 c3/4 e3/4 a2/4 |
end
grid beat
  kick x...x...x...x...
end
song
  bass:  line*2
  drums: beat*2
end
render full played=0.4
render reduced bass played=1
)";

TEST_F(RenderTest, EveryRenderMeetsItsLoudnessAsPlayedUnderTheCeiling) {
  std::map<std::string, std::string> files;
  std::map<std::string, ScoreReport> report;
  std::string error;
  ASSERT_TRUE(render_score(write("t.score", kScore), dir_.string(), kRate, &files, &report, &error))
      << error;
  // The gains repeat the played= values in kScore and must change with them.
  for (auto [name, gain] : {std::pair{"full", 0.4}, std::pair{"reduced", 1.0}}) {
    Buffer s = read(std::string(name) + ".wav");
    // Adds the game's gain back to the file's loudness: for `full` that is -17.04 - 7.96 = -25.
    EXPECT_NEAR(integrated_loudness(s, kRate) + 20 * std::log10(gain), -25.0, 0.1) << name;
    EXPECT_LT(true_peak_db(s), -1.0) << name;
    EXPECT_EQ(s.size(), size_t(4 * kRate)) << name;  // two bars at 120 bpm: the loop length
  }
  // The full mix must be pushed to -17 LUFS in its file, past what its kick's peaks allow:
  // the limiter has to work.
  EXPECT_LT(report["full"].limited_db, -0.2);
}

TEST_F(RenderTest, RefusesBadLoudnessLines) {
  struct Case {
    const char* what;
    std::string from, to, message;
  };
  const Case cases[] = {
      {"a gain without a target", "loudness lufs=-25\n", "", "needs a loudness line"},
      {"a gain above 1", "played=0.4", "played=1.5", "played= needs"},
      {"a positive target", "lufs=-25", "lufs=3", "loudness needs"},
  };
  // Each `from` has to occur in kScore, or replace() throws on the npos that find() returns. The
  // first case deletes the whole loudness line and so leaves played= without a target.
  for (const Case& c : cases) {
    std::string text = kScore;
    text.replace(text.find(c.from), c.from.size(), c.to);
    std::map<std::string, std::string> files;
    std::map<std::string, ScoreReport> report;
    std::string error;
    EXPECT_FALSE(
        render_score(write("bad.score", text), dir_.string(), kRate, &files, &report, &error))
        << c.what;
    // Matching the message shows that the intended check refused the score, not some other parse
    // error.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(RenderTest, EffectsStayUnderTheCeilingBetweenSamplesToo) {
  // A bright square normalised to -1 dBFS by its samples overshoots between them.
  std::string recipe = write("fx.sfx",
                             "sfx snd_bright peak=-1\n"
                             "layer wave=square freq=5513 dur=0.2 a=0.001 d=0.1 s=1 r=0.01\n");
  std::map<std::string, std::string> files;
  std::string error;
  ASSERT_TRUE(render_effects(recipe, dir_.string(), kRate, &files, &error)) << error;
  Buffer s = read("snd_bright.wav");
  EXPECT_LT(true_peak_db(s), -1.0);
  // The lower bound keeps a render that is merely too quiet from passing.
  EXPECT_GT(true_peak_db(s), -1.2);
}

}  // namespace
}  // namespace synth
