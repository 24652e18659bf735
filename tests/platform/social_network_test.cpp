/*
 * Checks that the login state lives in the file whose path the constructor takes: a second object
 * built on that path stands in for the next run of the program.
 */
#include "platform/social_network.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/store/temp_dir.h"

namespace {

TEST(LocalSocialNetwork, LogInLastsAcrossRunsAndLogOutForgetsIt) {
  test::TempDir dir;
  std::filesystem::path file = dir.path() / platform::LocalSocialNetwork::kFileName;
  platform::LocalSocialNetwork first(file);
  EXPECT_EQ(first.status(), "NOT_AUTHORISED");
  first.log_in();
  EXPECT_EQ(first.status(), "AUTHORISED");
  EXPECT_EQ(platform::LocalSocialNetwork(file).status(), "AUTHORISED");
  first.log_out();
  EXPECT_EQ(first.status(), "NOT_AUTHORISED");
  // Logging out must leave no file at all, not one that says logged out.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(platform::LocalSocialNetwork(file).status(), "NOT_AUTHORISED");
}

TEST(LocalSocialNetwork, AFileItDidNotWriteCountsAsLoggedOut) {
  test::TempDir dir;
  std::filesystem::path file = dir.path() / platform::LocalSocialNetwork::kFileName;
  // In turn: an empty file, the bare word alone, and text with a line too many.
  for (const char* text : {"", "AUTHORISED", "starlane-social 1\nAUTHORISED\nextra\n"}) {
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(platform::LocalSocialNetwork(file).status(), "NOT_AUTHORISED") << text;
  }
}

}  // namespace
