#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "game/sector/level_record.h"

namespace game {

// One object of the level on the editor screen. It stands still as the picture of its kind
// at the frame it was recorded with, so what the designer sees is what is saved: no path
// motion, no sound, no breaking up. Sector play builds the real objects from the slot.
class PathSet;

class EditorPiece : public GameEntity {
 public:
  ObjectRecord record;
  // The game's paths, to show the one a path follower is set on.
  const PathSet* paths = nullptr;

  void on_create() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  // Takes a record: kind, place and frame; the other fields are kept for the save.
  void set_record(const ObjectRecord& r);
  // Moves it with its recorded body position.
  void shift(double dx, double dy);
};

// The objects of the level in screen order.
std::vector<EditorPiece*> editor_pieces(engine::Runtime& rt);

// Where the editor keeps its phone frame; set by the controller, read by save and load.
struct EditorFrame {
  double karex = 32, karey = 32;
};

// The level on the screen as a level record: every object in screen order, with the
// editor's phone frame, view and time limit in every object record.
std::string editor_record(engine::Runtime& rt, const EditorFrame& frame);

// Saves the level into a slot of the save file (key "B[slot]" of `Levels`, plain).
bool editor_save(Game& g, const EditorFrame& frame, int slot);

// Creates the objects of a slot; the phone frame, the view and `level_sure` come from the
// records (the last one stands).
void editor_load(Game& g, EditorFrame& frame, int slot);
// The same from a record's text.
void editor_load_record(Game& g, EditorFrame& frame, const std::string& record);

// Shifts every object of the level by (dx, dy).
void editor_shift(engine::Runtime& rt, double dx, double dy);

// Ring kinds placed as their pieces, and the rocks that B makes ice.
std::vector<std::string> composite_pieces(const std::string& kind);
bool is_plain_rock(const std::string& kind);

}  // namespace game
