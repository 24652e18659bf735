#pragma once

#include <string_view>

namespace engine {
class Runtime;
}

namespace game {

// Takes the sector snapshot when a station catches the hero: a level record of the sector
// as it stands, with a hero start at the hero and an exit marker where the exit was made,
// stored in `bolum_save`. Nothing happens without a hero.
void take_snapshot(engine::Runtime& rt);

// Whether the snapshot writes entities of this kind: the kinds of the level records, and
// the parts of compound rocks.
bool snapshot_writes(std::string_view kind);

}  // namespace game
