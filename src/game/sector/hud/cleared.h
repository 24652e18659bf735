#pragma once

#include <string>

#include "game/sector/hud/end_screen.h"

namespace game {

// The clear controller `o_complete`, made where the hero reached the exit. It races the
// tiled backdrop for a second, then scores the sector through the cleared screen's
// entities and sweeps the play field away. Timer 1 opens the gift display.
class ClearController : public SectorEntity {
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;

  bool test_flight = false;  // the level editor's test-play: nothing is recorded
};

// The cleared panel `o_level_cleared`: takes the clock's stamp and grants the gifts of a
// sector cleared at the frontier.
class ClearedPanel : public EndScreenEntity {
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  bool is_button() const override { return false; }
};

// Retry `o_level_cl_retry`: replays the sector just cleared.
class ClearRetry : public EndScreenEntity {
 public:
  double sector = 0;  // the cleared sector, recorded at creation
  void on_create() override;
  void act() override;
};

// Next `o_level_clr_next`: back to the galaxy map.
class ClearNext : public EndScreenEntity {
 public:
  void on_create() override;
  void act() override;
};

// The stars of this attempt `o_kac_star_toplandi`, filling in one by one with a chime each.
class StarsDisplay : public EndScreenEntity {
 public:
  int stars = 0;
  void on_create() override;
  void on_step() override;

 protected:
  bool is_button() const override { return false; }

 private:
  int last_frame_ = -1;
};

// The score display `o_level_kac_saniye`: scores the sector, stores the bests, moves the
// current sector on, then counts the score up beside a filling bar.
class ScoreDisplay : public EndScreenEntity {
 public:
  std::int64_t score = 0;   // all digits
  double shown_target = 0;  // P
  double shown = 0;
  double best = 0;  // B
  double bar_step = 0;
  double count_step = 0;
  int k = 0;
  int medal = 0;

  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

 protected:
  bool is_button() const override { return false; }

 private:
  void count_up();
};

// The use button `o_level_clr_use`: equips the gifts just given.
class UseButton : public EndScreenEntity {
 public:
  void on_create() override;
  void act() override;
  void on_draw(engine::Renderer& r) override;
};

// A decorative frame of the gift display (`o_level_clr_bonus1`, `o_level_clr_bonus2`),
// drawn in the world at its place on the view.
class GiftFrame : public SectorEntity {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  engine::Rect draw_bounds() const override;
};

}  // namespace game
