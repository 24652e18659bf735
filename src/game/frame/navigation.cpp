/*
 * Moves between screens by way of a loading screen, and wipes a sector's leftovers for the back
 * key. Goto leaves the target's id in loading_sonrasi, and the spinner on the loading screen reads
 * it back when its alarm fires. That variable is the only link between the two, so nothing else
 * may change it in between.
 */
#include "game/frame/navigation.h"

#include <cmath>

#include "engine/kinds.h"
#include "engine/render.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/screens.h"
#include "game/text/fonts.h"
#include "game/text/text_table.h"

namespace game {

void Goto(Game& g, int screen_id) {
  // A second call in the same frame overwrites this id and asks for the same loading screen, which
  // is why the last call wins.
  g.state.loading_sonrasi = screen_id;
  g.rt.goto_screen(kLoading);
}

void clear_sector_state(Game& g) {
  GameState& s = g.state;
  s.son_ss_x = 0;
  s.son_ss_y = 0;
  s.staryeniden = 0;
  s.toplam_level_sure = 0;
  s.save_string.clear();
  s.bolum_save.clear();
  // Counters are found by interface, so this code need not know the sector's entity types; other
  // entities fail the cast and are skipped.
  for (engine::Entity* e : g.rt.entities())
    if (auto* counter = dynamic_cast<StarCounter*>(e)) counter->clear_collected();
  s.sindi_retry = 1;
  g.sound.play_sound(kSoundClick);
}

namespace {

// The spinner of the loading screen; one frame after it appears the next screen opens.
class LoadingAnim final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_loading_anim;
    image_speed = 0;
    ui = true;
    touchable = false;
    // On a 540 × 1200 screen the design point 270, 480 becomes 270, 600.
    lock(game(), *this, "center", "middle");
    alarm[0] = 1;
  }
  void on_timer(int) override { rt().goto_screen(static_cast<int>(state().loading_sonrasi)); }
  void on_step() override {
    // Clockwise: the drawing angle counts counter-clockwise.
    image_angle -= 10;
    // Keeps the angle from 0 up to 350: a step down from 0 gives -10, which becomes 350.
    if (image_angle < 0) image_angle += 360;
  }
  void on_draw(engine::Renderer& r) override {
    draw_self(r);
    const Game& g = game();
    r.draw_text(rt().fonts(), std::string(FontSet(g.profile.Get_Pref_Language())),
                g.text.get("_LOADING"), x, y + 50, engine::HAlign::Center, engine::VAlign::Middle,
                engine::kWhite);
  }
};

}  // namespace

void register_loading_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kLoading;
  def.name = "_loading";
  def.placements = {{kind::o_loading_anim, kDesignWidth / 2, kDesignHeight / 2}};
  def.setup = [&g](engine::Runtime&) { apply_screen_geometry(g); };
  g.rt.add_screen(std::move(def));
}

void register_navigation_kinds(engine::KindRegistry& kinds) {
  kinds.add<LoadingAnim>(kind::o_loading_anim);
}

}  // namespace game
