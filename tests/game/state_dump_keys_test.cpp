#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

// The state dump is read by the harness's users (tests, tools, the level bot), so its keys
// are an interface: every key of every screen's dump, down to each kind's own variables, is
// listed in tests/data/dump_keys.txt. A renamed field must keep its key.
namespace {

std::filesystem::path temp(const std::string& name) {
  // One folder per process: other checkouts may run the same test at the same time.
  auto dir = std::filesystem::path(::testing::TempDir()) /
             ("starlane_dump_keys_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

// The key lines of one screen's dump after `frames` frames.
void add_keys(int screen, std::set<std::string>& out) {
  auto dump = temp("dump" + std::to_string(screen) + ".json");
  auto save = temp("save" + std::to_string(screen));
  std::filesystem::remove_all(save);
  std::filesystem::remove(dump);
  std::string cmd = std::string(STARLANE_BINARY) + " --headless --frames 150 --save-dir " +
                    save.string() + " --start-screen " + std::to_string(screen) + " --dump-state " +
                    dump.string() + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto doc = nlohmann::json::parse(std::ifstream(dump));
  std::string at = std::to_string(screen) + " ";
  for (auto& [key, value] : doc.items()) {
    out.insert(at + "top " + key);
    if (value.is_object())
      for (auto& [inner, unused] : value.items()) out.insert(at + key + " " + inner);
  }
  for (const auto& sound : doc["sounds"])
    for (auto& [key, unused] : sound.items()) out.insert(at + "sound " + key);
  for (const auto& e : doc["entities"]) {
    for (auto& [key, unused] : e.items()) out.insert(at + "entity " + key);
    if (e.contains("vars"))
      for (auto& [key, unused] : e["vars"].items())
        out.insert(at + "vars " + e["kind"].get<std::string>() + " " + key);
  }
}

TEST(StateDump, EveryScreensKeysStayAsListed) {
  std::set<std::string> keys;
  // Menu, map, settings, info, language, garage, shop, reset, a sector, the exhaust editor,
  // the intro and the level editor.
  for (int screen : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14}) add_keys(screen, keys);
  std::ifstream in(std::filesystem::path(STARLANE_TEST_DATA_DIR) / "dump_keys.txt");
  ASSERT_TRUE(in) << "tests/data/dump_keys.txt";
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) listed.insert(line);
  std::ostringstream missing, added;
  for (const std::string& k : listed)
    if (!keys.count(k)) missing << "  " << k << "\n";
  for (const std::string& k : keys)
    if (!listed.count(k)) added << "  " << k << "\n";
  std::ofstream(temp("dump_keys.txt")) << [&] {
    std::string all;
    for (const std::string& k : keys) all += k + "\n";
    return all;
  }();
  EXPECT_EQ(missing.str(), "") << "keys gone from the dump";
  EXPECT_EQ(added.str(), "") << "keys new in the dump (list them once they are meant; the "
                                "whole listing is in "
                             << temp("dump_keys.txt") << ")";
}

}  // namespace
