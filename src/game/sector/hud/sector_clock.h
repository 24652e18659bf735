#pragma once

#include <string>

#include "game/sector/sector_content.h"

namespace game {

// The sector clock `o_hud_timer`: counts the seconds left down from the sector's time
// limit once the hero first moves, shows the elapsed share in sixteenths and which time
// medal can still be won, and plays a loss animation when gold or silver goes. It never
// ends the sector: at 0 it stops and the medal is gone.
class SectorClock : public SectorEntity {
 public:
  static constexpr const char* kClock = "s_timer";
  static constexpr const char* kGoldLoss = "s_timer_gold_t";
  static constexpr const char* kSilverLoss = "s_timer_silver_t";

  double limit = 0;  // T
  double step = 0;   // T / 16
  int started = 0;
  int transition = 0;

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // Reads the time limit once the sector is built, and shows how much of it has gone (a
  // continued attempt starts partly run down).
  void start();
  // The second time stamp, taken by the end panels.
  void take_second_stamp();
  int frame() const { return static_cast<int>(image_index); }
  // The frame of the 16-frame clock picture for the time left, also while a loss animation
  // plays over it: the medal that can still be won.
  int clock_frame() const;
  bool in_loss_animation() const { return sprite != kClock; }

 private:
  void show_time_left();
  void tick();
  double now() const;
};

SectorClock* find_clock(engine::Runtime& rt);

}  // namespace game
