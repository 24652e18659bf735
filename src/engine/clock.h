#pragma once

#include <cstdint>

namespace engine {

// The only way game code reads wall-clock time: the calendar second of the year (bonus
// countdowns) and a microsecond counter (the score). Tests replace it with ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1 January 00:00:00 of the current year, local time.
  virtual std::int64_t second_of_year() const = 0;
  // Microseconds on a monotonic counter.
  virtual std::int64_t microseconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t second_of_year() const override;
  std::int64_t microseconds() const override;
};

// A clock that only moves when told; headless runs advance it by one frame per step.
class ManualClock final : public Clock {
 public:
  std::int64_t second_of_year() const override { return second_; }
  std::int64_t microseconds() const override { return micros_; }
  void set_second_of_year(std::int64_t s) { second_ = s; }
  void set_microseconds(std::int64_t us) { micros_ = us; }
  void advance_microseconds(std::int64_t us) { micros_ += us; }

 private:
  std::int64_t second_ = 0;
  std::int64_t micros_ = 0;
};

}  // namespace engine
