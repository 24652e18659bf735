/*
 * Runs a mine from fuse to blast to what the blast reaches. When the fuse alarm ends, the mine
 * gives way to a MineBlast, whose sensor circle reports contacts. Other mines get a short fuse,
 * which makes chains, while obstacles and the hero get a BlastHit that acts on its own alarm.
 */
#include "game/sector/objects/mine.h"

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "game/sector/hero.h"
#include "game/sector/objects/kind_table.h"
#include "game/sector/objects/ladders.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

enum Timer { kFuse = 0 };

constexpr double kBlinkStart = 0.01;
constexpr double kBlinkGrowth = 1.1;

}  // namespace

void Mine::touched_by(Hero& hero) {
  SectorObject::touched_by(hero);
  light();
  game().sound.play_sound(48);
}

void Mine::on_create() {
  SectorObject::on_create();
  image_index = 0;
  image_speed = 0;
}

// The base on_step is left out. An unlit mine rests at frame 0 with speed 0, so only a lit one
// speeds up.
void Mine::on_step() {
  if (image_index != 0) image_speed *= kBlinkGrowth;
}

void Mine::set_off(int fuse_frames) {
  alarm[kFuse] = fuse_frames;
  image_speed = kBlinkStart;
}

void Mine::on_timer(int index) {
  if (index != kFuse) return;
  destroy();
  rt().create(kind::o_mayin_patlama, x, y);
}

void Mine::dump_vars(nlohmann::json& vars) const {
  SectorObject::dump_vars(vars);
  vars["fuse"] = alarm[kFuse];
}

void MineBlast::on_create() {
  sprite = kind::o_mayin_patlama;
  depth = -15;
  image_speed = 0.5;
  engine::BodyDef def;
  // Box2D reports contacts only where one body is dynamic; mines are static and path followers
  // kinematic, so the blast has to be the dynamic one.
  def.type = engine::BodyType::Dynamic;
  def.fixed_rotation = true;
  engine::ShapeDef reach;
  reach.form = engine::ShapeDef::Form::Circle;
  reach.radius = kReach;
  reach.sensor = true;
  def.shapes.push_back(reach);
  body = rt().physics().create_body(*this, def, x, y, 0);
  game().sound.play_sound(rt().random().random(2) < 1 ? 49 : 50);
  count_towards_ladder(game(), "mayexp", "achievementThisThingExplodes");
  // Without its picture the blast would never end.
  if (frame_count() <= 0) alarm[0] = 22;
}

void MineBlast::on_contact(engine::Entity& other) {
  if (auto* mine = dynamic_cast<Mine*>(&other)) return mine->set_off(Mine::kBlastFuse);
  bool hero = other.kind_name() == kind::o_Hero_v2;
  if (!hero && !other.is(family_head(Family::kEnemy)) && !other.is(kind::o_kaya_genel)) return;
  if (auto* hit = rt().create_as<BlastHit>(kind::o_mayin_hedef, other.x, other.y))
    hit->target = other.id();
}

void BlastHit::on_timer(int index) {
  if (index != 0) return;
  destroy();
  // The target is looked up by id, so if it has gone in the meantime nothing matches and nothing
  // happens.
  for (engine::Entity* e : rt().entities()) {
    if (e->id() != target) continue;
    if (auto* hero = dynamic_cast<Hero*>(e)) {
      hero->burn();
    } else {
      rt().create(kind::o_god_kul, e->x, e->y);
      e->destroy();
    }
    return;
  }
}

}  // namespace game
