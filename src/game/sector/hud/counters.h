#pragma once

#include <string>

#include "game/frame/navigation.h"
#include "game/sector/sector_content.h"
#include "game/text/text_table.h"

namespace game {

// The star counter `o_hud_yildiz3`: three stars that fill one by one as the stars of the
// current attempt are collected (frames 0, 8, 16, 24 hold zero to three).
class HudStarCounter : public SectorEntity, public StarCounter {
 public:
  int attempt_stars = 0;  // stars collected in the current attempt
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  void clear_collected() override { attempt_stars = 0; }
};

HudStarCounter* find_star_counter(engine::Runtime& rt);
// A star was picked up: the counter fills its next star.
void count_collected_star(engine::Runtime& rt);

// The coin counter `o_hud_yildizlar`: the profile's coin balance, with a small shake after
// a pick-up (timer 2) and a strong one when the shop cannot be paid (timer 3).
class CoinCounter : public SectorEntity {
 public:
  enum Timer { kRefresh = 0, kSmallShake = 2, kStrongShake = 3 };
  double value = 0;
  double scale = 0.75;
  double shake_x = 0, shake_y = 0;
  int shake_steps = 0;

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  void shake_small() { alarm[kSmallShake] = 1; }
  void shake_strong() { alarm[kStrongShake] = 1; }

 private:
  void refresh();
  bool small_shaking_ = false;
};

// The translucent band `o_hud_background` behind the HUD at the top of the screen.
class HudBackground : public SectorEntity {
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;
};

// The caption `o_yazi_yaz_yokol`: the sector's name typed two letters at a time with a
// blinking cursor, fading away after two seconds.
class SectorCaption : public SectorEntity {
 public:
  enum Timer { kType = 0, kCursor = 1, kFade = 2 };
  std::string text;
  std::string shown;
  std::string suffix;
  int blink = 0;
  double opacity = 1;

  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
};

// The caption's text for the sector being played.
std::string sector_caption(const GameState& st, const TextTable& text, double sector);

}  // namespace game
