#include "game/sector/snapshot.h"

#include <vector>

#include "engine/runtime.h"
#include "game/game.h"
#include "game/sector/hero.h"
#include "game/sector/level_record.h"
#include "game/sector/objects/kind_table.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/sector_object.h"
#include "game/sector/sector_kinds.h"

namespace game {

bool snapshot_writes(std::string_view kind) {
  // A compound rock has given way to its parts long before any station catch: they are
  // written in its place, each where it turns, so a continue keeps the rocks that stand.
  const KindInfo* k = find_kind(kind);
  return k && (k->in_records || k->role == Role::kRockPart);
}

void take_snapshot(engine::Runtime& rt) {
  Hero* hero = find_hero(rt);
  if (!hero) return;
  Game& g = Game::of(rt);
  engine::Vec2 hp = hero->position();
  engine::Entity* exit = rt.first(kind::exit_door);
  double ex = exit ? exit->xstart : 9000, ey = exit ? exit->ystart : 8750;
  engine::Entity* start = rt.create(kind::hero_start, hp.x, hp.y);
  engine::Entity* finish = rt.create(kind::exit_marker, ex, ey);
  std::vector<ObjectRecord> records;
  for (engine::Entity* e : rt.entities()) {
    if (!snapshot_writes(e->kind_name())) continue;
    auto* o = dynamic_cast<SectorObject*>(e);
    if (!o) continue;
    records.push_back(o->to_record(g.state.level_sure));
  }
  if (start) start->destroy();
  if (finish) finish->destroy();
  g.state.bolum_save = write_level_record(records);
}

}  // namespace game
