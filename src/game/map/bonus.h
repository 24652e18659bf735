#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/game.h"
#include "game/map/tap_node.h"
#include "game/ui/armed_button.h"

namespace game {

// What earlier versions stored under every bonus node on the map's first visit, open or not
// (24 March, 07:18:31 in a year of 365 days): it locked a node for weeks once it opened. It
// now reads as "never played", and a node stores its real opening time instead.
inline constexpr double kFirstVisitOpening = 7111111;
// The longest countdown a node shows; no wait is longer than the node's own countdown.
inline constexpr double kLongestShownCountdown = 99 * 60 + 59;
inline constexpr double kSecondsInYear = 365.0 * 24 * 3600;

// Minutes and seconds of a whole number of seconds: 59 -> "00:59", 6000 -> "100:00".
std::string minutes_seconds(double seconds);

// Seconds until a bonus node opens, from its opening second of the year, the current second
// of the year and its countdown length. Openings carry no year, so across the turn of the
// year the stored moment is taken as the nearest one to now (at most half a year away); a
// countdown longer than its own length (the clock was set back) starts again from now, and
// `opening` is changed to say so. The first-visit mark is taken as it stands.
double bonus_remaining(double& opening, double now, double sure);

// Starts bonus sector `sector` from the galaxy map the way a player does: the progress that
// opens its node (the furthest sector raised to the node's opening sector where it is below),
// its countdown over (its opening a second ago), the map entered and scrolled to the node,
// and a tap on the node; then steps until the sector screen has come. The headless runs
// (`--start-bonus N`), the level bot and the replay tests all come in this way. Returns why
// it could not ("" when the sector screen runs).
std::string start_bonus_from_map(Game& g, int sector);

// A bonus node o_bonus.
class BonusNode : public TapNode {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // Set by the layout before the first frame.
  // The bonus sector (254 ...), its countdown length in seconds, and `la` the sector the
  // player must have reached for it to open.
  double b = 0, sure = 0, la = 0;
  bool opened = false;
  // The second of the year the node opens (stored per node in the save file).
  double opens_at = 0;
  double remaining = 0;
  bool started = false;  // the opening time was read

 protected:
  bool may_press() const override { return opened; }
  void tapped(bool still) override;
  void released_elsewise() override;

 private:
  void refuse();
  void start();
};

void register_bonus_kinds(engine::KindRegistry& kinds);

}  // namespace game
