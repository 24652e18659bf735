#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Frame counts of the HUD pictures the rules below step through.
inline constexpr int kTimerFrames = 16;     // s_timer
inline constexpr int kTimerLossFrames = 8;  // s_timer_gold_t, s_timer_silver_t
inline constexpr int kStarCounterFrames = 25;
inline constexpr int kScoreBarFrames = 17;  // o_level_kac_saniye

// The clock's frame for `left` seconds of a `limit`: the elapsed share in sixteenths,
// rounded, 0 to 15.
int timer_frame(double limit, double left);

// The time medal the clock's frame still allows: 3 gold (0 to 4), 2 silver (5 to 9),
// 1 bronze (10 to 14), 0 none.
int medal_of_frame(int frame);

// The score of a clear: the whole seconds left followed by six digits of the microseconds
// until the clock's next tick.
struct ClearScore {
  std::int64_t value = 0;  // all digits (stored)
  std::int64_t shown = 0;  // without the last three (whole milliseconds)
  std::string text;
};
// `tick_us` is the stamp of the clock's latest tick, `now_us` the stamp taken at the clear.
ClearScore clear_score(double seconds_left, double tick_us, double now_us);

// Coins a continue costs in a sector: 2 for sectors 1 to 14, one more every 15 sectors.
int continue_price(double sector);

// The coin counter's text scale for a balance.
double coin_text_scale(double coins);

// True when a count of earlier failures is a rung of the failure ladder.
bool bring_it_on_rung(double earlier_failures);

}  // namespace game
