/*
 * Decides what touching things does to the rocket. on_contact hands each contact to the touched
 * entity, which may call back into crash_into, hit_sensor or burn; hazard_checks instead polls
 * overlaps when the hero's timer calls it. crash_into finds the side that was hit, slows or stops
 * the rocket and, unless ice broke, starts the death picture and its effects. `died` goes from 0
 * to 1 once, and both ways of dying test it so that a second hit cannot start another death.
 */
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

std::string_view side_name(Side side) {
  static constexpr std::string_view kNames[] = {"UST", "SAG", "ALT", "SOL"};
  return side == Side::kNone ? std::string_view() : kNames[static_cast<int>(side)];
}

// Sides and quarter turns both count clockwise, so the turn is subtracted; the + 4 keeps the
// result from going negative. For a rocket pointing right (90, turn 1), the world's right side is
// 1 - 1 = 0, the nose, and the world's top is (0 - 1 + 4) % 4 = 3, its left.
Side side_of_rocket(Side side, double rotation) {
  if (side == Side::kNone) return Side::kNone;
  int turn = -1;
  for (int i = 0; i < 4; ++i)
    if (rotation == 90.0 * i) turn = i;
  if (turn < 0) return Side::kNone;
  return static_cast<Side>((static_cast<int>(side) - turn + 4) % 4);
}

void Hero::on_contact(engine::Entity& other) {
  // The entity touched answers: its kind's rule lives with it.
  if (auto* touched = dynamic_cast<SectorEntity*>(&other)) touched->touched_by(*this);
}

void Hero::hit_sensor(SectorObject& sensor) {
  if (died == 0) contact_sound(game(), sensor.kind_name());
}

void Hero::crash_into(SectorObject& obstacle) {
  GameState& st = state();
  const std::string& kind = obstacle.kind_name();
  if (died == 0) contact_sound(game(), kind);
  double d = 1;
  bool ice_hit = false;
  st.carpobjene = kind.find("buz") != std::string::npos ? "buz" : "";
  auto* rock = dynamic_cast<Rock*>(&obstacle);
  bool is_ice = rock && rock->breaks();

  // Probes 40 units out from the centre, beyond the 22-unit body, in the order top, left, right,
  // bottom. The first hit decides, so a corner with rock above and to the left counts as top. If
  // no probe hits, the side stays kNone and the death is shown as one on the nose.
  if (hit_world_side == Side::kNone) {
    engine::Vec2 p = position();
    struct Probe {
      double dx, dy;
      Side side;
    } probes[] = {
        {0, -40, Side::kTop}, {-40, 0, Side::kLeft}, {40, 0, Side::kRight}, {0, 40, Side::kBottom}};
    for (const Probe& pr : probes) {
      double px = p.x + pr.dx, py = p.y + pr.dy;
      if (!point_in_family(rt(), px, py, family_head(Family::kEnemy)) &&
          !point_in_family(rt(), px, py, kind::o_kaya_genel))
        continue;
      hit_world_side = pr.side;
      if (!is_ice) {
        engine::Vec2 v = velocity();
        bool vertical = pr.dy != 0;
        // Along the axis of the hit the rocket takes on the obstacle's own movement of this frame:
        // 0 for a still one, so it stops, or 3 for one that moved 3 units. The speed along the
        // other axis stays.
        double moved = vertical ? obstacle.y - obstacle.yprevious : obstacle.x - obstacle.xprevious;
        set_velocity(vertical ? v.x : moved, vertical ? moved : v.y);
      }
      break;
    }
    rocket_side = side_of_rocket(hit_world_side, rotation());
  }

  if (is_ice) {
    ice_hit = true;
    // Ice without a positive divisor of its own uses 3, so a speed of 9 drops to 3. For other
    // obstacles d stays 1 and the division below changes nothing.
    d = obstacle.info->slow_divisor > 0 ? obstacle.info->slow_divisor : 3;
    break_ice(obstacle);
    obstacle.destroy();
  }
  engine::Vec2 v = velocity();
  set_velocity(v.x != 0 ? v.x / d : 0, v.y != 0 ? v.y / d : 0);
  // Broken ice never kills, and a rocket already dead may be slowed again but does not repeat the
  // death below.
  if (ice_hit || died != 0) return;

  died = 1;
  // A dead rocket can still drift, and with the doors gone it cannot reach an exit.
  rt().destroy_all(kind::exit_door);
  Side side = rocket_side;
  std::string mode;
  double ox = 0, oy = 0;
  v = velocity();
  if (side == Side::kTop || side == Side::kNone) {
    death_picture =
        (v.x >= 1.5 || v.y >= 1.5) ? st.hero_select_die_ust_fast : st.hero_select_die_ust;
    mode = "pat";
    oy = -35;
  } else if (side == Side::kBottom) {
    death_picture = st.hero_select_die_alt;
    mode = "pat";
    oy = 35;
  } else if (side == Side::kLeft) {
    death_picture = st.hero_select_die_sol;
    mode = "duz";
    ox = -10;
  } else {
    death_picture = st.hero_select_die_sag;
    mode = "ters";
    ox = 10;
  }
  // Must be set before explosion_overlays, which compares `sprite` with the tail death picture.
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

// Skin 5 gets the overlays on every crash, other skins only when the death picture equals the tail
// one. As skins share pictures, that reaches further than tail hits: skin 0 uses one picture for
// left, right and tail, and skin 2 one for all sides. Both overlays share one random offset, so
// they stay together.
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

// The check on `died` matters because hazard_checks goes on after a burn: overlapping two hazards
// still leaves one ash and one shake.
void Hero::burn() {
  if (died != 0) return;
  died = 1;
  rt().create(kind::o_god_kul, x, y);
  rt().create(kind::o_Shake, x, y);
  destroy();
}

void Hero::hazard_checks() {
  engine::Runtime& r = rt();
  // The bounds are inclusive and meet the unrounded frame, so 27.4 is outside 21 to 27. lo and hi
  // are captured by value because the returned test outlives this call.
  auto between = [](double lo, double hi) {
    return [lo, hi](double f) { return f >= lo && f <= hi; };
  };
  auto any = [](double) { return true; };
  if (overlaps_kind(r, *this, kind::o_100, between(21, 27))) burn();
  if (overlaps_kind(r, *this, kind::o_101, between(5, 13))) burn();
  if (overlaps_kind(r, *this, kind::o_102, between(17, 26))) {
    // The sound comes before burn(), which sets `died` and would silence it.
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
  // Read again after the o_102 slowing, so the two combine: 7 / 1.4 = 5, then 5 / 2.5 = 2. The
  // division repeats at each check while the overlap lasts, and the first check without slime
  // turns the tint back to white.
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
