/*
 * Answers calendar questions from local time and interval questions from the steady clock, which
 * calendar changes do not move.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

std::int64_t SystemClock::second_of_year() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // 2 January, 01:00:05 has tm_yday 1: 86400 + 3600 + 5 = 90005.
  return static_cast<std::int64_t>(local.tm_yday) * 86400 + local.tm_hour * 3600 +
         local.tm_min * 60 + local.tm_sec;
}

std::int64_t SystemClock::microseconds() const {
  using namespace std::chrono;
  return duration_cast<std::chrono::microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
