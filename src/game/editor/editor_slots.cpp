/*
 * Shows a grid of save slots over the dimmed editor window and turns a pick into a load or a save.
 * open_slot_chooser creates the chooser, whose timer reads the save file and lays out the cells,
 * and each cell points back at the chooser to learn the mode. Picking a cell records its slot in
 * the game state, saves the level there in save mode, closes the chooser and restarts the screen.
 */
#include "game/editor/editor_slots.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "game/editor/editor_kinds.h"
#include "game/editor/editor_level.h"
#include "game/editor/editor_screen.h"
#include "game/game.h"
#include "game/store/save_file.h"
#include "game/text/fonts.h"
#include "game/ui/armed_button.h"

namespace game {

namespace {

constexpr int kSlots = save::kLastLevelSlot;
constexpr int kPerRow = 23;
constexpr double kSlotPitch = 70;
constexpr int kFirstBonusSlot = 254;

class SlotChooser final : public GameEntity {
 public:
  SlotMode mode = SlotMode::kLoad;

  void on_create() override {
    touchable = false;
    depth = -30000;
    alarm[0] = 1;
  }
  void on_timer(int) override;
  void on_draw(engine::Renderer&) override {}
  void on_draw_overlay(engine::Renderer& r) override {
    r.fill_rect(0, 0, kEditorWidth, kEditorHeight, engine::kBlack, 0.5);
  }
  void on_key(const std::string& key, bool down) override {
    if (!down && key == "Escape") close();
  }
  void close();
  void dump_vars(nlohmann::json& vars) const override {
    vars["mode"] = mode == SlotMode::kLoad ? "load" : "save";
  }
};

class SlotCell final : public ArmedButton {
 public:
  int slot = 0;
  bool filled = false;
  SlotChooser* chooser = nullptr;

  void on_create() override {
    ui = true;
    sprite = "s_le_slot";
    image_speed = 0;
    depth = -30010;
  }
  // The loaded slot takes precedence: a slot that is both loaded and filled shows frame 2, not 1.
  void on_step() override { image_index = state().yuklenen_level == slot ? 2 : filled ? 1 : 0; }
  void on_draw(engine::Renderer& r) override {
    draw_self(r);
    std::string label = std::to_string(slot);
    engine::Colour colour = filled ? engine::kBlack : engine::Colour{0, 128, 0};
    // Slot 254 shows as B0 and 255 as B1. Their yellow replaces the filled and empty text colours,
    // so only the cell's frame tells those two apart.
    if (slot >= kFirstBonusSlot) {
      label = "B" + std::to_string(slot - kFirstBonusSlot);
      colour = engine::Colour{255, 255, 0};
    }
    r.draw_text(rt().fonts(), std::string(FontSet(profile().Get_Pref_Language())), label, x, y,
                engine::HAlign::Center, engine::VAlign::Middle, colour, 1, 0.62, 0.62);
  }
  void dump_vars(nlohmann::json& vars) const override {
    ArmedButton::dump_vars(vars);
    vars["slot"] = slot;
    vars["filled"] = filled;
  }

 protected:
  void act() override {
    Game& g = game();
    SlotMode mode = chooser ? chooser->mode : SlotMode::kLoad;
    g.state.yuklenen_level = slot;
    g.state.istenenx = slot;
    if (mode == SlotMode::kSave)
      if (EditorFrame* f = editor_frame(rt())) editor_save(g, *f, slot);
    if (chooser) chooser->close();
    rt().restart_screen();
  }
};

void SlotChooser::on_timer(int) {
  Game& g = game();
  // One entry longer than the slot count, so slot numbers index it directly and entry 0 stays
  // unused.
  std::vector<bool> filled(kSlots + 1, false);
  g.save.access([&](SaveAccess& a) {
    for (int n = 1; n <= kSlots; ++n)
      filled[static_cast<std::size_t>(n)] =
          !a.read_plain(save::kLevels, SaveFile::level_slot_key(n), "").empty();
  });
  for (int n = 1; n <= kSlots; ++n) {
    int i = n - 1;
    // Slot 24 has i = 23 and so starts the second row at (70, 190); slot 276 ends the twelfth at
    // (1610, 890), still inside the window.
    double cx = 70 + kSlotPitch * (i % kPerRow), cy = 120 + kSlotPitch * (i / kPerRow);
    auto* c = rt().create_as<SlotCell>(kind::o_save_cell, cx, cy);
    if (!c) continue;
    c->slot = n;
    c->filled = filled[static_cast<std::size_t>(n)];
    c->chooser = this;
    c->image_index = g.state.yuklenen_level == n ? 2 : c->filled ? 1 : 0;
  }
}

void SlotChooser::close() {
  // The cells go first, since each holds a pointer to this chooser.
  rt().destroy_all(kind::o_save_cell);
  destroy();
}

}  // namespace

void open_slot_chooser(engine::Runtime& rt, SlotMode mode) {
  // The mode is set once create_as has returned; until then the chooser holds its default, kLoad.
  if (auto* c = rt.create_as<SlotChooser>(kind::o_level_cell_uretme, 0, 0)) c->mode = mode;
}

void register_slot_kinds(engine::KindRegistry& kinds) {
  kinds.add<SlotChooser>(kind::o_level_cell_uretme);
  kinds.add<SlotCell>(kind::o_save_cell);
}

}  // namespace game
