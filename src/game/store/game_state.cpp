/*
 * Expands the variable list into one conditional assignment per variable, so a start-up step
 * resets the variables assigned to it.
 */
#include "game/store/game_state.h"

namespace game {

namespace {

template <class T>
void reset(T& field, const T& start, StateReset when, StateReset step) {
  // These entries are set twice: yuklenen_level at kAfterProfile and again at kFinish.
  bool both = when == StateReset::kStartAndFinish &&
              (step == StateReset::kAfterProfile || step == StateReset::kFinish);
  if (when == step || both) field = start;
}

}  // namespace

void reset_state(GameState& s, StateReset step) {
// Naming the type explicitly lets an int start such as 240 fill a double.
#define STARLANE_STATE_RESET(type, name, start, when) \
  reset<type>(s.name, start, StateReset::when, step);
  STARLANE_GAME_STATE(STARLANE_STATE_RESET)
#undef STARLANE_STATE_RESET
}

}  // namespace game
