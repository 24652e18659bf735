#include "game/frame/menu.h"

#include <algorithm>

#include "engine/backdrop.h"
#include "engine/particles.h"
#include "game/frame/fps_meter.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/menu_decor.h"
#include "game/frame/pause.h"
#include "game/frame/play_button.h"
#include "game/frame/pressed_button.h"
#include "game/frame/services_view.h"
#include "game/screens.h"
#include "game/sound/sound_catalogue.h"

namespace game {

namespace {

constexpr engine::Colour kSpace{8, 10, 30};

// The menu's buttons sit along the bottom edge: settings and achievements in the left
// corner, the map in the middle, leaderboards and the shop in the right corner.
struct Anchor {
  const char* kind;
  const char* horizontal;
  const char* vertical;
};
constexpr Anchor kAnchors[] = {
    {kind::o_pref, "left", "bottom"},          {kind::o_leaderboard, "left", "bottom"},
    {kind::o_MapM, "center", "bottom"},        {kind::o_score, "right", "bottom"},
    {kind::o_shoppingcart, "right", "bottom"},
};

template <class Base>
class MenuButton : public Base {
 public:
  void on_create() override {
    Base::on_create();
    for (const Anchor& a : kAnchors)
      if (this->kind_name() == a.kind) this->anchor(a.horizontal, a.vertical);
  }
};

// After the shared release rule, the leaderboards and achievements buttons open their
// view when the platform is there to fill it.
template <const char* View>
class ServicesButton final : public MenuButton<MovingButton> {
 protected:
  void after_release() override {
    if (game().services->available()) rt().create(View, 0, 0);
  }
};

// Dresses the hero in the chosen skin, so sector play finds it ready; on the menu it reads
// the profile first. The sector screen dresses it from the profile in memory: the coins and
// stars of an attempt reach the save file only at the next write, and reading the file on a
// retry, a continue or any other way into a sector would drop them.
class HeroDresser final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    Game& g = game();
    if (rt().screen_id() != kGame) g.read_profile();
    if (g.dress_hero) g.dress_hero(g);
  }
};

// Stops the planet tracks and asks for the menu track.
class MenuMusic final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    game().sound.stop_planet_music(1);
    game().sound.play_music(kMusicMenu);
  }
};

// Where each thing sits on the 540 × 960 design layout, in creation order (the meteors'
// looks follow their order: 0, 2, 1). Buttons anchor themselves to their edge.
const std::vector<engine::Placement>& menu_layout() {
  static const std::vector<engine::Placement> layout = {
      {kind::o_Hero_Belirle, 0, 0},
      {kind::o_menu_muzik, 0, 0},
      {kind::o_donen_goktaslari, 270, 500},
      {kind::o_menu_dunya, 118, 238},
      {kind::o_menu_spacestation, 420, 300},
      {kind::o_menu_goktasi, 460, 150},
      {kind::o_menu_goktasi, 60, 420},
      {kind::o_menu_goktasi, 380, 700},
      {kind::o_play_button, 270, 480},
      {kind::o_Buyuk_Ship, 270, 349},
      {kind::o_pref, 58, 900},
      {kind::o_leaderboard, 160, 906},
      {kind::o_MapM, 270, 892},
      {kind::o_score, 380, 906},
      {kind::o_shoppingcart, 482, 900},
  };
  return layout;
}

}  // namespace

void register_menu_kinds(engine::KindRegistry& kinds) {
  kinds.add_family(kind::o_button_bas_cek);
  kinds.add_family(kind::o_button_bas_golge);
  kinds.add<MenuButton<ShadowedButton>>(kind::o_pref, kind::o_button_bas_golge);
  kinds.add<MenuButton<ShadowedButton>>(kind::o_MapM, kind::o_button_bas_golge);
  kinds.add<MenuButton<ShadowedButton>>(kind::o_shoppingcart, kind::o_button_bas_golge);
  kinds.add<ServicesButton<kLeaderboardsView>>(kind::o_score, kind::o_button_bas_cek);
  kinds.add<ServicesButton<kAchievementsView>>(kind::o_leaderboard, kind::o_button_bas_cek);
  kinds.add<HeroDresser>(kind::o_Hero_Belirle);
  kinds.add<MenuMusic>(kind::o_menu_muzik);
  register_play_button(kinds);
  register_menu_decor(kinds);
}

void register_menu_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kMenu;
  def.name = "Menu";
  def.placements = menu_layout();
  def.setup = [&g](engine::Runtime& rt) {
    int look = 0;
    for (engine::Entity* m : rt.all(kind::o_menu_goktasi)) {
      set_meteor_look(*m, look == 0 ? 0 : look == 1 ? 2 : 1);
      ++look;
    }
    apply_screen_geometry(g);
    // On taller screens the play field grows: the decorations move down with the Play
    // button so the scene stays centred around it. On shorter ones they draw in towards it,
    // so that none is cut at the top or reaches the bottom row of buttons.
    double boy = g.state.boy;
    auto place = [boy](double design_y) {
      return boy >= 960 ? design_y + (boy - 960) / 2 : boy / 2 + (design_y - 480) * boy / 960;
    };
    for (const char* kind : {kind::o_donen_goktaslari, kind::o_menu_dunya,
                             kind::o_menu_spacestation, kind::o_menu_goktasi}) {
      for (engine::Entity* e : rt.all(kind)) {
        double moved = place(e->y) - e->y;
        e->y += moved;
        e->ystart += moved;
      }
    }
    rt.particles().clear();
    set_paused(g, false);
    g.sound.set_menu_music_layer(0);
    rt.backdrop().colour = kSpace;
    // The sky is drawn for 540 × 960 and grows to cover taller screens.
    engine::BackdropLayer& sky = rt.backdrop().layer(0);
    sky.picture = "s_backdrop_06";
    sky.visible = true;
    sky.xscale = sky.yscale = std::max(1.0, g.state.boy / 960.0);
    sky.x = (540 - 540 * sky.xscale) / 2;
    rt.backdrop().layer(4).picture = "s_backdrop_04";
    rt.backdrop().layer(5).picture = "s_backdrop_05";
    rt.backdrop().layer(4).tile_x = rt.backdrop().layer(4).tile_y = true;
    rt.backdrop().layer(5).tile_x = rt.backdrop().layer(5).tile_y = true;
    apply_battery_rule(g);
    rt.backdrop().layer(4).xscale = rt.backdrop().layer(4).yscale = 2.5;
    rt.backdrop().layer(5).xscale = rt.backdrop().layer(5).yscale = 2.3;
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
