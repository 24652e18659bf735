/*
 * Builds a sector when its screen opens and keeps its background in place while it runs.
 * GameInit::on_create picks a level record with choose_level_record, has it checked, and creates
 * the hero, the exit and the other objects from it. It then sizes the world, sets up the backdrop
 * layers, and places the camera and a quiet shake. Afterwards each end step fits the backdrop to
 * the view again, and each draw adds the distant planet where the sector has one. The build reads
 * and updates the shared GameState, and several of its steps depend on their order.
 */
#include "game/sector/game_init.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/dialogs.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/fps_meter.h"
#include "game/frame/geometry.h"
#include "game/screens.h"
#include "game/sector/camera.h"
#include "game/sector/hero.h"
#include "game/sector/hints.h"
#include "game/sector/hud/sector_hud.h"
#include "game/sector/level_record.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/sector_object.h"
#include "game/sector/record_check.h"
#include "game/sector/sector_kinds.h"
#include "game/store/save_file.h"
#include "game/store/scramble.h"
#include "game/text/text_table.h"

namespace game {

namespace {

// Where the hero is put when the record yields none; the exit then falls back to a point near it.
// The world is enlarged to contain these places.
constexpr double kFallback = 9000;

bool in(double v, double lo, double hi) {
  return v >= lo && v <= hi;
}

}  // namespace

std::string backdrop_picture(int image) {
  char name[32];
  std::snprintf(name, sizeof name, "s_backdrop_%02d", image);
  return name;
}

// A bonus level decides alone, and `n` is then ignored. Otherwise the sector number selects the
// picture, with 15, 35 and 50 standing out from the ranges around them. Numbers that match
// nothing, such as 0 or 66, get picture 8, the same as sectors 4 to 9.
int backdrop_image(double n, double bonus_level) {
  if (bonus_level > 0) {
    double b = bonus_level;
    if (b == 254) return 22;
    if (b == 255 || b == 256 || b == 258) return 23;
    if (b == 257) return 24;
    if (b == 259) return 25;
    if (b == 260) return 26;
    return 27;
  }
  if (in(n, 1, 3)) return 7;
  if (in(n, 4, 9)) return 8;
  if (in(n, 10, 14) || in(n, 16, 21)) return 10;
  if (n == 15) return 9;
  if (in(n, 22, 25) || n == 41 || n == 42) return 6;
  if (in(n, 26, 34) || in(n, 36, 40)) return 11;
  if (n == 35) return 12;
  if (n == 43 || n == 57) return 13;
  if (n == 44 || n == 45 || n == 55 || n == 56) return 14;
  if (n == 46 || n == 47 || n == 53 || n == 54) return 15;
  if (n == 48 || n == 49 || n == 51 || n == 52) return 16;
  if (n == 50) return 19;
  if (in(n, 58, 61)) return 17;
  if (in(n, 62, 65)) return 18;
  return 8;
}

// The scale follows the sector number, so the planet grows on approach and shrinks after it:
// sector 2 gives 2/9 and sector 6 gives 6/9, then sector 7 gives 0.5 and sector 11 gives 0.1. On
// false, `picture` and `scale` are left untouched.
bool distant_planet(double n, int& picture, double& scale) {
  if (in(n, 2, 6)) {
    picture = 1;
    scale = n / 9;
  } else if (in(n, 7, 11)) {
    picture = 2;
    scale = (12 - n) / 10;
  } else if (in(n, 12, 14)) {
    picture = 3;
    scale = (n - 11) / 9;
  } else if (in(n, 16, 18)) {
    picture = 3;
    scale = (18 - n) / 10;
  } else if (in(n, 26, 34)) {
    picture = 4;
    scale = (n - 25) / 9;
  } else if (in(n, 36, 39)) {
    picture = 4;
    scale = (39 - n) / 10;
  } else {
    return false;
  }
  return true;
}

namespace {

// The editor slot a sector is played from in level-editor mode.
double slot_number(Game& g) {
  const GameState& st = g.state;
  // A bonus number comes first. The loaded slot counts only when the player came from the editor,
  // whose room may be stored as its number or its name; otherwise the slot has the number of the
  // current level.
  if (st.bonus_level > 0) return st.bonus_level;
  const std::string room = g.profile.Get_From_Room();
  return room == "14" || room == "editor" ? st.yuklenen_level : g.profile.Get_Hero_Current_Level();
}

// Tells the designer (on stderr) and, for a record the player made in the editor, the
// player what was wrong with the record just loaded. Each record source is told once a run.
void report_record_problems(Game& g, SectorContent& content, const std::string& source,
                            const std::string& record, const std::vector<RecordProblem>& problems) {
  if (problems.empty()) return;
  GameState& st = g.state;
  std::string where;
  double n = st.bonus_level > 0 ? st.bonus_level : g.profile.Get_Hero_Current_Level();
  if (source == "table")
    where = (content.levels.dir() / LevelTable::file_name(static_cast<int>(n))).string();
  else if (source == "slot")
    where = "editor slot " + SaveFile::level_slot_key(static_cast<int>(slot_number(g)));
  else
    where = "station snapshot of sector " + number_text(n);
  // Told once per source and content; a run that loads endless different records keeps
  // only the latest few hundred in mind.
  std::size_t told = std::hash<std::string>{}(where) ^ (std::hash<std::string>{}(record)*31);
  // Emptying the set bounds its memory, at the price that an old problem may be reported once
  // more. The record's text is part of the key, so an edited record in the same slot is reported
  // afresh.
  if (content.reported_sources.size() > 512) content.reported_sources.clear();
  if (!content.reported_sources.insert(told).second) return;
  // The log gets every problem, the dialog the first six and a count of the rest: nine problems
  // give six entries and "3 more" through the text table.
  constexpr std::size_t kShown = 6;
  std::string dialog;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    std::fprintf(stderr, "starlane: %s: %s\n", where.c_str(), describe(problems[i]).c_str());
    if (i < kShown) dialog += "#" + describe(problems[i]);
  }
  // The heading and the count in the player's language; each problem as the log has it.
  if (problems.size() > kShown)
    dialog +=
        "#" + fill_in(g.text.get("_LE_MORE_PROBLEMS"), std::to_string(problems.size() - kShown));
  if (source == "slot") g.rt.dialogs().message(g.text.get("_LE_PROBLEMS") + dialog);
}

}  // namespace

// Tries a saved snapshot first, then the editor slot, then the level table. `source` is set on
// each path, and on_create relies on it to name the record in reports and to decide whether rock
// parts are accepted.
std::string choose_level_record(Game& g, const SectorContent& content, std::string& source) {
  GameState& st = g.state;
  bool bonus = st.bonus_level > 0;
  if (!st.bolum_save.empty()) {
    source = "snapshot";
    return st.bolum_save;
  }
  if (st.editoraktif == 1) {
    source = "slot";
    return g.save.level_slot(static_cast<int>(slot_number(g)));
  }
  source = "table";
  double n = bonus ? st.bonus_level : g.profile.Get_Hero_Current_Level();
  LevelTable::Entry entry = content.levels.load(static_cast<int>(n));
  // Just these two statuses are printed; with any other one the entry's record is returned without
  // a message.
  if (entry.status == LevelTable::Status::kUnreadable ||
      entry.status == LevelTable::Status::kTooLarge) {
    std::string file = (content.levels.dir() / LevelTable::file_name(static_cast<int>(n))).string();
    std::fprintf(stderr, "starlane: %s: %s; the sector is built empty\n", file.c_str(),
                 entry.status == LevelTable::Status::kTooLarge ? "larger than any level file"
                                                               : "cannot be read");
  }
  return entry.record;
}

void GameInit::on_create() {
  depth = kPlanetDepth;
  image_speed = 0;
  Game& g = game();
  GameState& st = g.state;
  engine::Runtime& r = rt();
  double sector = profile().Get_Hero_Current_Level();
  bool bonus = st.bonus_level > 0;
  apply_screen_geometry(g);

  double max_x = 0, max_y = 0;
  std::string record = choose_level_record(g, *content, source);
  st.save_string = record;
  Hero* hero = nullptr;
  bool exit_made = false;
  CheckedLevel checked = read_checked_level_record(record);
  report_record_problems(g, *content, source, record, checked.problems);
  for (const ObjectRecord& rec : checked.records) {
    // The extent grows before the kind is examined, so a record that creates nothing still widens
    // the world.
    max_x = std::max(max_x, rec.x);
    max_y = std::max(max_y, rec.y);
    if (rec.kind == kind::hero_start) {
      // The first hero start wins and later ones are ignored, as are further exit markers once a
      // door exists.
      if (!hero) hero = r.create_as<Hero>(kind::o_Hero_v2, rec.x, rec.y);
      continue;
    }
    if (rec.kind == kind::exit_marker) {
      if (!exit_made) exit_made = r.create(kind::exit_door, rec.x, rec.y) != nullptr;
      continue;
    }
    const KindInfo* k = find_kind(rec.kind);
    // The parts of compound rocks come only from a snapshot, which writes them.
    bool part = k && k->role == Role::kRockPart && source == "snapshot";
    if (!k || !(k->in_records || part)) continue;
    auto* e = r.create_as<SectorObject>(created_kind(rec), rec.x, rec.y);
    if (!e) continue;
    e->apply_record(rec);
    // A snapshot leaves the total time as it was and sets only the time left. Each created object
    // overwrites these times, so the last one decides; hero and exit records have already been
    // skipped by then.
    if (st.bolum_save.empty()) st.toplam_level_sure = rec.time;
    st.level_sure = rec.time;
  }
  // Cleared only after the loop, which tests bolum_save for each object. Left filled, it would
  // make the next build load the same snapshot again.
  st.bolum_save.clear();
  st.save_string.clear();
  if (!hero) {
    hero = r.create_as<Hero>(kind::o_Hero_v2, kFallback, kFallback);
    max_x = std::max(max_x, kFallback);
    max_y = std::max(max_y, kFallback);
  }
  if (!exit_made) {
    r.create(kind::exit_door, kFallback, kFallback - 250);
    max_x = std::max(max_x, kFallback);
    max_y = std::max(max_y, kFallback);
  }
  // Leaves one view's width and height beyond the farthest record: with max_x 1200 and a view 540
  // wide, the world is 1740 wide.
  r.world = {0, 0, max_x + r.view.w, max_y + r.view.h};

  engine::Backdrop& b = r.backdrop();
  engine::BackdropLayer& l0 = b.layer(0);
  l0.picture = backdrop_picture(backdrop_image(sector, st.bonus_level));
  l0.visible = true;
  l0.tile_x = l0.tile_y = false;
  // Has to follow the choice of picture, because the scale is computed from the picture's size.
  place_sector_backdrop(r, 0, 0);
  engine::Random& rng = r.random();
  engine::BackdropLayer& l4 = b.layer(4);
  l4.picture = backdrop_picture(4);
  // Layer 4 drifts with negative speeds and layer 5 with positive ones, so they move against each
  // other. Neither range includes 0, so neither layer stands still.
  l4.hspeed = rng.range(-1, -0.2);
  l4.vspeed = rng.range(-1, -0.2);
  l4.xscale = l4.yscale = 2;
  engine::BackdropLayer& l5 = b.layer(5);
  l5.picture = backdrop_picture(5);
  l5.hspeed = rng.range(0.2, 1.1);
  l5.vspeed = rng.range(0.2, 1.1);
  l5.xscale = l5.yscale = 2.8;
  for (engine::BackdropLayer* l : {&l4, &l5}) {
    l->visible = true;
    l->tile_x = l->tile_y = true;
    l->alpha = 1;
  }

  // A stored position replaces the record's start, and 0 in either coordinate means there is none.
  // This comes before the camera jump so that the camera opens on the hero's final place.
  if (hero && st.son_ss_x != 0 && st.son_ss_y != 0) hero->move_to(st.son_ss_x, st.son_ss_y);
  if (st.level_sure == 0) st.level_sure = 120;
  if (!bonus) Yardim(r, sector);
  if (auto* cam = dynamic_cast<Camera*>(r.first(kind::o_Camera_Main))) {
    engine::Vec2 p = hero->position();
    cam->jump_to(p.x, p.y);
  }
  // Created after the camera jump because Shake remembers the view when it is made and restores it
  // when it goes; made earlier, it would bring back the old view. `quiet` must be set before the
  // shake ends, or it would open the failed screen.
  if (auto* shake = r.create_as<Shake>(kind::o_Shake, x, y)) shake->quiet = true;
  g.sound.music_for_sector(sector, st.bonus_level);
}

void place_sector_backdrop(engine::Runtime& rt, double share_x, double share_y) {
  engine::BackdropLayer& l0 = rt.backdrop().layer(0);
  // On a 540 × 960 screen the window is 640 × 960.
  double ww = rt.view.w + 100, wh = rt.view.h;
  double w0 = ww, h0 = wh;
  if (const engine::Picture* p = l0.picture.empty() ? nullptr : rt.sprites().find(l0.picture)) {
    // The larger ratio makes the picture cover the window both ways, and the 1.0 keeps it from
    // being shrunk. A 320 × 480 picture in a 640 × 960 window gets k = 2.
    double k = std::max({1.0, ww / p->w, wh / p->h});
    l0.xscale = l0.yscale = k;
    w0 = p->w * k;
    h0 = p->h * k;
  }
  // Held against the view, so that it covers the view wherever the view is drawn.
  l0.on_view = true;
  // The share spreads the picture's surplus: a picture 800 wide in a window of 640 has 160 to
  // spare, so share 0.5 gives x = -80 and share 1 gives -160. Clamping keeps the picture's edges
  // from coming into the window.
  l0.x = -(w0 - ww) * std::clamp(share_x, 0.0, 1.0);
  l0.y = -(h0 - wh) * std::clamp(share_y, 0.0, 1.0);
}

// Only stores the shares; they take effect at the next end step and are clamped there.
void GameInit::set_backdrop_share(double fx, double fy) {
  share_x_ = fx;
  share_y_ = fy;
}

void GameInit::on_end_step() {
  place_sector_backdrop(rt(), share_x_, share_y_);
}

void GameInit::on_draw(engine::Renderer& r) {
  int picture = 0;
  double s = 0;
  if (!distant_planet(profile().Get_Hero_Current_Level(), picture, s)) return;
  const engine::Picture* p = rt().sprites().find("s_far_planet_" + std::to_string(picture));
  if (!p) return;
  const engine::View& v = rt().view;
  // `d` is the centre of the view, and the test avoids dividing by zero when that centre is at 0.
  // With the edge at 270 and a size of 540 the drift is 2000 * 0.5 / 8 = 125. For positive edges
  // it approaches 250 without reaching it, so the planet slides ever more slowly from 350 towards
  // 100 within the view.
  auto drift = [](double edge, double size) {
    double d = edge + size / 2;
    return d == 0 ? 0.0 : 2000 * (edge / d) / 8;
  };
  double px = v.x + 350 - drift(v.x, v.w);
  double py = v.y + 350 - drift(v.y, v.h);
  r.draw_picture(*p, 0, px, py, s, s, 0, engine::Colour{128, 128, 128}, 1);
}

void GameInit::dump_vars(nlohmann::json& vars) const {
  vars["source"] = source;
}

void sector_screen_setup(engine::Runtime& rt) {
  Game& g = Game::of(rt);
  g.state.oyunicicoin = 0;
  hud_screen_setup(rt);
  // Battery-friendly mode hides the drifting stars; otherwise they take the rule's drift.
  apply_battery_rule(g);
}

}  // namespace game
