#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/desktop_settings.h"

namespace engine {
namespace {

// The game draws with SDL's software renderer when there is no graphics device to draw on;
// a device node of either kind counts, anything else in the folder does not.
TEST(GraphicsDevice, ADeviceNodeOfEitherKindCounts) {
  struct Case {
    std::vector<std::string> files;
    bool device;
  };
  const Case cases[] = {
      {{}, false},
      {{"dri/by-path/pci-0000:00:02.0-card"}, false},
      {{"null", "dri/controlD64x"}, false},
      {{"dri/card0"}, true},
      {{"dri/renderD128"}, true},
      {{"nvidia0"}, true},
  };
  const auto root = std::filesystem::temp_directory_path() /
                    ("starlane_graphics_device_" + std::to_string(static_cast<long>(getpid())));
  for (const Case& c : cases) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::string listed;
    for (const std::string& f : c.files) {
      std::filesystem::create_directories((root / f).parent_path());
      std::ofstream(root / f) << "";
      listed += f + " ";
    }
    EXPECT_EQ(has_graphics_device(root), c.device) << listed;
  }
  std::filesystem::remove_all(root);
  EXPECT_FALSE(has_graphics_device(root));  // a missing folder is no device
}

}  // namespace
}  // namespace engine
