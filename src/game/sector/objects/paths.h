#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace game {

// A movement path: a polyline in sector units, relative to its follower's path origin (the
// creation position minus (100, 100)). Every path of the game starts at (100, 100), so a
// follower sets out from where it was placed. A closed path also runs from its last point
// back to its first.
class Path {
 public:
  Path() = default;
  Path(std::vector<engine::Vec2> points, bool closed);

  // The point at fraction `t` of the path's length, measured along the path. `t` is held to
  // 0..1 (NaN counts as 0); a path of one point, or of points all in one place, always
  // gives that point.
  engine::Vec2 point_at(double t) const;

  double length() const { return length_; }
  bool closed() const { return closed_; }
  const std::vector<engine::Vec2>& points() const { return points_; }

 private:
  std::vector<engine::Vec2> points_;
  std::vector<double> cumulative_;  // length up to each segment's end
  bool closed_ = false;
  double length_ = 0;
};

// How far `pos` moves each frame for a given path speed: obstacles move `path_hiz` / 400 of
// the path per frame, free rock parts `path_hiz` / 100.
inline double obstacle_path_step(double path_hiz) {
  return path_hiz / 400;
}
inline double free_rock_path_step(double path_hiz) {
  return path_hiz / 100;
}

// One frame of path motion: `pos` + `step`, set back to 0 once it reaches 1 (the follower
// jumps to the path's beginning). A negative step runs the path backwards and wraps below 0
// to the end. A step that is not finite leaves `pos` where it is.
double advance_path_pos(double pos, double step);

// `pos` after `frames` frames of advance_path_pos, with the same rounding as stepping
// frame by frame.
double path_pos_after(double pos, double step, long long frames);

// The game's numbered paths, loaded from `<data>/paths/NN.json`.
class PathSet {
 public:
  static constexpr int kCount = 30;
  // The path that holds its follower still.
  static constexpr int kStill = 24;

  // Loads paths 0..kCount-1 from `paths_dir`. Returns one message per file that is missing
  // or cannot be used; those paths then hold their followers still.
  std::vector<std::string> load(const std::filesystem::path& paths_dir);

  // What a path file may hold: far more than any designed path, little enough that the
  // length stays finite and followers stay within the physics' reach.
  static constexpr std::size_t kMaxPoints = 4096;
  static constexpr double kMaxCoordinate = 100000;
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

  // Parses one path file's text; the message says what is wrong when it returns nothing.
  static std::optional<Path> parse(std::string_view json, std::string& error);

  // nullptr for a number without a loaded path.
  const Path* find(int number) const;

  // The path number a record's path field names: "" and "0" are path 0, "7" and "path_7"
  // are path 7. Anything else names no path.
  static std::optional<int> number_of(std::string_view path_field);

  // Where a follower is placed, relative to its path origin, at fraction `pos`. An unknown
  // path holds it at its start, (100, 100), as path 24 does.
  engine::Vec2 position(int number, double pos) const;
  engine::Vec2 position(std::string_view path_field, double pos) const;

  // Where a follower that is at `pos` now is placed once `frames` more frames have passed.
  engine::Vec2 position_after(int number, double pos, double step, long long frames) const;

 private:
  std::vector<std::optional<Path>> paths_ = std::vector<std::optional<Path>>(kCount);
};

// The start of every path relative to its origin.
inline constexpr engine::Vec2 kPathStart{100, 100};

}  // namespace game
