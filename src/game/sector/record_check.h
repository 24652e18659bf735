#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/sector/level_record.h"

namespace game {

// What a level record may hold. Designed sectors stay far inside these; anything beyond
// comes from a damaged file or a hostile one, and would otherwise overflow the physics
// (which works in floats) or turn positions into NaN.
namespace record_limits {
inline constexpr double kCoordinate = 100000;  // x, y, body and editor positions, units
inline constexpr double kVelocity = 200;       // units per frame
inline constexpr double kPathSpeed = 400;      // a whole path per frame
inline constexpr double kRotationSpeed = 360;  // degrees per frame
inline constexpr double kTime = 36000;         // seconds (ten hours)
inline constexpr double kFrame = 10000;        // animation frame
inline constexpr std::size_t kObjects = 5000;  // object records in one level record
inline constexpr std::size_t kKindName = 64;   // characters of a kind name kept
inline constexpr std::size_t kPathField = 16;  // characters of the path field
}  // namespace record_limits

// One thing wrong with a level record, and what was done about it.
struct RecordProblem {
  std::size_t record = 0;  // 1-based object record; 0 for the level record as a whole
  std::string kind;        // the record's kind name, as far as it could be read
  std::string message;     // "x 1e+308 is outside -100000..100000; set to 100000"
  bool held = false;       // a value outside its range was held to it
};

// "record 3 (o_15): x 1e+308 is outside ...", or the message alone for the whole record.
std::string describe(const RecordProblem& problem);

struct CheckedLevel {
  std::vector<ObjectRecord> records;  // usable records, values held to the limits
  std::vector<RecordProblem> problems;
};

// Reads a level record like read_level_record, checking every object record on the way:
// numbers that are not numbers or lie outside the limits, kinds that name no kind (kept:
// they still size the sector, and the loader skips them), paths that name no path, records
// beyond kObjects and exact copies of an object already placed on the same spot.
// Out-of-range numbers are held to the nearest limit (rotations are turned into one
// revolution); records beyond the count and copies are left out. Each is one problem.
CheckedLevel read_checked_level_record(std::string_view text);

// The problems alone: what an importer shows before it accepts a file.
std::vector<RecordProblem> check_level_record(std::string_view text);

}  // namespace game
