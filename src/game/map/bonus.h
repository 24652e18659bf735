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
std::string cevir(double seconds);

// Seconds until a bonus node opens, from its opening second of the year, the current second
// of the year and its countdown length. Openings carry no year, so across the turn of the
// year the stored moment is taken as the nearest one to now (at most half a year away); a
// countdown longer than its own length (the clock was set back) starts again from now, and
// `opening` is changed to say so. The first-visit mark is taken as it stands.
double bonus_remaining(double& opening, double now, double sure);

// Leaves the bonus sector being played (BonusCikis): records when its node opens again,
// stores the coins collected and goes to the map.
void BonusCikis(Game& g);

// Shows the end panel of a bonus sector and its map button; `finished` when the exit was
// reached, otherwise the sector failed.
void open_bonus_end_panel(engine::Runtime& rt, bool finished);

// A bonus node o_bonus.
class BonusNode : public TapNode {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // Set by the layout before the first frame.
  double b = 0, sure = 0, la = 0;
  bool opened = false;
  double suretim = 0;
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

// The bonus end panel o_bonus_end_zemin.
class BonusEndPanel : public GameEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  std::string title;
  int coin_frame = 0;
};

// Its map button o_bonus_end_map_button.
class BonusMapButton : public ArmedButton {
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  void act() override;
};

void register_bonus_kinds(engine::KindRegistry& kinds);

}  // namespace game
