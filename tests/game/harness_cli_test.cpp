#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct Result {
  int code;
  std::string output;
};

// Runs the game binary with arguments; stdout and stderr together.
Result run(const std::string& args) {
  std::string cmd = std::string(STARLANE_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::filesystem::path temp(const std::string& name) {
  auto dir = std::filesystem::path(::testing::TempDir()) / "starlane_cli";
  std::filesystem::create_directories(dir);
  return dir / name;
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
  };
  for (const Case& c : cases) {
    Result r = run(c.args);
    EXPECT_NE(r.code, 0) << c.args;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(HarnessCli, ABadScriptLineIsReportedWithItsNumber) {
  auto script = temp("bad.txt");
  std::ofstream(script) << "0 down 1 2\n1 jump\n";
  Result r = run("--headless --frames 2 --input " + script.string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
}

TEST(HarnessCli, HeadlessRunWritesTheDumpWithDisplayAndStateAndScreenshots) {
  auto dump = temp("dump.json");
  auto shot = temp("shot.png");
  auto save = temp("save");
  std::filesystem::remove(dump);
  Result r = run("--headless --frames 5 --display 1080x2340 --save-dir " + save.string() +
                 " --dump-state " + dump.string() + " --screenshot 4:" + shot.string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(dump);
  auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["frame"], 5);
  EXPECT_TRUE(doc.contains("state"));
  EXPECT_TRUE(doc.contains("profile"));
  EXPECT_TRUE(doc["state"].contains("level_sure"));
  EXPECT_TRUE(doc["profile"].contains("parameter_Coin"));
  EXPECT_GT(std::filesystem::file_size(shot), 100u);
}

}  // namespace
