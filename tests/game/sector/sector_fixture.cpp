/*
 * Runs the game for the sector tests without a window, on a fixed random seed unless the test
 * brings its own configuration. A test builds a sector from record text or from the level table,
 * queues touches and then steps frames; input does nothing until a step runs. object() and join()
 * write the record text that build() takes.
 */
#include "sector_fixture.h"

#include "game/screens.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"

namespace test {

namespace {

engine::RuntimeConfig headless() {
  engine::RuntimeConfig c;
  c.headless = true;
  c.seed = 7;
  return c;
}

}  // namespace

SectorRun::SectorRun() : SectorRun(headless()) {}

SectorRun::SectorRun(const engine::RuntimeConfig& config) : rt(config) {
  game::GameConfig cfg;
  cfg.data_dir = STARLANE_BUILD_DATA_DIR;
  cfg.save_dir = dir.path();
  g = std::make_unique<game::Game>(rt, cfg);
  game::register_screens(*g);
}

void SectorRun::build(const std::string& record) {
  g->state.bolum_save = record;
  rt.enter_screen(game::kGame);
}

// The level number goes through a save file on disk, and the snapshot is cleared so that a record
// left by an earlier build() is not used in place of the level table.
void SectorRun::build_sector(int sector) {
  g->profile.Set_Hero_Current_Level(sector);
  game::SaveFile save(dir.path(), 1);
  game::write_profile(save, g->profile);
  g->state.bolum_save.clear();
  rt.enter_screen(game::kGame);
}

void SectorRun::step(int frames) {
  for (int i = 0; i < frames; ++i) rt.step();
}

void SectorRun::down(double sx, double sy) {
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::Down;
  e.x = sx;
  e.y = sy;
  rt.push_input(e);
}

void SectorRun::up() {
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::Up;
  rt.push_input(e);
}

void SectorRun::hold(int frames, double sx, double sy) {
  down(sx, sy);
  step(frames);
  // No frame runs after the release, so its effect shows once the caller steps again.
  up();
}

std::string object(const std::string& kind, double x, double y, double time,
                   const std::string& path, double path_hiz, double rotasyon_hiz, double rotation,
                   double frame) {
  game::ObjectRecord r;
  r.kind = kind;
  r.x = x;
  r.y = y;
  r.path = path;
  r.path_hiz = path_hiz;
  r.rotasyon_hiz = rotasyon_hiz;
  r.rotation = rotation;
  r.body_x = x;
  r.body_y = y;
  r.phone_x = r.phone_y = r.view_x = r.view_y = 0;
  r.time = time;
  r.frame = frame;
  return game::write_object_record(r);
}

std::string join(const std::vector<std::string>& records) {
  std::string out;
  for (const std::string& r : records) {
    // The separator goes between records, with none before the first.
    if (!out.empty()) out += "#";
    out += r;
  }
  return out;
}

}  // namespace test
