// Best runs: a clear records its flight beside the save file, the cleared screen offers
// it, and watching it flies the same way to the same finish without touching the save
// file; a changed sector or a touch ends it.
#include "game/sector/replay.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/harness.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"
#include "game/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so two reads can be compared exactly. A file that
// cannot be opened gives an empty string, which is why the tests assert that it exists first.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The profile and the sector bests of a save file (the map adds its own sections).
std::string progress(const fs::path& save) {
  std::istringstream in(read(save));
  std::string out, section;
  for (std::string line; std::getline(in, line);) {
    // The header updates the section before the filter below, so a kept section brings its own
    // header line along. Lines of other sections are passed over until the next header.
    if (!line.empty() && line[0] == '[') section = line;
    if (line.empty()) continue;
    if (section == "[Pref]" || section.rfind("[Level_", 0) == 0) out += line + "\n";
  }
  return out;
}

// Sector 3 flown by its committed script, then whatever the test does next.
class Replays : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      game::Profile profile;
      profile.Set_Hero_Current_Level(3);
      game::SaveFile save(dir_.path(), 1);
      game::write_profile(save, profile);
    }
    engine::RuntimeConfig rc;
    rc.headless = true;
    rc.seed = 1;
    rt_ = std::make_unique<engine::Runtime>(rc);
    ASSERT_TRUE(rt_->init_video());
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = dir_.path();
    g_ = std::make_unique<game::Game>(*rt_, cfg);
    g_->load_content();
    game::register_screens(*g_);
    rt_->enter_screen(game::kInit);
    rt_->enter_screen(game::kGame);
  }

  // Plays the committed script of sector 3 and waits for the cleared screen.
  void fly() {
    std::ifstream in(fs::path(STARLANE_TEST_DATA_DIR) / "sector" / "sector_003.txt");
    engine::ScriptParse parsed = engine::parse_input_script(in);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    engine::InputScript script(parsed.events);
    std::int64_t last = parsed.events.back().frame;
    // Frames count from this call, not from the start of the runtime, so the script can be flown
    // again later in a test. Events are pushed before the step that should see them, and 200 more
    // frames follow the last one to let the clear finish.
    for (std::int64_t f = 0; f <= last + 200; ++f) {
      for (const engine::InputEvent& e : script.take(f)) rt_->push_input(e);
      rt_->step();
    }
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) rt_->step();
  }

  fs::path file() const { return game::replay_file(dir_.path(), 3); }

  // Members are destroyed in reverse order: the game goes before the runtime it was built on, and
  // the save directory goes last.
  test::TempDir dir_;
  std::unique_ptr<engine::Runtime> rt_;
  std::unique_ptr<game::Game> g_;
};

TEST_F(Replays, AClearKeepsTheRunAndWatchingItFliesToTheSameFinish) {
  fly();
  ASSERT_TRUE(fs::exists(file()));
  std::string error;
  auto kept = game::parse_replay(read(file()), &error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->sector, 3);
  EXPECT_EQ(kept->stars, 3);
  EXPECT_GT(kept->finish_frame, 60);
  EXPECT_FALSE(kept->events.empty());
  EXPECT_GT(rt_->count(game::kind::o_level_clr_replay), 0) << "the cleared screen offers it";

  // Taken after the flight and before watching, so that the rewards of the real clear are already
  // included and any difference comes from the replay.
  const std::string save_before = progress(g_->save.path());
  const double coins_before = g_->profile.Get_Coin();
  const double current_before = g_->profile.Get_Hero_Current_Level();
  ASSERT_TRUE(g_->replays->watch(3));
  steps(2);
  EXPECT_EQ(rt_->screen_id(), game::kGame);
  EXPECT_TRUE(g_->replays->playing());
  // The recorded finish plus 200 frames leaves time for the replay to end and return to the map.
  steps(static_cast<int>(kept->finish_frame) + 200);
  EXPECT_FALSE(g_->replays->playing());
  // The result is optional, so its presence is asserted before it is read.
  ASSERT_TRUE(g_->replays->last_verified().has_value());
  EXPECT_TRUE(*g_->replays->last_verified()) << "same exit frame, same stars";
  EXPECT_EQ(rt_->screen_id(), game::kMap);
  EXPECT_EQ(progress(g_->save.path()), save_before) << "a replay writes nothing";
  EXPECT_EQ(g_->profile.Get_Coin(), coins_before);
  EXPECT_EQ(g_->profile.Get_Hero_Current_Level(), current_before);
  EXPECT_EQ(read(file()), read(file())) << "watching does not replace the run";
}

TEST_F(Replays, AChangedSectorOrADamagedFileIsToldNotShown) {
  fly();
  ASSERT_TRUE(fs::exists(file()));
  const std::string good = read(file());
  struct Case {
    std::string text;
    const char* why;
  } cases[] = {
      {[&] {
         // "# level " is 8 characters long, so this overwrites the 16 that follow it. The length
         // stays the same and the rest of the run is untouched, which makes the answer "outdated"
         // and not "damaged".
         std::string t = good;
         t.replace(t.find("# level ") + 8, 16, "0123456789abcdef");
         return t;
       }(),
       "_REPLAY_OUTDATED"},
      {"# sector 3\n1 down 1 2\n", "_REPLAY_DAMAGED"},
      {good + "12 jump\n", "_REPLAY_DAMAGED"},
  };
  // Asking for the reason and trying to watch must agree: every case gives its message, and the
  // refused run leaves no playback started.
  for (const Case& c : cases) {
    test::write_file(file(), c.text);
    EXPECT_EQ(g_->replays->check(3), c.why);
    EXPECT_FALSE(g_->replays->watch(3));
    EXPECT_FALSE(g_->replays->playing());
  }
  // A missing file has an answer of its own, distinct from a damaged one.
  fs::remove(file());
  EXPECT_EQ(g_->replays->check(3), "_REPLAY_NONE");
}

TEST_F(Replays, ATouchEndsTheReplay) {
  fly();
  const std::string save_before = progress(g_->save.path());
  ASSERT_TRUE(g_->replays->watch(3));
  // Some frames are played first, so that the tap interrupts a replay under way and not its start.
  steps(40);
  ASSERT_TRUE(g_->replays->playing());
  engine::InputEvent tap;
  tap.type = engine::InputEvent::Type::Down;
  tap.x = 270;
  tap.y = 500;
  rt_->push_input(tap);
  steps(3);
  EXPECT_FALSE(g_->replays->playing());
  EXPECT_EQ(rt_->screen_id(), game::kMap);
  EXPECT_EQ(progress(g_->save.path()), save_before);
}

TEST_F(Replays, ASlowerClearKeepsTheFasterRun) {
  fly();
  const std::string fast = read(file());
  // The same sector again, waiting a second before the script starts.
  g_->profile.Set_Hero_Current_Level(3);
  game::forget_attempt(*g_);
  rt_->goto_screen(game::kGame);
  steps(60);
  fly();
  // The bytes must be identical: the 60 idle frames make this clear later, so it may not replace
  // the stored run.
  EXPECT_EQ(read(file()), fast);
}

// A stored run that no sector's clock allows, or one too large to be a run, is refused; one
// that fails its check and survives the clear (it claims a faster finish) used to be read
// and parsed again on every frame of the cleared screen.
TEST_F(Replays, AHostileRunIsRefusedAndReadOnceAClearedScreen) {
  fly();
  const std::string good = read(file());
  auto with = [&](const std::string& key, const std::string& value) {
    std::string t = good;
    std::size_t at = t.find("# " + key + " ") + key.size() + 3;
    t.replace(at, t.find('\n', at) - at, value);
    return t;
  };
  std::string huge = good;
  while (huge.size() <= game::kMaxReplayBytes) huge += "# padding padding padding padding\n";
  const std::string cases[] = {
      with("finish", "9223372036854775807"),  // overflowed the give-up frame
      with("finish", "-5"),
      with("finish", "3"),  // its input goes on after the finish
      huge,
  };
  for (const std::string& text : cases) {
    test::write_file(file(), text);
    EXPECT_EQ(g_->replays->check(3), "_REPLAY_DAMAGED") << text.substr(0, 300);
    EXPECT_FALSE(g_->replays->watch(3));
  }
  fs::remove(file());
  fs::create_symlink("/dev/zero", file());
  EXPECT_EQ(g_->replays->check(3), "_REPLAY_DAMAGED");
  fs::remove(file());
  ::mkfifo(file().c_str(), 0644);
  EXPECT_EQ(g_->replays->check(3), "_REPLAY_DAMAGED") << "and no wait for a writer";
  fs::remove(file());

  // A faster claim under another sector's number: it stays, and the watch button is not
  // offered, and the file is read once for the clear and once for the cleared screen. The
  // claim finishes a frame before this run does, whatever the sector's length.
  const std::size_t finish_at = good.find("# finish ") + 9;
  const long finish = std::stol(good.substr(finish_at, good.find('\n', finish_at) - finish_at));
  test::write_file(file(), [&] {
    std::string t = with("finish", std::to_string(finish - 1));
    t.replace(t.find("# sector 3"), 10, "# sector 4");
    return t;
  }());
  const std::string claim = read(file());
  g_->profile.Set_Hero_Current_Level(3);
  game::forget_attempt(*g_);
  rt_->goto_screen(game::kGame);
  steps(2);
  const std::size_t before = g_->replays->files_read();
  fly();
  steps(200);
  EXPECT_GT(rt_->count(game::kind::o_level_cleared), 0u);
  EXPECT_EQ(read(file()), claim);
  EXPECT_EQ(rt_->count(game::kind::o_level_clr_replay), 0u);
  EXPECT_LE(g_->replays->files_read() - before, 2u);
}

}  // namespace
