/*
 * Pure calculations for the clock, medals, clear score, prices and text size; they depend only on
 * their arguments and fixed tables.
 */
#include "game/sector/hud/rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "game/store/achievements.h"

namespace game {

int timer_frame(double limit, double left) {
  double step = limit / kTimerFrames;
  // A limit of zero or less, or NaN, has no usable step: any time left shows the first frame,
  // otherwise the last.
  if (!(step > 0)) return left > 0 ? 0 : kTimerFrames - 1;
  // With a limit of 60 and 30 seconds left, the step is 3.75 and 30 / 3.75 gives frame 8, which is
  // still silver. Clamping covers time left above the limit or below zero.
  double f = std::round((limit - left) / step);
  return static_cast<int>(std::clamp(f, 0.0, static_cast<double>(kTimerFrames - 1)));
}

int medal_of_frame(int frame) {
  if (frame >= 0 && frame <= 4) return 3;
  if (frame >= 5 && frame <= 9) return 2;
  if (frame >= 10 && frame <= 14) return 1;
  return 0;
}

ClearScore clear_score(double seconds_left, double tick_us, double now_us) {
  // The cap of 999999 keeps the fraction at six digits, so text and value agree. With 42.7 seconds
  // left and a clear 250000 microseconds after the tick, the fraction is 750000, the value
  // 42750000 and the shown score 42750.
  double f = std::clamp(tick_us - now_us + 1000000, 0.0, 999999.0);
  auto s = static_cast<std::int64_t>(std::max(0.0, std::floor(seconds_left)));
  auto us = static_cast<std::int64_t>(f);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%06lld", static_cast<long long>(us));
  ClearScore out;
  out.text = std::to_string(s) + digits;
  out.value = s * 1000000 + us;
  out.shown = out.value / 1000;
  return out;
}

int continue_price(double sector) {
  // Sector 14 costs 2, sector 15 costs 3 and sector 30 costs 4; negative sectors stay at 2.
  return 2 + static_cast<int>(std::max(0.0, std::floor(sector / 15)));
}

double coin_text_scale(double coins) {
  if (coins >= 1000) return 0.55;
  if (coins >= 100) return 0.6;
  return 0.75;
}

bool bring_it_on_rung(double n) {
  // Only an exact match counts; a number between two rungs gives false.
  return std::find(kBringItOnCounts.begin(), kBringItOnCounts.end(), n) != kBringItOnCounts.end();
}

}  // namespace game
