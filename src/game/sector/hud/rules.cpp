#include "game/sector/hud/rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "game/store/achievements.h"

namespace game {

int timer_frame(double limit, double left) {
  double step = limit / kTimerFrames;
  if (!(step > 0)) return left > 0 ? 0 : kTimerFrames - 1;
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
  return 2 + static_cast<int>(std::max(0.0, std::floor(sector / 15)));
}

double coin_text_scale(double coins) {
  if (coins >= 1000) return 0.55;
  if (coins >= 100) return 0.6;
  return 0.75;
}

bool bring_it_on_rung(double n) {
  return std::find(kBringItOnCounts.begin(), kBringItOnCounts.end(), n) != kBringItOnCounts.end();
}

std::vector<std::pair<char, int>> gift_schedule(int n) {
  static constexpr std::array<std::pair<int, int>, 10> kShips = {
      {{5, 1}, {9, 2}, {15, 3}, {25, 4}, {29, 5}, {35, 6}, {42, 7}, {50, 8}, {60, 9}, {65, 10}}};
  std::vector<std::pair<char, int>> out;
  for (auto [sector, ship] : kShips)
    if (sector == n) out.emplace_back('r', ship);
  if (n > 0 && n % 2 == 0) out.emplace_back('f', n / 2);
  return out;
}

bool bag_owns(const std::string& bag, const std::string& id) {
  if (bag.empty()) return false;
  std::size_t start = 1;
  while (start <= bag.size()) {
    std::size_t end = bag.find('|', start);
    if (end == std::string::npos) end = bag.size();
    if (bag.compare(start, end - start, id) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::string bag_newest(const std::string& bag) {
  std::size_t bar = bag.rfind('|');
  return bar == std::string::npos ? bag : bag.substr(bar + 1);
}

}  // namespace game
