#include "game/frame/back_control.h"

#include "engine/particles.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/navigation.h"
#include "game/garage/garage_kinds.h"
#include "game/screens.h"
#include "game/sector/hud/bonus_end.h"
#include "game/sector/sector_kinds.h"
#include "game/ui/armed_button.h"

namespace game {

namespace {

class BackControl final : public ArmedButton {
 public:
  void on_create() override {
    sprite = "s_geri";
    image_speed = 0;
    // Drawn and touched in screen units, so it stays put under a moving view.
    ui = true;
  }

  void on_back() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  void act() override {
    Game& g = game();
    g.sound.play_sound(kSoundClick);
    rt().destroy_all(kind::o_efekt_garage);
    rt().destroy_all(kind::o_efekt_hero);
    rt().particles().clear();
    switch (rt().screen_id()) {
      case kGame:
        state().sec_miknatis = 0;
        state().sec_hizlanma = 0;
        if (state().bonus_level > 0) leave_bonus_sector(g);
        Goto(g, kMap);
        break;
      case kMap:
        g.sound.stop_planet_music(1);
        g.write_profile();
        Goto(g, kMenu);
        break;
      case kPref:
        g.write_profile();
        Goto(g, kMenu);
        break;
      case kGarage:
        g.write_profile();
        Goto(g, kMap);
        break;
      case kShop:
        Goto(g, kMap);
        break;
      case kInfo:
      case kReset:
      case kLanguage:
        Goto(g, kPref);
        break;
      default:
        break;
    }
  }
};

void BackControl::on_back() {
  Game& g = game();
  clear_sector_state(g);
  if (rt().screen_id() == kGame && state().bonus_level > 0) {
    leave_bonus_sector(g);
    Goto(g, kMap);
  } else if (rt().screen_id() == kMap) {
    // As the back control does: the menu reads the profile back from the save file.
    g.write_profile();
    Goto(g, kMenu);
  } else {
    Goto(g, kMap);
  }
}

void BackControl::on_draw(engine::Renderer& r) {
  if (rt().count(kind::o_draw_siyahlik) > 0) return;
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  double off = pressed() && rt().touch_held() ? 1 : 0;
  r.draw_picture(*p, 0, x - off, y + off);
}

}  // namespace

void register_back_control(engine::KindRegistry& kinds) {
  kinds.add<BackControl>(kind::o_geri);
}

}  // namespace game
