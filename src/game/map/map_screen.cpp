/*
 * Builds the galaxy map screen: it registers the map's kinds and gives the runtime a definition
 * with the placements and a setup function. Setup joins the placed entities to the layout tables
 * by order, opens the planets, then places the view and dresses the backdrop. The steps depend on
 * each other: the view needs numbered nodes, and the tutorial text needs the placed view. The
 * entities defined here are scenery and the tutorial text, and those that drift or animate heed
 * the battery preference.
 */
#include "game/map/map_screen.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/fps_meter.h"
#include "game/frame/geometry.h"
#include "game/map/bonus.h"
#include "game/map/map_hud.h"
#include "game/map/map_kinds.h"
#include "game/map/map_layout.h"
#include "game/map/planets.h"
#include "game/map/sector_node.h"
#include "game/screens.h"
#include "game/sector/sector_kinds.h"
#include "game/text/fonts.h"

namespace game {

namespace {

constexpr engine::Colour kSpace{11, 14, 42};

bool battery_friendly(const Game& g) {
  return g.profile.Get_Pref_Battery_Friendly() == 1;
}

// The nebula o_bulutsu at the top of the way, with what waits behind it.
class Nebula final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_bulutsu;
    image_speed = 0;
    touchable = false;
    depth = 5;
  }
  void on_draw(engine::Renderer& r) override {
    draw_self(r);
    std::string font(FontSet(profile().Get_Pref_Language()));
    r.draw_text(rt().fonts(), font, game().text.get("_COMING_SOON"), x, y + 50,
                engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite);
  }
};

// A small animated planet drifting in its region (o_gezegen1_9).
class SmallPlanet final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_gezegen1_9;
    touchable = false;
    depth = 80;
    // Twelve pictures a second at sixty steps a second, 0.2 of a picture a step.
    image_speed = battery_friendly(game()) ? 0 : 12.0 / 60;
    // Each one wears its region's colour.
    static constexpr engine::Colour kTints[] = {
        {255, 170, 180}, {255, 200, 150}, {255, 235, 170}, {190, 240, 255}, {215, 190, 255}};
    // The count so far, less one, serves as this planet's index, so creation order decides colour
    // and size. Index 3 gets the fourth tint and scale 0.7, index 4 the fifth and 0.8. The clamp
    // gives later ones the last tint.
    int k = static_cast<int>(rt().count(kind::o_gezegen1_9)) - 1;
    image_blend = kTints[std::clamp(k, 0, 4)];
    image_xscale = image_yscale = 0.7 + 0.1 * (k % 3);
  }
};

// The field itself: the glow of each planet region and the faint line of the way.
class MapField final : public GameEntity {
 public:
  void on_create() override {
    touchable = false;
    // Larger depths lie further back: the field at 1000, small planets at 80, flying decorations
    // at 70, planets at 50, path markers at 30, nodes at 20.
    depth = 1000;
    struct Region {
      double y;
      engine::Colour c;
    };
    auto planets = map::planet_places();
    const engine::Colour coral{255, 90, 122}, orange{255, 138, 61}, gold{255, 201, 74},
        cyan{74, 227, 255}, lilac{176, 124, 255};
    // Listed from the bottom of the way to the top. The cloud loop climbs from one region to the
    // next, so the order must stay.
    const Region regions[] = {{planets[0].y, coral},
                              {planets[1].y, orange},
                              {planets[2].y, gold},
                              {planets[3].y, cyan},
                              {map::nebula_position().y, lilac}};
    // 270 is the middle of the field's width of 540.
    for (const Region& g : regions) glows_.push_back({270, g.y, 3.2, g.c, 0.45});
    // Between the planets, a softer cloud on alternate sides, one a screen.
    double below = map::node_position(1).y + 200;
    int side = 0;
    for (const Region& g : regions) {
      // Clouds start 520 above the region below and stop 400 short of this region's glow. From
      // `below` 5000 to a glow at 3000 they stand at 4480 and 3480; the next, 2480, is too high.
      // `side` is not reset between regions, so left and right keep alternating.
      for (double y0 = below - 520; y0 > g.y + 400; y0 -= 1000) {
        glows_.push_back({side++ % 2 == 0 ? 60.0 : 480.0, y0, 1.8, g.c, 0.25});
      }
      below = g.y;
    }
    for (int s = 1; s < 65; ++s) way_.push_back(map::node_position(s));
    way_.push_back(map::node_position(65));
  }
  void on_draw(engine::Renderer& r) override {
    const engine::View& v = rt().view;
    const engine::Picture* glow = rt().sprites().find("s_map_isik");
    if (glow) {
      for (const Glow& g : glows_) {
        // Half the drawn width serves as the reach up and down: a picture 200 wide at scale 3.2
        // reaches 320 from its centre.
        double half = glow->w * g.scale / 2;
        if (g.y + half < v.y || g.y - half > v.y + v.h) continue;
        r.draw_picture(*glow, 0, g.x, g.y, g.scale, g.scale, 0, g.c, g.alpha);
      }
    }
    for (size_t i = 1; i < way_.size(); ++i) {
      const engine::Vec2 &a = way_[i - 1], &b = way_[i];
      // A piece is skipped when both its ends lie beyond the same edge, so a long one that crosses
      // the view is still drawn.
      if (std::max(a.y, b.y) < v.y - 10 || std::min(a.y, b.y) > v.y + v.h + 10) continue;
      r.draw_line(a.x, a.y, b.x, b.y, engine::Colour{176, 124, 255}, 0.25);
    }
  }

 private:
  struct Glow {
    double x, y, scale;
    engine::Colour c;
    double alpha;
  };
  std::vector<Glow> glows_;
  std::vector<engine::Vec2> way_;
};

// A decoration o_map_ucusan_objeler: the picture of a sector object, drifting slowly along
// one of the decoration paths from where it started.
class FlyingDecoration final : public GameEntity {
 public:
  void on_create() override {
    touchable = false;
    depth = 70;
    image_speed = 0;
    engine::Random& rng = rt().random();
    // Values 1 to 6 of 1 to 10 choose the first group of pictures, about six in ten decorations.
    if (rng.irange(1, 10) < 7) {
      sprite = kind::o_ + std::to_string(rng.irange(103, 118));
      image_xscale = image_yscale = 0.75;
    } else {
      long long k = rng.irange(3, 18);
      sprite = kind::o_ + std::to_string(k);
      // Picture 5 is drawn smaller than the rest of its group.
      image_xscale = image_yscale = k == 5 ? 0.1 : 0.25;
    }
    path_ = static_cast<int>(rng.irange(0, map::kDecorationPaths - 1));
    origin_ = {x, y};
  }
  void on_step() override {
    const auto& path = map::decoration_paths()[static_cast<size_t>(path_)];
    // The distance covered in one step. What a segment cannot take is carried round the corner:
    // with 0.1 left on it, the other 0.2 goes into the next, so the speed stays even. The loop
    // ends when `left` is used up, so a path needs at least two waypoints and a length above zero.
    double left = 0.3;
    while (left > 0) {
      if (segment_ + 1 >= path.size()) {
        // At the end it carries on from where it is.
        origin_ = {x, y};
        segment_ = 0;
        along_ = 0;
        // Shifts the origin so that the first waypoint falls on the present place and nothing
        // jumps: at x 100 with a first waypoint of 20 the origin becomes 80.
        origin_.x -= path[0].x;
        origin_.y -= path[0].y;
      }
      const engine::Vec2 &a = path[segment_], &b = path[segment_ + 1];
      double len = std::hypot(b.x - a.x, b.y - a.y);
      if (len - along_ > left) {
        along_ += left;
        left = 0;
      } else {
        left -= len - along_;
        ++segment_;
        along_ = 0;
        continue;
      }
      double t = len > 0 ? along_ / len : 0;
      x = origin_.x + a.x + (b.x - a.x) * t;
      y = origin_.y + a.y + (b.y - a.y) * t;
    }
  }
  void on_draw(engine::Renderer& r) override {
    const engine::View& v = rt().view;
    // The margin of 200 keeps a picture drawn while its centre is already outside the view.
    if (y < v.y - 200 || y > v.y + v.h + 200) return;
    if (const engine::Picture* p = rt().sprites().find(sprite))
      r.draw_picture(*p, 0, x, y, image_xscale, image_yscale, 0, engine::kWhite, 0.85);
  }
  void dump_vars(nlohmann::json& vars) const override { vars["path"] = path_; }

 private:
  int path_ = 0;
  size_t segment_ = 0;
  double along_ = 0;
  engine::Vec2 origin_;
};

// The garage tutorial's text, above the darkening overlay; the next touch takes it away.
class MapHelp final : public GameEntity {
 public:
  void on_create() override {
    touchable = false;
    depth = -250;
  }
  void on_touch_pressed(const engine::Touch&) override { destroy(); }
  void on_draw(engine::Renderer& r) override {
    std::string font(HintFont(profile().Get_Pref_Language(), 16));
    r.draw_text(rt().fonts(), font, game().text.help_text(16), x, y, engine::HAlign::Right,
                engine::VAlign::Middle, engine::Colour{235, 255, 255});
  }
};

// Needs the nodes numbered first, since it looks for the one whose `b` is the current sector. A
// node at y 9000 puts the top at 8520, before the limits. Without a match the view stays where it
// was, and is still limited.
void place_view(Game& g) {
  engine::Runtime& rt = g.rt;
  double current = g.profile.Get_Hero_Current_Level();
  for (engine::Entity* e : rt.all(kind::o_gezegen)) {
    auto* n = dynamic_cast<SectorNode*>(e);
    if (n && n->b == current) rt.view.y = n->y - map::kViewAboveCurrent;
  }
  if (auto* s = dynamic_cast<MapScroller*>(rt.first(kind::o_scroll))) {
    s->limit_view();
    // Without this the scroller's first step would take the placing for a scroll and shift the
    // backdrop by it.
    s->last_top = rt.view.y;
  }
}

void dress_backdrop(Game& g) {
  engine::Backdrop& b = g.rt.backdrop();
  b.colour = kSpace;
  engine::BackdropLayer& dust = b.layer(1);
  dust.picture = "s_backdrop_03";
  dust.visible = true;
  dust.tile_x = dust.tile_y = true;
  dust.alpha = 0.6;
  engine::BackdropLayer& far_dust = b.layer(2);
  far_dust.picture = "s_backdrop_02";
  far_dust.visible = true;
  far_dust.tile_x = far_dust.tile_y = true;
  far_dust.alpha = 0.5;
  // Layers 4 and 5 get picture and tiling here and their scales later in setup; unlike layers 1
  // and 2, their visibility is not set here.
  b.layer(4).picture = "s_backdrop_04";
  b.layer(5).picture = "s_backdrop_05";
  for (int i : {4, 5}) b.layer(i).tile_x = b.layer(i).tile_y = true;
}

void setup(Game& g) {
  engine::Runtime& rt = g.rt;
  apply_screen_geometry(g);
  // Sector numbers come from the order of the list alone, so the layout has to place the nodes
  // from sector 1 upward.
  int sector = map::kFirstNode;
  for (engine::Entity* e : rt.all(kind::o_gezegen))
    if (auto* n = dynamic_cast<SectorNode*>(e)) n->b = sector++;
  auto bonus = map::bonus_places();
  // Advances only for a real bonus node, so table rows and nodes stay paired. Nodes beyond the
  // table keep their zero values.
  size_t k = 0;
  for (engine::Entity* e : rt.all(kind::o_bonus)) {
    auto* n = dynamic_cast<BonusNode*>(e);
    if (!n || k >= bonus.size()) continue;
    n->b = bonus[k].b;
    n->sure = bonus[k].sure;
    n->la = bonus[k].la;
    n->sprite = bonus[k].picture;
    ++k;
  }
  // The band of the HUD read the star total as it was built; the planets follow it.
  for (engine::Entity* e : rt.all(kind::kPlanetFamily))
    if (auto* p = dynamic_cast<Planet*>(e)) p->evaluate();
  place_view(g);
  dress_backdrop(g);
  apply_battery_rule(g);
  rt.backdrop().layer(4).xscale = rt.backdrop().layer(4).yscale = 2.5;
  rt.backdrop().layer(5).xscale = rt.backdrop().layer(5).yscale = 2.3;
  g.sound.set_menu_music_layer(1);
  // The battery preference leaves the decorations out altogether. Otherwise they are strewn over
  // the whole field, not just the view, so they are met along the way.
  if (!battery_friendly(g)) {
    engine::Random& rng = rt.random();
    for (int i = 0; i < map::kFlyingDecorations; ++i)
      rt.create(kind::o_map_ucusan_objeler, rng.range(0, map::kFieldWidth),
                rng.range(0, map::kFieldHeight));
  }
  const Profile& p = g.profile;
  // The tutorial shows only while the garage has new items and the player's last and current
  // sectors are both 4.
  if (g.state.garaj_yeni_oge > 0 && p.Get_Hero_Last_Level() == 4 &&
      p.Get_Hero_Current_Level() == 4) {
    // While this overlay exists the shop button is neither drawn nor able to arm.
    rt.create(kind::o_draw_siyahlik, 0, 0);
    // "Tap ->" points at the garage button from its left, where the view stands now.
    double hx = 440, hy = 8495;
    if (engine::Entity* garage = rt.first(kind::o_map_hud_garage)) {
      // The button's place is relative to the view and the text's to the field, so the view's
      // corner is added: a top of 8000 and a button at 900 give 8900. The fixed place above serves
      // when there is no button.
      hx = rt.view.x + garage->x - 58;
      hy = rt.view.y + garage->y;
    }
    rt.create(kind::o_map_help, hx, hy);
  }
}

}  // namespace

void register_map_kinds(engine::KindRegistry& kinds) {
  register_sector_node_kinds(kinds);
  register_planet_kinds(kinds);
  register_bonus_kinds(kinds);
  register_map_hud_kinds(kinds);
  kinds.add<Nebula>(kind::o_bulutsu);
  kinds.add<SmallPlanet>(kind::o_gezegen1_9);
  kinds.add<MapField>(kind::o_map_field);
  kinds.add<FlyingDecoration>(kind::o_map_ucusan_objeler);
  kinds.add<MapHelp>(kind::o_map_help);
}

void register_map_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kMap;
  def.name = "Map";
  def.width = map::kFieldWidth;
  def.height = map::kFieldHeight;
  // The placements are worked out once, at registration, while setup runs later and holds the game
  // by reference, so the game must outlive this screen.
  def.placements = map::map_placements();
  def.setup = [&g](engine::Runtime&) { setup(g); };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
