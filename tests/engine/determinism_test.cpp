/*
 * Runs the demo headless with a fixed input script and compares what different seeds produce.
 * run_demo builds a new runtime each time, plays 240 frames and returns the state dump and a
 * screenshot as raw bytes. Two runs with one seed must match byte for byte, while another seed
 * must change the dump. The dump is then parsed to make sure the run did something worth
 * comparing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "demo_screen.h"
#include "engine/harness.h"

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct RunResult {
  std::string dump;
  std::string shot;
};

RunResult run_demo(std::uint64_t seed, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  auto rt = demo::make_demo_runtime(seed);
  engine::Options o;
  o.headless = true;
  o.frames = 240;
  o.screenshots = {{200, (dir / "demo.png").string()}};
  o.dump_state = (dir / "dump.json").string();
  // The leading number is the frame: touch at 10, drag at 40, lift at 60, all before the
  // screenshot at 200.
  std::istringstream script("10 down 100 500\n40 move 300 520\n60 up\n");
  auto parsed = engine::parse_input_script(script);
  engine::InputScript input(parsed.events);
  EXPECT_EQ(engine::run_headless(*rt, o, input, {}), 0);
  return {slurp(dir / "dump.json"), slurp(dir / "demo.png")};
}

}  // namespace

// Same seed and script: byte-identical dump and screenshot. A different seed changes the run.
TEST(Determinism, SameSeedSameRunDifferentSeedDifferentRun) {
  auto base = std::filesystem::path(::testing::TempDir()) / "starlane_determinism";
  RunResult a = run_demo(7, base / "a");
  RunResult b = run_demo(7, base / "b");
  RunResult c = run_demo(8, base / "c");
  // Without these two checks, runs that wrote no files would compare equal and pass.
  ASSERT_FALSE(a.dump.empty());
  ASSERT_GT(a.shot.size(), 1000u);
  EXPECT_EQ(a.dump, b.dump);
  EXPECT_EQ(a.shot, b.shot);
  EXPECT_NE(a.dump, c.dump);

  auto doc = nlohmann::json::parse(a.dump);
  EXPECT_EQ(doc["frame"], 240);
  EXPECT_EQ(doc["screen"]["name"], "demo");
  int hits = 0;
  // The kind is tested first because e is const, and operator[] on a const json needs the key to
  // exist; only balls write "hits".
  for (const auto& e : doc["entities"])
    if (e["kind"] == "ball") hits += e["vars"]["hits"].get<int>();
  EXPECT_GT(hits, 0) << "balls in a closed box must hit the walls";
  // Keep a copy to look at.
  std::filesystem::copy_file(base / "a" / "demo.png", base / "demo_frame200.png",
                             std::filesystem::copy_options::overwrite_existing);
}
