#pragma once

#include <string>

#include "engine/particles.h"
#include "game/game.h"

namespace game::kind {
inline constexpr char o_level_0[] = "o_level_0";
inline constexpr char o_level_0_engine[] = "o_level_0_engine";
inline constexpr char o_hareket[] = "o_hareket";
inline constexpr char o_ucan1[] = "o_ucan1";
inline constexpr char o_ucan2[] = "o_ucan2";
inline constexpr char o_ucan3[] = "o_ucan3";
inline constexpr char o_level0_dev_gok[] = "o_level0_dev_gok";
inline constexpr char o_hero_level0[] = "o_hero_level0";
inline constexpr char o_dag[] = "o_dag";
inline constexpr char o_siyahlik[] = "o_siyahlik";
inline constexpr char o_cursor[] = "o_cursor";
}  // namespace game::kind

namespace game {

// The intro, played on a first run: `Level_0` types "World" over a four-picture storyboard
// of why a lone rocket sets out, `Level_0_d` shows the rocket climbing past the mountain
// into the widening sky until all is black, and then sector play begins. It runs on timers
// and on the rocket's height; a tap on the caption starts the first screen again.

// The typing caption o_level_0_engine; it also drives the storyboard by its frame count.
class IntroCaption final : public GameEntity {
 public:
  static constexpr const char* kWord = "World";
  static constexpr int kFirstLetter = 6;  // a tenth of a second
  static constexpr int kLetterEvery = 3;  // 1/18 of a second, in whole frames
  static constexpr int kBlinkEvery = 30;  // half a second
  static constexpr int kFadeStart = 100;  // the wait counter below which the caption fades

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_touch_released(const engine::Touch& t) override;
  void on_draw(engine::Renderer&) override {}
  void on_draw_overlay(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  std::string shown() const;
  int st() const { return st_; }
  int wait() const { return wait_; }
  double alpha() const;

 private:
  bool over_caption(const engine::Touch& t) const;
  void storyboard();

  int letters_ = 0;
  int blink_ = 0;
  int st_ = 0;
  int wait_ = 200;
  bool pressed_on_ = false;
  bool left_ = false;
};

// A drifting decoration o_hareket: fades with the storyboard (or the sky), wraps round the
// screen's sides, and can be switched off.
class IntroDrifter final : public GameEntity {
 public:
  void on_create() override;
  void on_step() override;
  void dump_vars(nlohmann::json& vars) const override;

  double speed = 0;
  int shown = 1;
};

// The climbing rocket o_hero_level0 with its smoke.
class IntroRocket final : public GameEntity {
 public:
  static constexpr double kClimb = 2.5;

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_destroy() override;

 private:
  engine::ParticleSystem* smoke_ = nullptr;
};

// The sky o_level0_dev_gok: widens while the rocket climbs, lifts and lowers the black veil,
// and hands over to sector play once the rocket is high enough.
class IntroSky final : public GameEntity {
 public:
  static constexpr double kHandOverY = 500;

  void on_create() override;
  void on_step() override;
  void dump_vars(nlohmann::json& vars) const override;

 private:
  bool handed_over_ = false;
};

// The blinking console cursor o_cursor, with its two faint cross-hair lines.
class IntroCursor final : public GameEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_outside_world() override;
  void on_draw(engine::Renderer&) override {}
  void on_draw_overlay(engine::Renderer& r) override;

  std::string caption;

 private:
  int blink_ = 0;
};

void register_intro_kinds(engine::KindRegistry& kinds);
void register_intro_screens(Game& g);

}  // namespace game
