#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// The code is the command's exit status, or -1 when it did not exit normally or could not be
// started.
struct Result {
  int code;
  std::string output;
};

// Runs a shell command; stdout and stderr together.
Result shell(const std::string& command) {
  // The brackets make the redirection cover the whole command. Without them, in a chain such as
  // "a; b", only the last part would have its errors captured.
  std::string cmd = "(" + command + ") 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  // Everything is read before the close, which waits for the command to end and returns its
  // status. If the pipe never opened, -1 stands in, which does not count as a normal exit, so the
  // result's code is -1 too.
  int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the game binary with arguments.
Result run(const std::string& args) {
  // The arguments are pasted in unquoted, so a path among them must not contain spaces.
  return shell(std::string(STARLANE_BINARY) + " " + args);
}

std::filesystem::path temp(const std::string& name) {
  // One folder per process: other checkouts may run the same tests at the same time.
  auto dir =
      std::filesystem::path(::testing::TempDir()) / ("starlane_cli_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Without a sound device the game says so in one line of its own; the sound library's error
// lines show only when asked for.
TEST(HarnessCli, NoSoundDeviceSaysOneLineUnlessAskedForMore) {
  std::string save = temp("no_sound").string();
  // A windowed run (a headless one opens no sound device), stopped after a few seconds.
  std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ";
  std::string run = " timeout 4 " + std::string(STARLANE_BINARY) + " --save-dir " + save;
  // This run comes first as a probe. If the library prints nothing even when asked, silence in the
  // plain run would prove nothing, so the test is skipped.
  Result asked = shell(env + "STARLANE_AUDIO_ERRORS=1" + run);
  if (count_of(asked.output, "ALSA lib") == 0)
    GTEST_SKIP() << "this machine opens a sound device, or has no ALSA";
  Result plain = shell(env + run);
  EXPECT_EQ(count_of(plain.output, "ALSA lib"), 0u) << plain.output;
  EXPECT_EQ(count_of(plain.output, "playing without sound"), 1u) << plain.output;
}

TEST(HarnessCli, BadArgumentsFailWithAMessage) {
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--headless", "--frames"},
      {"--headless --frames 2 --display 12", "WxH"},
      {"--headless --frames 2 --seed abc", "--seed"},
      {"--headless --frames 2 --screenshot nope.png", "FRAME:FILE"},
      {"--headless --frames 2 --input /no/such/script.txt", "cannot read"},
      {"--headless --frames 2 --no-such-option", "no-such-option"},
      // Sizes that took gigabytes, or gave a screen a few hundredths of a unit high.
      {"--headless --frames 2 --display 16x99999", "between 1/3 and 4"},
      {"--headless --frames 2 --display 99999x16", "between 1/3 and 4"},
      {"--headless --frames 2 --display 20000x30000", "at most 16384"},
      {"--headless --frames 99999999999999999999", "--frames wants a whole number"},
      {"--headless --frames -5", "--frames wants a whole number"},
      // Refused by the range itself, which used to allow 0 and then ask for --frames N.
      {"--headless --frames 0", "--frames wants a whole number from 1 to"},
      {"--headless --frames 2 --seed -1", "--seed wants a whole number"},
      {"--headless --frames 2 --input /tmp", "is not a file"},
      {"--headless --frames 2 --data-dir /no/such/data",
       "--data-dir /no/such/data is not a folder"},
      {"--headless --frames 2 --save-dir /etc/hostname", "is not a folder"},
      {"--headless --frames 2 --start-bonus 12", "--start-bonus wants a bonus sector"},
      {"--headless --frames 2 --start-bonus 254 --start-screen 9", "do not go together"},
      // Bonus sectors past the map's last node have no node to tap.
      {"--headless --frames 2 --start-bonus 300", "no bonus node for sector 300"},
      {"--headless --frames 2 --input " STARLANE_SOURCE_DIR
       "/fuzz/regressions/input_script/huge_numbers.txt",
       "line 1"},
  };
  for (const Case& c : cases) {
    Result r = run(c.args);
    EXPECT_NE(r.code, 0) << c.args;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(HarnessCli, ABadScriptLineIsReportedWithItsNumber) {
  auto script = temp("bad.txt");
  // The first line is valid and the second is not, so the reported number must be 2, counting from
  // 1.
  std::ofstream(script) << "0 down 1 2\n1 jump\n";
  Result r = run("--headless --frames 2 --input " + script.string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
}

TEST(HarnessCli, HeadlessRunWritesTheDumpWithDisplayAndStateAndScreenshots) {
  auto dump = temp("dump.json");
  auto shot = temp("shot.png");
  auto save = temp("save");
  // A dump left by an earlier run could otherwise be read as this run's result.
  std::filesystem::remove(dump);
  Result r = run("--headless --frames 5 --display 1080x2340 --save-dir " + save.string() +
                 " --dump-state " + dump.string() + " --screenshot 4:" + shot.string());
  // Stops here on failure, since the steps below need the files that only a successful run writes.
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(dump);
  auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["frame"], 5);
  EXPECT_TRUE(doc.contains("state"));
  EXPECT_TRUE(doc.contains("profile"));
  EXPECT_TRUE(doc["state"].contains("level_sure"));
  EXPECT_TRUE(doc["profile"].contains("parameter_Coin"));
  // The exact size depends on the picture, so this asks only for more than a trivial file. The
  // screenshot is taken at frame 4 of the 5 that run.
  EXPECT_GT(std::filesystem::file_size(shot), 100u);
}

TEST(HarnessCli, SigtermEndsAHeadlessRunAtTheEndOfAFrameWithItsDump) {
  auto dump = temp("stopped.json");
  auto save = temp("save_stopped");
  std::filesystem::remove(dump);
  for (const char* sig : {"TERM", "INT"}) {
    // The shell starts the game in the background, stops it once it is running, and
    // reports the exit status.
    std::string script = std::string(STARLANE_BINARY) +
                         " --headless --frames 100000000 --save-dir " + save.string() +
                         " --dump-state " + dump.string() + " & pid=$!; sleep 3; kill -" + sig +
                         " $pid; wait $pid; echo status=$?";
    Result r = shell(script);
    // A run ended by a signal reports 128 plus the signal's number: 128 + 15 = 143 for TERM and
    // 128 + 2 = 130 for INT. The status is read from the printed text because the shell itself
    // ends with the result of the echo.
    EXPECT_NE(r.output.find(std::string("status=") + (sig[0] == 'T' ? "143" : "130")),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("stopped by signal"), std::string::npos) << r.output;
    std::ifstream in(dump);
    auto doc = nlohmann::json::parse(in);
    EXPECT_GE(doc["frame"].get<long long>(), 0);
    // The frame count asked for is far more than three seconds can run, so a lower number in the
    // dump shows that the signal ended the run.
    EXPECT_LT(doc["frame"].get<long long>(), 100000000);
  }
}

std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two copies of the game on one save folder used to write their own profiles over each
// other's progress. The second is refused, says why, and writes nothing; the first plays on.
TEST(HarnessCli, ASecondCopyOnTheSameSaveFolderIsRefusedAndWritesNothing) {
  auto save = temp("two_copies");
  std::filesystem::remove_all(save);
  std::filesystem::create_directories(save);
  auto file = save / "savedata.ini";
  auto first_dump = temp("two_copies_first.json");
  auto second_dump = temp("two_copies_second.json");
  std::filesystem::remove(first_dump);
  // The first copy sits on the menu until it is stopped; the second starts once the first has
  // written its start-up profile, and would write its own (scrambled from another seed, so
  // the bytes differ) at once.
  std::ofstream(temp("back.txt")) << "5 key Backspace down\n6 key Backspace up\n";
  std::string bin = STARLANE_BINARY;
  std::string script =
      bin + " --headless --frames 100000000 --save-dir " + save.string() + " --dump-state " +
      first_dump.string() + " & pid=$!; while [ ! -s " + file.string() +
      " ]; do sleep 0.05; done; sleep 0.3; cp " + file.string() + " " + file.string() +
      ".before; " + bin + " --headless --frames 30 --seed 2 --save-dir " + save.string() +
      " --input " + temp("back.txt").string() + " --dump-state " + second_dump.string() +
      "; echo second=$?; kill -TERM $pid; wait $pid; echo first=$?";
  Result r = shell(script);
  EXPECT_NE(r.output.find("second=3"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("already running with the save folder " + save.string()),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("first=143"), std::string::npos) << r.output;
  EXPECT_FALSE(std::filesystem::exists(second_dump)) << "the second copy did not run";
  EXPECT_EQ(file_text(file), file_text(file.string() + ".before")) << "and wrote nothing";

  // The first copy was killed outright: its lock went with it, and the next start plays.
  std::string killed = bin + " --headless --frames 100000000 --save-dir " + save.string() +
                       " & pid=$!; sleep 1; kill -KILL $pid; wait $pid; " + bin +
                       " --headless --frames 5 --save-dir " + save.string() + "; echo next=$?";
  r = shell(killed);
  EXPECT_NE(r.output.find("next=0"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(save / "starlane.lock"));
}

}  // namespace

namespace {

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A windowed run on SDL's off-screen video driver, with an input script.
Result run_window(const std::filesystem::path& save, const std::string& script,
                  const std::string& args) {
  std::ofstream(save / "in.txt") << script;
  return shell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(STARLANE_BINARY) +
               " --save-dir " + save.string() + " --input " + (save / "in.txt").string() + " " +
               args);
}

}  // namespace

// The level editor's landscape window is its own: it is never written as the game's window
// size, and leaving the editor gives the game back the window it had.
TEST(HarnessCli, TheLevelEditorLeavesTheGamesWindowSizeAlone) {
  auto save = temp("editor_window");
  std::filesystem::remove_all(save);
  std::filesystem::create_directories(save);
  const std::string before = "[Window]\nwidth=360\nheight=640\nfullscreen=0\n";
  // E on the menu opens the editor; the end of the run, or its exit command, closes it.
  struct Case {
    const char* what;
    std::string script;
    const char* screen;
  } cases[] = {
      {"the window closed in the editor", "30 key E down\n31 key E up\n", "editor"},
      {"the editor's exit command", "30 key E down\n31 key E up\n120 down 1716 66\n122 up\n",
       "Menu"},
  };
  for (const Case& c : cases) {
    std::ofstream(save / "desktop.ini") << before;
    std::filesystem::remove(save / "dump.json");
    Result r =
        run_window(save, c.script,
                   "--start-screen 1 --frames 200 --dump-state " + (save / "dump.json").string());
    ASSERT_EQ(r.code, 0) << c.what << ": " << r.output;
    auto dump = nlohmann::json::parse(std::ifstream(save / "dump.json"));
    EXPECT_EQ(dump["screen"]["name"], c.screen) << c.what;
    std::string after = read_file(save / "desktop.ini");
    EXPECT_NE(after.find("width=360\n"), std::string::npos) << c.what << ":\n" << after;
    EXPECT_NE(after.find("height=640\n"), std::string::npos) << c.what << ":\n" << after;
  }
}

// A [Keys] line the game cannot read is reported once, its action keeps the default keys,
// and the player's line stays as written; a line the file lacks is filled in.
TEST(HarnessCli, UnreadableKeyLinesAreReportedAndKeptAsWritten) {
  auto save = temp("bad_keys");
  std::filesystem::remove_all(save);
  std::filesystem::create_directories(save);
  std::ofstream(save / "desktop.ini") << "[Keys]\nthrust=Bogus,Spaec\nback=\n";
  Result r = run_window(save, "", "--frames 30");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(count_of(r.output, "'Bogus' is not a key name"), 1u) << r.output;
  EXPECT_EQ(count_of(r.output, "'Spaec' is not a key name"), 1u) << r.output;
  EXPECT_EQ(count_of(r.output, "back: no key named"), 1u) << r.output;
  std::string after = read_file(save / "desktop.ini");
  EXPECT_NE(after.find("thrust=Bogus,Spaec\n"), std::string::npos) << after;
  EXPECT_NE(after.find("back=\n"), std::string::npos) << after;
  EXPECT_NE(after.find("fullscreen=F11\n"), std::string::npos) << after;
}

// A FIFO in place of a file the game reads hung the start, and a link to /dev/zero read
// without end until the allocation failed. Neither is waited on or read now, nor replaced.
TEST(HarnessCli, SpecialFilesInTheSaveFolderAreNeitherWaitedOnNorReadWithoutEnd) {
  for (const char* special : {"fifo", "/dev/zero", "/dev/urandom"}) {
    auto save = temp(std::string("special_") + (special[0] == 'f' ? "fifo" : special + 5));
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    for (const char* name : {"savedata.ini", "desktop.ini", "social_login", "services.json"}) {
      if (special[0] == 'f')
        ::mkfifo((save / name).c_str(), 0644);
      else
        std::filesystem::create_symlink(special, save / name);
    }
    Result r = shell("timeout 60 " + std::string(STARLANE_BINARY) +
                     " --headless --frames 30 --save-dir " + save.string() + "; echo status=$?");
    EXPECT_NE(r.output.find("status=0"), std::string::npos) << special << "\n" << r.output;
    for (const char* name : {"savedata.ini", "desktop.ini", "social_login", "services.json"}) {
      if (special[0] == 'f')
        EXPECT_TRUE(std::filesystem::is_fifo(save / name)) << name;
      else
        EXPECT_TRUE(std::filesystem::is_symlink(save / name)) << name;
    }
  }
}

// Settings changed on the settings screen were lost when the window was closed there.
TEST(HarnessCli, ClosingTheWindowOnTheSettingsScreenKeepsWhatWasChanged) {
  auto save = temp("settings_close");
  std::filesystem::remove_all(save);
  std::filesystem::create_directories(save);
  // The sound card, tapped once: sound off. The window closes after frame 40.
  Result r = run_window(save, "20 down 100 292\n21 up\n",
                        "--start-screen 3 --frames 40 --dump-state " + (save / "d.json").string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(save / "d.json");
  auto doc = nlohmann::json::parse(in);
  ASSERT_EQ(doc["profile"]["parameter_Pref_Sound"], 0) << "the tap turned the sound off";
  Result next = run("--headless --frames 2 --save-dir " + save.string() + " --dump-state " +
                    (save / "next.json").string());
  ASSERT_EQ(next.code, 0) << next.output;
  std::ifstream again(save / "next.json");
  EXPECT_EQ(nlohmann::json::parse(again)["profile"]["parameter_Pref_Sound"], 0);
}

// Temporary files of writers killed before their rename stayed until the same file was
// written again (a replay's, perhaps never); the start clears them.
TEST(HarnessCli, TheStartClearsWhatKilledWritersLeftBehind) {
  auto save = temp("stale_temporaries");
  std::filesystem::remove_all(save);
  std::filesystem::create_directories(save / "replays");
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);  // its pid now names no process
  const std::string dead = ".tmp-" + std::to_string(child);
  const std::string alive = ".tmp-" + std::to_string(getpid());
  for (const auto& p : {save / ("particuler.ini" + dead), save / ("savedata.ini" + dead),
                        save / "replays" / ("007.txt" + dead), save / "savedata.ini.erase",
                        save / ("desktop.ini" + alive)})
    std::ofstream(p) << "half written";
  Result r = run("--headless --frames 2 --save-dir " + save.string());
  ASSERT_EQ(r.code, 0) << r.output;
  for (const auto& p : {save / ("particuler.ini" + dead), save / ("savedata.ini" + dead),
                        save / "replays" / ("007.txt" + dead), save / "savedata.ini.erase"})
    EXPECT_FALSE(std::filesystem::exists(p)) << p;
  EXPECT_TRUE(std::filesystem::exists(save / ("desktop.ini" + alive))) << "its writer lives";
}

// With no language stored yet, a window opens in the desktop's language when it is one of
// the ten; a stored choice, a language the game lacks and a headless run stay as they were.
TEST(HarnessCli, AFirstRunTakesTheDesktopsLanguage) {
  struct Case {
    const char* what;
    const char* env;
    bool stored_english;
    bool headless;
    double expected;
  } cases[] = {
      {"German desktop, first run", "LANG=de_DE.UTF-8", false, false, 3},
      {"LANGUAGE before LANG", "LANGUAGE=zh_CN:en LANG=de_DE.UTF-8", false, false, 8},
      {"a language the game lacks", "LANG=nl_NL.UTF-8", false, false, 0},
      {"English already chosen", "LANG=de_DE.UTF-8", true, false, 0},
      {"headless runs repeat in English", "LANG=de_DE.UTF-8", false, true, 0},
  };
  for (const Case& c : cases) {
    auto save = temp("first_language");
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    if (c.stored_english) {
      // A run that stores the profile, then the desktop language changes.
      ASSERT_EQ(run("--headless --frames 5 --save-dir " + save.string()).code, 0);
    }
    std::string dump = (save / "dump.json").string();
    std::string env = std::string("env -u LC_ALL -u LC_MESSAGES -u LANGUAGE ") + c.env +
                      " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
    std::string mode = c.headless ? " --headless" : "";
    Result r = shell(env + STARLANE_BINARY + mode + " --frames 30 --save-dir " + save.string() +
                     " --dump-state " + dump);
    ASSERT_EQ(r.code, 0) << c.what << ": " << r.output;
    auto state = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(state["profile"]["parameter_Pref_Language"].get<double>(), c.expected) << c.what;
  }
}
