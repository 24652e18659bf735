#pragma once

#include "game/game.h"

namespace game {

// A menu button that remembers whether a touch was pressed on it and, released with the
// flag set, opens the screen its kind name gives (o_pref, o_shoppingcart, o_MapM,
// o_play_button). Two looks:
//  - moving (o_button_bas_cek): shifts 1 left and 1 down while pressed; no sound;
//  - shadowed (o_button_bas_golge): a drop shadow, the picture shifts onto it while
//    pressed; releasing clears the chosen boosts and clicks.
class PressedButton : public GameEntity {
 public:
  // The screen opened by a button of this kind, or -1.
  static int destination_of(std::string_view kind);

  void on_create() override;
  // Anchors the button (lock) and remembers where it sits.
  void anchor(std::string_view horizontal, std::string_view vertical);
  void dump_vars(nlohmann::json& vars) const override;
  bool pressed() const { return pressed_; }

 protected:
  // The shared release rule: with the flag set, clear it and go to the destination.
  void release_rule();
  // What a kind adds after the release rule (the services views).
  virtual void after_release() {}
  bool blocked() const;

  bool pressed_ = false;
  double anchor_x_ = 0, anchor_y_ = 0;
};

class MovingButton : public PressedButton {
 public:
  void on_touch_pressed(const engine::Touch& t) override;
  void on_pressed(const engine::Touch& t) override;
  void on_leave(const engine::Touch& t) override;
  void on_released(const engine::Touch& t) override;
};

class ShadowedButton : public PressedButton {
 public:
  void on_touch_pressed(const engine::Touch& t) override;
  void on_pressed(const engine::Touch& t) override;
  void on_leave(const engine::Touch& t) override;
  void on_released(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
};

// True while a game-services view covers the menu: the menu takes no touches then.
bool services_view_open(const engine::Runtime& rt);

}  // namespace game
