#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "game/editor/editor_kinds.h"
#include "game/editor/editor_level.h"
#include "game/editor/editor_screen.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/store/temp_dir.h"

namespace test {

// The whole game with its real pictures (cells and objects are pressed where they are
// drawn), entered on one screen after start-up, driven frame by frame.
class ToolGame {
 public:
  explicit ToolGame(int screen = game::kEditor) {
    engine::RuntimeConfig rc;
    rc.headless = true;
    rc.seed = 3;
    rt = std::make_unique<engine::Runtime>(rc);
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = dir.path();
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
    game::start(*g, screen);
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->step();
  }
  void push(engine::InputEvent::Type type, double x = 0, double y = 0, std::string text = {}) {
    engine::InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.text = std::move(text);
    if (type == engine::InputEvent::Type::Wheel) e.steps = static_cast<int>(x);
    rt->push_input(e);
  }
  void move(double x, double y) {
    push(engine::InputEvent::Type::Move, x, y);
    step();
  }
  // A left click at screen coordinates: pressed one frame, released the next.
  void click(double x, double y) {
    push(engine::InputEvent::Type::Move, x, y);
    push(engine::InputEvent::Type::Down, x, y);
    step();
    push(engine::InputEvent::Type::Up);
    step();
  }
  void hold_key(const std::string& name, bool down) {
    push(down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp, 0, 0, name);
    step();
  }
  void key(const std::string& name) {
    hold_key(name, true);
    hold_key(name, false);
  }
  void wheel(int steps) {
    push(engine::InputEvent::Type::Wheel, steps);
    step();
  }
  void answer(const std::string& text) {
    push(engine::InputEvent::Type::Text, 0, 0, text);
    step();
  }
  // Steps until the screen is `id`; false after `limit` frames.
  bool until_screen(int id, int limit = 10) {
    for (int i = 0; i < limit && rt->screen_id() != id; ++i) step();
    return rt->screen_id() == id;
  }

  // Chooses a slot in the chooser that L or S opened.
  void choose_slot(int slot) {
    step();  // the chooser lays its cells out one frame after it opens
    int i = slot - 1;
    click(70 + 70 * (i % 23), 120 + 70 * (i / 23));
    step();  // the editor is rebuilt
  }

  std::vector<game::EditorPiece*> pieces() { return game::editor_pieces(*rt); }
  std::vector<game::EditorPiece*> pieces(const std::string& kind) {
    std::vector<game::EditorPiece*> out;
    for (auto* p : pieces())
      if (p->record.kind == kind) out.push_back(p);
    return out;
  }
  // Places the kind a key selects at a world point shown at screen (sx, sy).
  void place(const std::string& select_key, double sx, double sy) {
    key(select_key);
    click(sx, sy);
  }

  TempDir dir;
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

}  // namespace test
