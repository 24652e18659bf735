/*
 * Builds plain screens from the table kRoutes. Each row becomes a screen with a back control and a
 * title, whose setup sets the backdrop colour and, for a layer of 0 or more, calls for that music
 * layer. The title entity finds its text by looking up the current screen id in the same table, so
 * table and screens stay in step.
 */
#include "game/frame/route_screens.h"

#include <string>

#include "engine/render.h"
#include "game/frame/fps_meter.h"
#include "game/frame/geometry.h"
#include "game/frame/screens.h"

namespace game {

namespace {

struct Route {
  int id;
  const char* name;
  const char* title;
  int music_layer;  // the menu music's layer on this screen, -1 for no change
};

constexpr Route kRoutes[] = {
    {kMap, "Map", "GALAXY MAP", 1},
};

// The title of a screen, centred under the top edge.
class ScreenTitle final : public GameEntity {
 public:
  void on_create() override {
    ui = true;
    touchable = false;
    // A screen id without a row leaves the title empty.
    for (const Route& r : kRoutes)
      if (r.id == rt().screen_id()) title_ = r.title;
  }
  void on_draw(engine::Renderer& r) override {
    r.draw_text(rt().fonts(), "fnt_def", title_, state().en / 2, 56, engine::HAlign::Center,
                engine::VAlign::Middle, engine::kWhite);
  }

 private:
  std::string title_;
};

}  // namespace

void register_route_kinds(engine::KindRegistry& kinds) {
  kinds.add<ScreenTitle>("o_screen_title");
}

void register_route_screens(Game& g) {
  for (const Route& route : kRoutes) {
    engine::ScreenDef def;
    def.id = route.id;
    def.name = route.name;
    // The title's position here does not affect its drawing, which uses half of state().en and 56.
    def.placements = {{"o_geri", 44, 56}, {"o_screen_title", 270, 56}};
    int layer = route.music_layer;
    def.setup = [&g, layer](engine::Runtime& rt) {
      Ekran(g);
      rt.backdrop().colour = engine::Colour{8, 10, 30};
      if (layer >= 0) g.sound.MuzikSesDusur(layer);
      GameGrafAyar(g);
    };
    g.rt.add_screen(std::move(def));
  }
}

}  // namespace game
