// The level record reader and its checks: whatever the text, the checked records lie inside
// the limits, and writing them out and checking again finds nothing more to hold.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/sector/level_record.h"
#include "game/sector/record_check.h"

namespace {

#define require(ok) check(ok, #ok)
void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: %s does not hold\n", what);
  std::abort();
}

bool within(double v, double limit) {
  return std::isfinite(v) && std::fabs(v) <= limit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace lim = game::record_limits;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  game::CheckedLevel checked = game::read_checked_level_record(text);
  require(checked.records.size() <= lim::kObjects);
  for (const game::ObjectRecord& r : checked.records) {
    require(within(r.x, lim::kCoordinate) && within(r.y, lim::kCoordinate));
    require(within(r.vx, lim::kVelocity) && within(r.vy, lim::kVelocity));
    require(within(r.path_hiz, lim::kPathSpeed) && within(r.rotasyon_hiz, lim::kRotationSpeed));
    require(within(r.rotation, 360) && r.pos >= 0 && r.pos <= 1);
    require(within(r.time, lim::kTime));
  }
  for (const game::RecordProblem& p : checked.problems) require(!game::describe(p).empty());
  // Held values stay held: the written form checks clean of range problems.
  std::string again = game::write_level_record(checked.records);
  game::CheckedLevel second = game::read_checked_level_record(again);
  if (second.records.size() != checked.records.size())
    for (const game::RecordProblem& p : second.problems)
      std::fprintf(stderr, "fuzz: written again: %s\n", game::describe(p).c_str());
  require(second.records.size() == checked.records.size());
  // (Asked of the problem itself: a quoted field text may hold any words.)
  for (const game::RecordProblem& p : second.problems) require(!p.held);
  return 0;
}
