#include "game/frame/back_control.h"

#include <array>

#include "engine/kinds.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "game/frame/back_routes.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/navigation.h"
#include "game/frame/pressed_button.h"
#include "game/screens.h"
#include "game/ui/armed_button.h"
#include "game/ui/pause_control.h"

namespace game {

namespace {

constexpr BackTo kStay = BackTo::kStay, kToMenu = BackTo::kToMenu, kToMap = BackTo::kToMap,
                 kToPref = BackTo::kToPref, kEndGame = BackTo::kEndGame;

// The settings back key writes the profile and goes to the menu from the settings and
// the info screen, as the info button and the credits do; the back control's tap on the
// info screen goes back to the settings. On the shop the key follows the shop's header to
// the menu while the tap goes to the map; on the language screen the key goes to the map.
constexpr std::array kRoutes{
    //         screen     tap    writes  key       writes clears
    BackRoute{kGame, kToMap, false, kToMap, false, true},
    BackRoute{kMap, kToMenu, true, kToMenu, true, true},
    BackRoute{kMenu, kStay, false, kEndGame, false, false},
    BackRoute{kPref, kToMenu, true, kToMenu, true, true},
    BackRoute{kInfo, kToPref, false, kToMenu, true, true},
    BackRoute{kLanguage, kToPref, false, kToMap, false, true},
    BackRoute{kReset, kToPref, false, kToPref, false, true},
    BackRoute{kGarage, kToMap, true, kToMap, true, true},
    BackRoute{kShop, kToMap, false, kToMenu, false, true},
    BackRoute{kParticularEditor, kStay, false, kToMenu, false, false},
};

int screen_of(BackTo to) {
  switch (to) {
    case BackTo::kToMenu:
      return kMenu;
    case BackTo::kToMap:
      return kMap;
    case BackTo::kToPref:
      return kPref;
    default:
      return -1;
  }
}

void go(Game& g, BackTo to, bool writes) {
  if (to == kStay) return;
  if (writes) g.write_profile();
  if (to == kEndGame) return g.rt.end_game();
  Goto(g, screen_of(to));
}

class BackControl final : public ArmedButton {
 public:
  void on_create() override {
    sprite = "s_geri";
    image_speed = 0;
    // Drawn and touched in screen units, so it stays put under a moving view.
    ui = true;
  }

  // Not drawn under the sector's opening dimming, so the keyboard focus passes it by.
  bool focusable() const override { return usable() && !hidden(); }

  void on_draw(engine::Renderer& r) override {
    if (hidden()) return;
    const engine::Picture* p = rt().sprites().find(sprite);
    if (!p) return;
    double off = pressed() && rt().touch_held() ? 1 : 0;
    r.draw_picture(*p, 0, x - off, y + off);
  }

 protected:
  void act() override { follow_back_tap(game()); }

 private:
  bool hidden() const { return rt().count(kind::o_draw_siyahlik) > 0; }
};

}  // namespace

std::span<const BackRoute> back_routes() {
  return kRoutes;
}

BackRoute back_route(int screen) {
  for (const BackRoute& r : kRoutes)
    if (r.screen == screen) return r;
  return BackRoute{screen, kStay, false, kStay, false, false};
}

void follow_back_tap(Game& g) {
  engine::Runtime& rt = g.rt;
  g.sound.play_sound(kSoundClick);
  rt.destroy_all(kind::o_efekt_garage);
  rt.destroy_all(kind::o_efekt_hero);
  rt.particles().clear();
  int screen = rt.screen_id();
  if (screen == kGame) {
    g.state.sec_miknatis = 0;
    g.state.sec_hizlanma = 0;
    if (g.state.bonus_level > 0 && g.leave_bonus_sector) g.leave_bonus_sector(g);
  } else if (screen == kMap) {
    g.sound.stop_planet_music(1);
  }
  BackRoute route = back_route(screen);
  go(g, route.tap, route.tap_writes);
}

void follow_back_key(Game& g, std::string_view key) {
  engine::Runtime& rt = g.rt;
  if (services_view_open(rt)) return;
  int screen = rt.screen_id();
  if (screen == kGame) {
    bool back_control = rt.count(kind::o_geri) > 0;
    if (!back_control && (!find_pause_control(rt) || g.adverts->showing())) return;
    if (key == "Escape") {
      PauseControl* pause = find_pause_control(rt);
      if (pause && pause->can_pause()) return pause->toggle();
    }
  }
  BackRoute route = back_route(screen);
  if (route.key_clears_sector) clear_sector_state(g);
  if (screen == kGame && g.state.bonus_level > 0 && g.leave_bonus_sector) g.leave_bonus_sector(g);
  go(g, route.key, route.key_writes);
}

void register_back_control(Game& g) {
  g.rt.kinds().add<BackControl>(kind::o_geri);
  g.rt.on_back_key = [&g](const std::string& key) { follow_back_key(g, key); };
}

}  // namespace game
