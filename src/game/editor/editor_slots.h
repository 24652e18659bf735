#pragma once

#include "engine/kinds.h"
#include "engine/runtime.h"

namespace game {

// The slot chooser of the level editor: 276 cells over the darkened window, one per slot
// of the save file (254 and above are the bonus sectors' slots, "B0" ...).
enum class SlotMode { kLoad, kSave };

void open_slot_chooser(engine::Runtime& rt, SlotMode mode);
void register_slot_kinds(engine::KindRegistry& kinds);

}  // namespace game
