#include "game/sector/objects/debris.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/sector/hero.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/sector_object.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

constexpr int kShards = 15;
constexpr double kShardSpeed = 5;
constexpr double kFadePerFrame = 0.02;

}  // namespace

void IceShard::on_create() {
  sprite = kind::o_cam_parcalanma;
  depth = -5;
  image_speed = 0;
  visible = false;
  fade = 1;
  engine::Random& rng = rt().random();
  image_angle = std::floor(rng.random(361));
  double k = std::floor(rng.random(11));
  image_xscale = image_yscale = 2 * k / 10;
  vx = rng.range(-kShardSpeed, kShardSpeed);
  vy = rng.range(-kShardSpeed, kShardSpeed);
  // The shards fly on the way the hero faced: never back towards it.
  double facing = 0;
  if (Hero* hero = find_hero(rt())) facing = hero->rotation();
  if (facing == 0) vy = rng.range(-kShardSpeed, 0);
  if (facing == 180) vy = rng.range(0, kShardSpeed);
  if (facing == 90) vx = rng.range(0, kShardSpeed);
  if (facing == 270) vx = rng.range(-kShardSpeed, 0);
  alarm[0] = 1;
}

void IceShard::on_timer(int index) {
  if (index != 0) return;
  visible = true;
  image_alpha = 1;
  x = xstart - spawn_w;
  y = ystart - spawn_h;
}

void IceShard::on_step() {
  x += vx;
  y += vy;
  fade -= kFadePerFrame;
  image_alpha = std::max(0.0, fade);
  if (fade < 0) destroy();
}

void IceShard::dump_vars(nlohmann::json& vars) const {
  vars["vx"] = vx;
  vars["vy"] = vy;
  vars["fade"] = fade;
}

void break_ice(SectorObject& ice) {
  engine::Runtime& rt = ice.rt();
  engine::Random& rng = rt.random();
  bool six = ice.kind_name() == kind::o_6_buz;
  // The shards appear around the block: each is moved back by up to half the block's size
  // and forward by a random part of it, so they fill its outline.
  double w = 50, h = 50;
  if (const engine::Picture* p = ice.sprite.empty() ? nullptr : rt.sprites().find(ice.sprite)) {
    w = p->bbox.width();
    h = p->bbox.height();
  }
  for (int i = 0; i < kShards; ++i) {
    auto* s = rt.create_as<IceShard>(kind::o_cam_parcalanma, ice.x, ice.y);
    if (!s) continue;
    s->image_index = six ? std::floor(rng.random(3)) : 1 + std::floor(rng.random(3));
    s->spawn_w = w / 2 - rng.random(w);
    s->spawn_h = h / 2 - rng.random(h);
  }
}

}  // namespace game
