#pragma once

#include <string>

#include "engine/kinds.h"
#include "engine/runtime.h"

namespace game {

// The palettes across the top of the editor window: two rows of object kinds, the paths,
// the speeds and the commands. Cells stay where they are on the window whatever the view.
void register_palette_kinds(engine::KindRegistry& kinds);

// Selects the cell of a palette (cell kind) showing `frame`, as a left press on it would.
void select_cell(engine::Runtime& rt, const std::string& cell_kind, int frame);
// Selects the object cell of a kind.
void select_object(engine::Runtime& rt, const std::string& kind);

// The object kind a key selects ("H" the hero start, F5 a station ...), "" for none.
std::string kind_for_key(const std::string& key, bool shift);

}  // namespace game
