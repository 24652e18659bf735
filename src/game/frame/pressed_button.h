#pragma once

#include "game/ui/armed_button.h"

namespace game {

// A menu button: released while armed, it opens the screen its kind name gives (o_pref,
// o_shoppingcart, o_MapM, o_play_button). While a game-services view covers the menu it
// takes no touches. Two looks:
//  - moving (o_button_bas_cek): shifts 1 left and 1 down while pressed and stays armed
//    when the finger slides off; no sound;
//  - shadowed (o_button_bas_golge): a drop shadow, the picture shifts onto it while
//    pressed; any release on it clears the chosen boosts and clicks.
class PressedButton : public ArmedButton {
 public:
  // The screen opened by a button of this kind, or -1.
  static int destination_of(std::string_view kind);

  void on_create() override;
  // Anchors the button (lock) and rests it there.
  void anchor(std::string_view horizontal, std::string_view vertical);

 protected:
  bool may_arm() const override { return !blocked(); }
  // Goes to the destination, then runs after_release.
  void act() override;
  // What a kind adds after going to its destination (the services views).
  virtual void after_release() {}
  bool blocked() const;
};

class MovingButton : public PressedButton {
 public:
  MovingButton();
};

class ShadowedButton : public PressedButton {
 public:
  void on_draw(engine::Renderer& r) override;

 protected:
  void act() override;
  void released_unarmed() override;

 private:
  void clear_boosts_and_click();
};

// True while a game-services view covers the menu: the menu takes no touches then.
bool services_view_open(const engine::Runtime& rt);

}  // namespace game
