#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"
#include "game/store/temp_dir.h"

namespace test {

// A save file written by hand before the game starts, then the whole game started on a
// screen with the real pictures, so the buttons have their real touch areas.
class StoreRun {
 public:
  using Edit = std::function<void(game::Profile&)>;

  explicit StoreRun(int screen, const Edit& edit = {}, int display_w = 0, int display_h = 0)
      : dir_(std::make_shared<TempDir>()) {
    game::Profile p;
    p.Set_Ship_Bag("|0");
    p.Set_Fuel_Bag("|0");
    if (edit) edit(p);
    game::SaveFile save(dir_->path(), 1);
    game::write_profile(save, p);
    boot(screen, display_w, display_h);
  }

  // The same save directory in a new process: the profile comes back from the file.
  void restart(int screen) {
    g.reset();
    rt.reset();
    boot(screen, 0, 0);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->step();
  }
  // A tap in the middle of an entity's touch area (world entities through the view).
  void tap(const engine::Entity* e) {
    ASSERT_NE(e, nullptr);
    engine::Rect b = e->bounds();
    double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    if (!e->ui) {
      x -= rt->view.x;
      y -= rt->view.y;
    }
    tap_at(x, y);
  }
  void tap_at(double sx, double sy) {
    push(engine::InputEvent::Type::Down, sx, sy);
    step();
    push(engine::InputEvent::Type::Up, 0, 0);
    step();
  }
  void back() {
    for (bool down : {true, false}) {
      engine::InputEvent e;
      e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
      e.text = "Escape";
      rt->push_input(e);
    }
    step();
  }
  int until_screen(int id, int limit = 30) {
    for (int i = 0; i < limit && rt->screen_id() != id; ++i) step();
    return rt->screen_id();
  }

  std::vector<engine::Entity*> all(const std::string& kind) const { return rt->all(kind); }
  engine::Entity* first(const std::string& kind) const { return rt->first(kind); }
  template <class T>
  T* first_as(const std::string& kind) const {
    return dynamic_cast<T*>(rt->first(kind));
  }
  // The entity of a kind nearest to a world point.
  engine::Entity* at(const std::string& kind, double x, double y) const {
    engine::Entity* best = nullptr;
    double d = 1e18;
    for (engine::Entity* e : rt->all(kind)) {
      double dd = (e->x - x) * (e->x - x) + (e->y - y) * (e->y - y);
      if (dd < d) {
        d = dd;
        best = e;
      }
    }
    return best;
  }
  // The profile as the save file holds it now.
  game::Profile stored() const {
    game::SaveFile save(dir_->path(), 1);
    game::Profile p;
    game::GameState st;
    game::read_profile(save, p, st, {});
    return p;
  }
  std::vector<int> sounds() const {
    std::vector<int> out{-1};
    for (const auto& e : g->sound.log()) out.push_back(e.id);
    return out;
  }

  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;

 private:
  void boot(int screen, int display_w, int display_h) {
    engine::RuntimeConfig rc;
    rc.headless = true;
    rc.seed = 5;
    rt = std::make_unique<engine::Runtime>(rc);
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = dir_->path();
    cfg.display_w = display_w;
    cfg.display_h = display_h;
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
    game::start(*g, screen);
    step();
  }
  void push(engine::InputEvent::Type type, double x, double y) {
    engine::InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    rt->push_input(e);
  }
  std::shared_ptr<TempDir> dir_;
};

}  // namespace test
