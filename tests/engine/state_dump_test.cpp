#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/harness.h"
#include "engine/runtime.h"

namespace {

// Texts from a save file or a level record may hold any bytes; the dump used to abort on
// the first that was not UTF-8.
TEST(StateDump, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  auto file = std::filesystem::path(::testing::TempDir()) / "dump_not_utf8.json";
  ASSERT_TRUE(engine::write_dump(rt, file, [](nlohmann::json& out) {
    out["profile"]["parameter_From_Room"] = std::string("Map\xff\xfe");
    out["path"] = std::string("caf\xc3");
  }));
  std::ifstream in(file);
  nlohmann::json doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["profile"]["parameter_From_Room"], "Map\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(doc["path"], "caf\xEF\xBF\xBD");
}

}  // namespace
