#pragma once

#include <string>

#include "game/sector/hud/end_screen.h"
#include "game/text/text_fit.h"

namespace game {

// The failure controller `o_failed`, made when the death shake ends: counts the failure,
// and a quarter of a second later opens the failed screen.
class FailureController : public SectorEntity {
 public:
  // The retry timers come before the opening one: a timer set by an earlier one would
  // count down in the same frame.
  enum Timer { kRetryLate = 0, kRetrySoon = 1, kOpen = 2 };
  void on_create() override;
  void on_timer(int index) override;

  bool test_flight = false;  // the level editor's test-play: back to the editor
};

// The failed panel `o_level_failed`.
class FailedPanel : public EndScreenEntity {
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  bool is_button() const override { return false; }
};

// Retry `o_level_fl_retry`: the sector from its beginning, with its full time.
class FailedRetry : public EndScreenEntity {
 public:
  void act() override;
};

// Coin continue `o_level_fl_yildizver`: pays the price and continues from the last station.
class CoinContinue : public EndScreenEntity {
 public:
  int price = 0;
  void on_create() override;
  void act() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
};

// Advert continue `o_level_fl_ads`: one tap shows an advert, the next ("GO") continues.
// When no advert has been shown for a while, the first tap continues at once.
class AdvertContinue : public EndScreenEntity {
 public:
  int taps = 0;
  std::string label;
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  void act() override;

 protected:
  // Frame 2 waits for an advert to be ready; only frame 0 arms.
  bool may_arm() const override;
  void on_armed_changed() override;
  void released_unarmed() override;

 private:
  FitCache label_fit_;
};

// The back control of the failed screen, at the bottom-left corner.
void create_failed_back_control(engine::Runtime& rt);

}  // namespace game
