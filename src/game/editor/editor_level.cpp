/*
 * Turns level record text into entities that show each object as a still picture, and turns those
 * entities back into text. Loading gives each accepted record to a new EditorPiece; saving copies
 * the records out of the pieces and stamps the phone frame, view and time limit on every copy. The
 * record is what gets saved, so moving a piece has to change its record as well as x and y.
 */
#include "game/editor/editor_level.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "game/editor/editor_kinds.h"
#include "game/sector/objects/kind_table.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/paths.h"
#include "game/sector/sector_kinds.h"

namespace game {

void EditorPiece::on_create() {
  image_speed = 0;
  depth = 0;
}

void EditorPiece::set_record(const ObjectRecord& r) {
  record = r;
  // Ice written as a rock with frame 1 shows the rock at frame 1, which is the ice picture.
  sprite = r.kind;
  x = r.x;
  y = r.y;
  const KindInfo* info = find_kind(r.kind);
  // A fixed frame of 0 or more wins over the recorded one, but only in the picture; the record
  // keeps its own value for the save.
  if (info && info->fixed_frame >= 0)
    image_index = info->fixed_frame;
  else
    image_index = r.frame.value_or(0);
  // Only the picture's angle changes sign: a rotation of 90 shows as image_angle -90 and is still
  // saved as 90.
  image_angle = -r.rotation;
}

void EditorPiece::shift(double dx, double dy) {
  x += dx;
  y += dy;
  record.x += dx;
  record.y += dy;
  record.body_x += dx;
  record.body_y += dy;
}

void EditorPiece::on_draw(engine::Renderer& r) {
  // A path follower shows the way it will go, faintly, from where it was placed.
  const KindInfo* info = find_kind(record.kind);
  bool follower =
      info && (info->motion == Motion::kFollowPath || info->motion == Motion::kCollectible);
  std::optional<int> number = PathSet::number_of(record.path);
  // Null when the kind follows no path, the record's path gives no number or paths was not set;
  // the piece is then drawn without a trail.
  const Path* path = follower && paths && number ? paths->find(*number) : nullptr;
  if (path && path->points().size() > 1) {
    const auto& pts = path->points();
    // Moves the path so that kPathStart falls on the piece: if kPathStart.x were 10 and x 100, ox
    // would be 90 and a point at 10 would land on 100.
    double ox = x - kPathStart.x, oy = y - kPathStart.y;
    constexpr engine::Colour kTrail{176, 124, 255};
    for (std::size_t i = 1; i < pts.size(); ++i)
      r.draw_line(ox + pts[i - 1].x, oy + pts[i - 1].y, ox + pts[i].x, oy + pts[i].y, kTrail, 0.45);
    if (path->closed())
      r.draw_line(ox + pts.back().x, oy + pts.back().y, ox + pts.front().x, oy + pts.front().y,
                  kTrail, 0.25);
  }
  draw_self(r);
}

void EditorPiece::dump_vars(nlohmann::json& vars) const {
  vars["kind"] = record.kind;
  vars["path"] = record.path;
  vars["pos"] = record.pos;
  vars["path_hiz"] = record.path_hiz;
  vars["rotasyon_hiz"] = record.rotasyon_hiz;
  vars["record_frame"] = record.frame.value_or(0);
}

std::vector<EditorPiece*> editor_pieces(engine::Runtime& rt) {
  std::vector<EditorPiece*> out;
  for (engine::Entity* e : rt.all(kind::o_LE_parca))
    if (auto* p = dynamic_cast<EditorPiece*>(e)) out.push_back(p);
  return out;
}

std::string editor_record(engine::Runtime& rt, const EditorFrame& frame) {
  const Game& g = Game::of(rt);
  std::vector<ObjectRecord> records;
  for (EditorPiece* p : editor_pieces(rt)) {
    ObjectRecord r = p->record;
    r.phone_x = frame.karex;
    r.phone_y = frame.karey;
    r.view_x = rt.view.x;
    r.view_y = rt.view.y;
    r.time = g.state.level_sure;
    records.push_back(std::move(r));
  }
  return write_level_record(records);
}

bool editor_save(Game& g, const EditorFrame& frame, int slot) {
  return g.save.set_level_slot(slot, editor_record(g.rt, frame));
}

// Adds to the pieces already there; a caller that wants the level replaced has to remove them
// first.
void editor_load_record(Game& g, EditorFrame& frame, const std::string& text) {
  engine::Runtime& rt = g.rt;
  for (const ObjectRecord& r : read_level_record(text)) {
    if (r.kind.empty()) continue;
    const KindInfo* info = find_kind(r.kind);
    // Leaving here also passes over the record's phone frame, view and time, so only objects that
    // were created set them.
    if (!info || !info->in_records) continue;  // a name that names no kind is skipped
    auto* p = rt.create_as<EditorPiece>(kind::o_LE_parca, r.x, r.y);
    if (!p) continue;
    p->set_record(r);
    if (r.phone_x) frame.karex = *r.phone_x;
    if (r.phone_y) frame.karey = *r.phone_y;
    if (r.view_x) rt.view.x = *r.view_x;
    if (r.view_y) rt.view.y = *r.view_y;
    g.state.level_sure = r.time;
  }
}

void editor_load(Game& g, EditorFrame& frame, int slot) {
  editor_load_record(g, frame, g.save.level_slot(slot));
}

void editor_shift(engine::Runtime& rt, double dx, double dy) {
  for (EditorPiece* p : editor_pieces(rt)) p->shift(dx, dy);
}

std::vector<std::string> composite_pieces(const std::string& k) {
  // Both ends are included and numbers are padded to three digits: range(81, 82) gives two names,
  // ending in 081 and 082.
  auto range = [](int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) {
      char name[8];
      std::snprintf(name, sizeof name, "%s%03d", kind::o_, i);
      out.emplace_back(name);
    }
    return out;
  };
  if (k == kind::o_1) return range(81, 82);
  if (k == kind::o_2) return range(31, 32);
  if (k == kind::o_9) return range(41, 52);
  if (k == kind::o_10) return range(61, 73);
  return {};
}

bool is_plain_rock(const std::string& k) {
  // The length test comes first so that index 2 exists, and it keeps out longer names such as
  // o_30.
  return k.size() == 3 && k[0] == 'o' && k[1] == '_' && k[2] >= '3' && k[2] <= '8';
}

}  // namespace game
