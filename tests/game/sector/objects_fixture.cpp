/*
 * Sets up a sector run with the built art and sound files, then lets a test build, pose and
 * picture it. Video starts first because loading the art takes the renderer, and a load error
 * throws, so the test stops there. Sectors come from text files joined into one record and passed
 * to build, which has to run before there is a hero to place.
 */
#include "objects_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/render.h"
#include "engine/sprites.h"
#include "game/sound/sound_files.h"

namespace test {

ObjectsRun::ObjectsRun() {
  rt.init_video();
  std::string error = rt.sprites().load(rt.renderer()->sdl(),
                                        std::filesystem::path(STARLANE_BUILD_DATA_DIR) / "art");
  if (!error.empty()) throw std::runtime_error(error);
  game::load_sound_files(rt.audio(), STARLANE_BUILD_DATA_DIR);
}

std::string fixture_record(const std::string& name) {
  std::ifstream in(std::filesystem::path(STARLANE_TEST_DATA_DIR) / "objects" / (name + ".txt"));
  if (!in) throw std::runtime_error("no fixture sector " + name);
  std::stringstream text;
  text << in.rdbuf();
  std::string out;
  for (char c : text.str())
    if (c != '\n' && c != '\r') out += c;
  return out;
}

void ObjectsRun::build_fixture(const std::string& name) {
  build(fixture_record(name));
}

std::filesystem::path ObjectsRun::screenshot(const std::string& name) {
  std::filesystem::path out =
      std::filesystem::path(STARLANE_BUILD_DATA_DIR).parent_path() / "screenshots" / "objects";
  std::filesystem::create_directories(out);
  std::filesystem::path file = out / (name + ".png");
  rt.draw();
  rt.renderer()->save_png(file);
  return file;
}

void ObjectsRun::place_hero(double px, double py, double rotation, double vx, double vy) {
  game::Hero* h = hero();
  // With no hero this returns without a word, so a test that relies on the new position has to
  // know one exists.
  if (!h) return;
  h->move_to(px, py);
  h->set_rotation(rotation);
  h->set_velocity(vx, vy);
}

}  // namespace test
