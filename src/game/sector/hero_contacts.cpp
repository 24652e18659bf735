#include <cmath>
#include <string>

#include "engine/runtime.h"
#include "game/sector/hero.h"
#include "game/sector/hero_skins.h"
#include "game/sector/hud/bonus_end.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/objects/debris.h"
#include "game/sector/objects/mine.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/rocks.h"
#include "game/sector/objects/sector_object.h"
#include "game/sector/objects/steering.h"
#include "game/sector/sector_kinds.h"
#include "game/sector/snapshot.h"

namespace game {

namespace {

constexpr engine::Colour kSlimeTint{133, 230, 165};

// The sound of the hero touching a kind, by its material; `play_sound_once` plays it.
void contact_sound(Game& g, const std::string& kind) {
  engine::Random& rng = g.rt.random();
  switch (material_of(kind)) {
    case Material::kStone: {
      static constexpr int kStone[] = {35, 37, 37, 37, 37, 38};  // 1/6, 2/3, 1/6
      g.sound.play_sound_once(kStone[static_cast<int>(rng.random(6))]);
      break;
    }
    case Material::kIce:
      g.sound.play_sound_once(79 + rounded_pick(rng, 4));
      break;
    case Material::kMetal:
      g.sound.play_sound_once(30 + rounded_pick(rng, 3));
      break;
    case Material::kSlime:
      g.sound.play_sound_once(8 + rounded_pick(rng, 3));
      break;
  }
}

// Whether the hero overlaps a live entity of a kind whose frame passes `test`.
template <class F>
bool overlaps_kind(engine::Runtime& rt, const engine::Entity& hero, const char* kind, F&& test) {
  return rt.physics().overlaps(hero, [&](const engine::Entity& e) {
    return !e.destroyed() && e.kind_name() == kind && test(e.image_index);
  });
}

}  // namespace

std::string side_of_rocket(const std::string& side, double rotation) {
  static const char* kSides[] = {"UST", "SAG", "ALT", "SOL"};  // clockwise from the top
  int s = -1;
  for (int i = 0; i < 4; ++i)
    if (side == kSides[i]) s = i;
  if (s < 0) return "";
  int turn = -1;
  for (int i = 0; i < 4; ++i)
    if (rotation == 90.0 * i) turn = i;
  if (turn < 0) return "";
  return kSides[(s - turn + 4) % 4];
}

void Hero::on_contact(engine::Entity& other) {
  auto* obj = dynamic_cast<SectorObject*>(&other);
  if (other.kind_name() == "END") return reach_exit(other);
  if (!obj) return;
  if (other.is("SPACE_STATION")) return catch_at_station(*obj);
  if (other.is("DONUSLER")) return turn(*obj, 1);
  if (other.is("DONUSLER2")) return turn(*obj, 2);
  // Parts of compound rocks are rocks too.
  if (other.is("ENEMY") || other.is(kind::o_kaya_genel)) return hit_obstacle(*obj);
  if (other.is("ENEMY_SENSOR")) return hit_sensor(*obj);
  if (other.kind_name() == kind::o_19) return collect_star(*obj);
  if (other.kind_name() == kind::o_30) return collect_coin(*obj);
}

void Hero::catch_at_station(SectorObject& station) {
  if (died != 0) return;
  GameState& st = state();
  thrust_allowed = false;
  int caught = 16 + rounded_pick(rt().random(), 5);
  game().sound.play_sound(caught);
  game().sound.fade_sound(caught);
  st.son_ss_x = station.x;
  st.son_ss_y = station.y;
  move_to(station.x, station.y);
  if (station.info && station.info->direction) set_rotation(*station.info->direction);
  int set = station.info ? station.info->catch_sound : 54;
  st.son_ses_ne_olsun = set;
  show(st.hero_select_rot, image_speed);
  game().sound.play_sound(set);
  game().sound.fade_sound(set);
  take_snapshot(rt());
  set_velocity(0, 0);
  alarm[0] = -1;
  game().sound.stop_sound(kJetpackLoop);
  rt().particles().smoke_puff(x, y, 2, engine::kWhite);
}

void Hero::turn(SectorObject& arrow, double factor) {
  if (died != 0) return;
  engine::Vec2 v = velocity();
  double shiz = v.x != 0 ? v.x : v.y;
  state().shiz = shiz;
  double speed = std::fabs(shiz) * factor;
  std::optional<double> dir = steering_direction_now(arrow);
  if (dir) {
    set_rotation(*dir);
    if (*dir == 0) set_velocity(0, -speed);
    if (*dir == 90) set_velocity(speed, 0);
    if (*dir == 180) set_velocity(0, speed);
    if (*dir == 270) set_velocity(-speed, 0);
  }
  move_to(arrow.x, arrow.y);
  arrow.destroy();
}

void Hero::hit_obstacle(SectorObject& obstacle) {
  GameState& st = state();
  const std::string& kind = obstacle.kind_name();
  if (died == 0) contact_sound(game(), kind);
  double d = 1;
  bool ice_hit = false;
  st.carpobjene = kind.find("buz") != std::string::npos ? "buz" : "";
  auto* rock = dynamic_cast<Rock*>(&obstacle);
  bool is_ice = rock && rock->breaks();

  if (hit_world_side.empty()) {
    engine::Vec2 p = position();
    struct Probe {
      double dx, dy;
      const char* side;
    } probes[] = {{0, -40, "UST"}, {-40, 0, "SOL"}, {40, 0, "SAG"}, {0, 40, "ALT"}};
    for (const Probe& pr : probes) {
      double px = p.x + pr.dx, py = p.y + pr.dy;
      if (!point_in_family(rt(), px, py, "ENEMY") &&
          !point_in_family(rt(), px, py, kind::o_kaya_genel))
        continue;
      hit_world_side = pr.side;
      if (!is_ice) {
        engine::Vec2 v = velocity();
        bool vertical = pr.dy != 0;
        double moved = vertical ? obstacle.y - obstacle.yprevious : obstacle.x - obstacle.xprevious;
        set_velocity(vertical ? v.x : moved, vertical ? moved : v.y);
      }
      break;
    }
    rocket_side = side_of_rocket(hit_world_side, rotation());
  }

  if (is_ice) {
    ice_hit = true;
    d = obstacle.info->slow_divisor > 0 ? obstacle.info->slow_divisor : 3;
    BuzParcasiUret(obstacle);
    obstacle.destroy();
  }
  engine::Vec2 v = velocity();
  set_velocity(v.x != 0 ? v.x / d : 0, v.y != 0 ? v.y / d : 0);
  if (ice_hit || died != 0) return;

  died = 1;
  rt().destroy_all("END");
  const std::string& side = rocket_side;
  std::string mode;
  double ox = 0, oy = 0;
  v = velocity();
  if (side == "UST" || side.empty()) {
    death_picture =
        (v.x >= 1.5 || v.y >= 1.5) ? st.hero_select_die_ust_fast : st.hero_select_die_ust;
    mode = "pat";
    oy = -35;
  } else if (side == "ALT") {
    death_picture = st.hero_select_die_alt;
    mode = "pat";
    oy = 35;
  } else if (side == "SOL") {
    death_picture = st.hero_select_die_sol;
    mode = "duz";
    ox = -10;
  } else {
    death_picture = st.hero_select_die_sag;
    mode = "ters";
    ox = 10;
  }
  sprite = death_picture;
  image_index = 0;
  explosion_overlays(mode, ox, oy);
  engine::Vec2 p = position();
  rt().particles().smoke_puff(p.x + ox, p.y + oy, 2, engine::kWhite);
  image_speed = 0.1;
  rt().create(kind::o_Shake, x, y);
  if (profile().Get_Hero_Skin_ID() != 0)
    rt().particles().smoke_puff(p.x + ox, p.y + oy, 2, engine::kBlack);
  rt().create(kind::o_hero_duman, x, y);
}

void Hero::explosion_overlays(const std::string& mode, double ox, double oy) {
  double dx = 0, dy = 0;
  if (mode == "pat") {
    dx = rt().random().range(-65, 65);
    dy = rt().random().range(-65, 65);
  }
  if (profile().Get_Hero_Skin_ID() != 5 && sprite != state().hero_select_die_alt) return;
  for (const char* pic : {"sp_Hero5_duman", "sp_Hero5_patlama"}) {
    engine::Entity* e = rt().create(kind::o_hero_patlama, x + dx, y + dy);
    if (!e) continue;
    e->sprite = pic;
    e->image_speed = 0.1;
    if (mode == "ters") e->image_xscale = -1;
  }
}

void Hero::hit_sensor(SectorObject& sensor) {
  if (died == 0) contact_sound(game(), sensor.kind_name());
  if (auto* mine = dynamic_cast<Mine*>(&sensor)) {
    mine->light();
    game().sound.play_sound(48);
  }
}

void Hero::collect_star(SectorObject& star) {
  if (state().bonus_level > 0 || died != 0) return;
  // A test flight of the level editor counts the star in the sector alone.
  if (!in_editor_test_play(game())) profile().Set_Stars(profile().Get_Stars() + 1);
  count_collected_star(rt());
  game().sound.play_sound(40 + rounded_pick(rt().random(), 3));
  state().staryeniden += 1;
  rt().create(kind::o_yildiz_alindi, star.x, star.y);
  star.destroy();
}

void Hero::collect_coin(SectorObject& coin) {
  if (died != 0) return;
  if (!in_editor_test_play(game())) profile().Set_Coin(profile().Get_Coin() + 1);
  state().oyunicicoin += 1;
  game().sound.play_sound(69 + rounded_pick(rt().random(), 3));
  if (engine::Entity* counter = rt().first(kind::o_hud_yildizlar)) counter->alarm[2] = 1;
  coin.destroy();
}

void Hero::reach_exit(engine::Entity& exit) {
  game().sound.stop_sound(kJetpackLoop);
  GameState& st = state();
  if (st.bonus_level > 0) {
    destroy();
    exit.destroy();
    rt().destroy_all(kind::o_minik_pref);
    open_bonus_end_panel(rt(), true);
    game().sound.play_sound_once(7);
    game().sound.fade_sound(7);
    game().sound.play_sound(86);
    return;
  }
  if (died != 0) return;
  rt().create(kind::o_complete, x, y);
  destroy();
  game().sound.play_sound_once(7);
  game().sound.fade_sound(7);
}

void Hero::burn() {
  if (died != 0) return;
  died = 1;
  rt().create(kind::o_god_kul, x, y);
  rt().create(kind::o_Shake, x, y);
  destroy();
}

void Hero::hazard_checks() {
  engine::Runtime& r = rt();
  auto between = [](double lo, double hi) {
    return [lo, hi](double f) { return f >= lo && f <= hi; };
  };
  auto any = [](double) { return true; };
  if (overlaps_kind(r, *this, kind::o_100, between(21, 27))) burn();
  if (overlaps_kind(r, *this, kind::o_101, between(5, 13))) burn();
  if (overlaps_kind(r, *this, kind::o_102, between(17, 26))) {
    if (died == 0) game().sound.play_sound(75);
    burn();
  } else if (overlaps_kind(r, *this, kind::o_102, any)) {
    engine::Vec2 v = velocity();
    set_velocity(v.x / 1.4, v.y / 1.4);
  }
  if (overlaps_kind(r, *this, kind::o_122, between(10, 22))) {
    if (died == 0) game().sound.play_sound(74);
    burn();
  }
  engine::Vec2 v = velocity();
  if (overlaps_kind(r, *this, kind::o_119, any)) {
    set_velocity(v.x / 2.5, v.y / 2.5);
    image_blend = kSlimeTint;
  } else if (overlaps_kind(r, *this, kind::o_120, any)) {
    set_velocity(v.x / 1.9, v.y / 1.9);
    image_blend = kSlimeTint;
  } else {
    image_blend = engine::kWhite;
  }
}

}  // namespace game
