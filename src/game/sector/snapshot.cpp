#include "game/sector/snapshot.h"

#include <charconv>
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

namespace {

// The number after "o_", if the rest of the name is only digits.
bool number_of(std::string_view kind, int& n, std::size_t& digits) {
  if (!kind.starts_with(kind::o_)) return false;
  std::string_view rest = kind.substr(2);
  if (rest.empty()) return false;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  if (ec != std::errc() || end != rest.data() + rest.size()) return false;
  digits = rest.size();
  return true;
}

}  // namespace

bool snapshot_writes(std::string_view kind) {
  // A compound rock has given way to its parts long before any station catch: they are
  // written in its place, each where it turns, so a continue keeps the rocks that stand.
  if (const KindInfo* k = find_kind(kind); k && k->role == Role::kRockPart) return true;
  for (int i = 3; i <= 8; ++i)
    if (kind == kind::o_ + std::to_string(i) + "_buz") return true;
  int n = 0;
  std::size_t digits = 0;
  if (!number_of(kind, n, digits)) return false;
  bool leading_zero = kind[2] == '0';
  if (leading_zero)  // ring pieces: o_031, o_032, o_041..o_052, o_061..o_073, o_081, o_082
    return digits == 3 && (n == 31 || n == 32 || (n >= 41 && n <= 52) || (n >= 61 && n <= 73) ||
                           n == 81 || n == 82);
  return (n >= 1 && n <= 30) || (n >= 100 && n <= 142) || n == 200 || n == 201;
}

void take_snapshot(engine::Runtime& rt) {
  Hero* hero = find_hero(rt);
  if (!hero) return;
  Game& g = Game::of(rt);
  engine::Vec2 hp = hero->position();
  engine::Entity* exit = rt.first("END");
  double ex = exit ? exit->xstart : 9000, ey = exit ? exit->ystart : 8750;
  engine::Entity* start = rt.create(kind::o_20, hp.x, hp.y);
  engine::Entity* finish = rt.create(kind::o_21, ex, ey);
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
