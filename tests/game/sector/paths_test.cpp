/*
 * Exercises path following from three sides: the shape of the shipped paths, the arithmetic that
 * moves a position along a path, and the loading and parsing of path files. The shipped set is
 * loaded once and shared read-only by the suite, whose tests ask it for a point either at a
 * fraction of a path or after a number of frames. The arithmetic tests need no files and hold the
 * direct computation to the same result as frame-by-frame stepping. The loading tests build broken
 * input and check both the message and the fallback place, (100, 100), where a follower without a
 * usable path is held.
 */
#include "game/sector/objects/paths.h"

#include "game/sector/sector_content.h"
#include "game/store/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

namespace game {
namespace {

constexpr double kNear = 1e-6;

// Uses EXPECT rather than ASSERT, so a miss in x still reports y and the caller's loop goes on to
// its other cases.
void expect_at(engine::Vec2 got, double x, double y, const std::string& what) {
  EXPECT_NEAR(got.x, x, kNear) << what;
  EXPECT_NEAR(got.y, y, kNear) << what;
}

class ShippedPaths : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the tests must treat the set as read-only; a change made by
  // one would be seen by the next. Load problems are kept here and judged in the first test.
  static void SetUpTestSuite() {
    paths_ = new PathSet();
    problems_ = paths_->load(std::filesystem::path(STARLANE_BUILD_DATA_DIR) / "paths");
  }
  static void TearDownTestSuite() {
    delete paths_;
    paths_ = nullptr;
  }
  static PathSet* paths_;
  static std::vector<std::string> problems_;
};
PathSet* ShippedPaths::paths_ = nullptr;
std::vector<std::string> ShippedPaths::problems_;

TEST_F(ShippedPaths, AllThirtyLoadAndStartWhereTheFollowerWasPlaced) {
  EXPECT_TRUE(problems_.empty()) << problems_.front();
  for (int n = 0; n < PathSet::kCount; ++n) {
    const Path* path = paths_->find(n);
    ASSERT_NE(path, nullptr) << n;
    expect_at(path->point_at(0), 100, 100, "start of path " + std::to_string(n));
    // The still path is exempt because it has no distance to cover.
    if (n != PathSet::kStill) {
      EXPECT_GT(path->length(), 0) << n;
    }
  }
}

TEST_F(ShippedPaths, Path24HoldsStill) {
  for (double t : {0.0, 0.3, 0.999, 1.0}) {
    expect_at(paths_->position(PathSet::kStill, t), 100, 100, std::to_string(t));
  }
  // A start of 0.2 and many wraps at a high speed must not move the follower either, since every
  // position on this path is the same point.
  expect_at(paths_->position_after(PathSet::kStill, 0.2, obstacle_path_step(22), 12345), 100, 100,
            "after frames");
  expect_at(paths_->position("24", 0.5), 100, 100, "by field");
}

TEST_F(ShippedPaths, KeyPointsOfTheShapes) {
  struct Case {
    int path;
    double t;
    double x, y;
  };
  // Fractions are measured by distance, not by point count. The square of path 8 has sides of 256
  // and a perimeter of 1024, so 0.625 is 640 units: 256 right, 256 down, then 128 back to the
  // left, which gives (356 - 128, 356) = (228, 356).
  const Case cases[] = {
      // Shuttle: out to the far end at half way, back home at the end.
      {0, 0.25, 228, 100},
      {0, 0.5, 356, 100},
      {0, 0.75, 228, 100},
      {0, 1.0, 100, 100},
      {3, 0.5, 100, -156},
      // Square, measured along its sides.
      {8, 0.25, 356, 100},
      {8, 0.5, 356, 356},
      {8, 0.625, 228, 356},
      {9, 0.25, 100, 356},
      // Circle below the start: the bottom is half way round.
      {10, 0.5, 100, 356},
      {12, 0.5, 100, 612},
      // Open stream: the far end at 1.
      {25, 0.5, 100, 612},
      {25, 1.0, 100, 1124},
      // The figure eight crosses its start half way.
      {18, 0.5, 100, 100},
      {19, 0.5, 100, 100},
      // The wave turns back at its far end.
      {29, 0.5, 612, 100},
  };
  for (const Case& c : cases) {
    expect_at(paths_->position(c.path, c.t), c.x, c.y,
              "path " + std::to_string(c.path) + " at " + std::to_string(c.t));
  }
  // Clockwise on screen sets off to the right, anticlockwise to the left.
  EXPECT_GT(paths_->position(10, 0.01).x, 100);
  // A small fraction is used because at 0 both circles are at x 100 and their directions could not
  // be told apart.
  EXPECT_LT(paths_->position(11, 0.01).x, 100);
}

TEST_F(ShippedPaths, ClosedPathsWrapSeamlesslyAndOpenOnesJumpBack) {
  // Speed 5 gives a step of 1/80, or 0.0125. The eightieth step completes the pass and the
  // position becomes exactly 0, it does not rest at 1.
  const double step = obstacle_path_step(5);
  // Path speed 5: one pass in 80 frames, then the path starts again.
  EXPECT_EQ(path_pos_after(0, step, 80), 0);
  EXPECT_NEAR(path_pos_after(0, step, 40), 0.5, kNear);
  EXPECT_NEAR(path_pos_after(0, step, 79), 79.0 / 80, kNear);
  expect_at(paths_->position_after(8, 0, step, 80), 100, 100, "square, one pass");
  // 100 frames are one pass of 80 and 20 more; 20/80 of the perimeter is 256 units, the first
  // corner.
  expect_at(paths_->position_after(8, 0, step, 100), 356, 100, "square, a quarter more");

  // The last place before the wrap is next to the start on a closed path...
  engine::Vec2 before = paths_->position_after(10, 0, step, 79);
  // The circle is 256 across and so about 804 round; one frame of 80 covers about 10 units, well
  // under the bound of 30.
  EXPECT_LT(std::hypot(before.x - 100, before.y - 100), 30);
  // ...and at the far end of an open one, which then jumps home.
  expect_at(paths_->position_after(26, 0, step, 79), 100 + 1024 * 79.0 / 80, 100, "stream");
  expect_at(paths_->position_after(26, 0, step, 80), 100, 100, "stream, jumped back");
}

// The comparison is exact, not near: the direct computation must reproduce even the rounding that
// repeated addition gathers, or a follower placed by frame count would drift from one that was
// stepped. Samples are 97 frames apart, a prime, so that they fall at varied points of a pass. The
// start at 1.0 covers a follower already at the end.
TEST(PathPos, AfterFramesMatchesSteppingFrameByFrame) {
  const double speeds[] = {0.5, 1, 2, 3, 5, 7, 15, 22};
  const double starts[] = {0, 0.5, 0.99, 1.0};
  for (double hiz : speeds) {
    for (double start : starts) {
      double step = obstacle_path_step(hiz);
      double pos = start;
      for (long long n = 1; n <= 2000; ++n) {
        pos = advance_path_pos(pos, step);
        if (n % 97 == 0 || n == 2000) {
          ASSERT_EQ(path_pos_after(start, step, n), pos) << hiz << " " << start << " " << n;
        }
      }
    }
  }
  // A huge count reduces to the same place as a small one a whole number of passes away.
  double step = obstacle_path_step(3);
  // A pass takes a whole number of frames because the wrap goes to 0 and drops the remainder: 133
  // steps of 0.0075 reach 0.9975 and the 134th wraps.
  long long pass = 134;  // frames of one pass at speed 3: 1/0.0075 rounded up
  EXPECT_EQ(path_pos_after(0, step, 1'000'000'000'000LL * pass + 17), path_pos_after(0, step, 17));
}

TEST(PathPos, OddSpeeds) {
  // A step of zero or NaN leaves the position alone, while an infinite position counts as 0 before
  // the step is added.
  EXPECT_EQ(advance_path_pos(0.3, 0), 0.3);
  EXPECT_EQ(advance_path_pos(0.3, std::numeric_limits<double>::quiet_NaN()), 0.3);
  EXPECT_EQ(advance_path_pos(std::numeric_limits<double>::infinity(), 0.1), 0.1);
  EXPECT_NEAR(advance_path_pos(0.1, -0.25), 0.85, kNear);  // backwards wraps to the end
  // Three backward steps go 0.1, 0.85, 0.6, 0.35, so the remainder is carried over the wrap.
  EXPECT_NEAR(path_pos_after(0.1, -0.25, 3), 0.35, kNear);
  // Forwards the overshoot is dropped: 1.4 becomes 0, not 0.4.
  EXPECT_EQ(advance_path_pos(0.9, 0.5), 0);
  EXPECT_NEAR(free_rock_path_step(2), 0.02, 1e-12);
  EXPECT_NEAR(obstacle_path_step(2), 0.005, 1e-12);
}

TEST(PathSetLoad, NumbersOfPathFields) {
  EXPECT_EQ(PathSet::number_of(""), 0);
  EXPECT_EQ(PathSet::number_of("0"), 0);
  EXPECT_EQ(PathSet::number_of("7"), 7);
  EXPECT_EQ(PathSet::number_of("29"), 29);
  // The bare number and the prefixed name are both accepted. A prefix without digits, a sign, or a
  // number too large to hold gives no value rather than a partial or clamped one.
  EXPECT_EQ(PathSet::number_of("path_12"), 12);
  EXPECT_EQ(PathSet::number_of("path_"), std::nullopt);
  EXPECT_EQ(PathSet::number_of("-1"), std::nullopt);
  EXPECT_EQ(PathSet::number_of("abc"), std::nullopt);
  EXPECT_EQ(PathSet::number_of("99999999999999999999"), std::nullopt);
}

TEST(PathSetLoad, UnknownOrMissingPathsHoldTheirFollowersStill) {
  PathSet paths;
  std::vector<std::string> problems = paths.load("/nonexistent/starlane/paths");
  // Each path that fails to load adds one problem, so a missing folder yields as many as there are
  // paths.
  EXPECT_EQ(problems.size(), static_cast<std::size_t>(PathSet::kCount));
  EXPECT_EQ(paths.find(0), nullptr);
  expect_at(paths.position(0, 0.5), 100, 100, "missing path 0");
  // 30 is one past the last path and -1 is below the first; both must fall back without indexing
  // out of the set.
  expect_at(paths.position(30, 0.5), 100, 100, "path 30");
  expect_at(paths.position(-1, 0.5), 100, 100, "path -1");
  expect_at(paths.position("abc", 0.5), 100, 100, "path abc");
}

TEST(PathSetLoad, BrokenFilesSayWhatIsWrong) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "expected an object"},
      {R"({"points": [[1, 2]]})", "\"closed\""},
      {R"({"closed": 1, "points": [[1, 2]]})", "\"closed\""},
      {R"({"closed": true, "points": []})", "\"points\""},
      {R"({"closed": true, "points": [[1, 2], [3]]})", "point 1"},
      {R"({"closed": true, "points": [[1, "2"]]})", "point 0"},
      // Finite points whose length overflows would turn every follower into NaN.
      {R"({"closed": true, "points": [[100, 100], [1e308, 100], [-1e308, 100]]})",
       "point 1 lies outside"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PathSet::parse(c.json, error).has_value()) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
  }
  std::string error;
  // Coinciding points are valid input with a length of zero, so the lookup must not divide by that
  // length.
  auto ok = PathSet::parse(R"({"closed": false, "points": [[100, 100], [100, 100]]})", error);
  ASSERT_TRUE(ok.has_value());
  expect_at(ok->point_at(0.7), 100, 100, "points all in one place");
}

TEST(PathSetLoad, TooManyPointsAndOversizedFilesAreRefusedAndTold) {
  std::string many = R"({"closed": false, "points": [)";
  // The inclusive bound writes one point more than the limit.
  for (std::size_t i = 0; i <= PathSet::kMaxPoints; ++i)
    many += (i ? ",[" : "[") + std::to_string(i) + ",1]";
  many += "]}";
  std::string error;
  EXPECT_FALSE(PathSet::parse(many, error).has_value());
  EXPECT_NE(error.find("points; at most"), std::string::npos) << error;

  test::TempDir data;
  std::filesystem::create_directories(data / "paths");
  test::write_file(data / "paths" / "03.json", std::string(PathSet::kMaxFileBytes + 1, ' '));
  // The capture has to surround the constructor, because loading and its reports happen there.
  testing::internal::CaptureStderr();
  game::SectorContent content(data.path());
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("03.json: larger than any path file"), std::string::npos) << told;
  EXPECT_NE(told.find("00.json: cannot be read"), std::string::npos) << told;
  // Only 03.json exists, and it is too large; the others cannot be read, so the count is again one
  // per path.
  EXPECT_EQ(content.problems.size(), static_cast<std::size_t>(PathSet::kCount));
}

TEST(PathShape, PointAtClampsOddFractions) {
  Path line({{0, 0}, {10, 0}}, false);
  expect_at(line.point_at(-0.5), 0, 0, "below 0");
  expect_at(line.point_at(2), 10, 0, "above 1");
  expect_at(line.point_at(std::numeric_limits<double>::quiet_NaN()), 0, 0, "NaN");
  Path loop({{0, 0}, {10, 0}}, true);
  // Closing the path adds the segment back, 10 + 10 = 20. At 0.75 the distance is 15, which is 5
  // into the return, so x is 5.
  EXPECT_EQ(loop.length(), 20);
  expect_at(loop.point_at(0.75), 5, 0, "on the way back");
  expect_at(Path().point_at(0.5), 100, 100, "empty path");
}

}  // namespace
}  // namespace game
