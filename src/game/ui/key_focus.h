#pragma once

#include "engine/kinds.h"

namespace game {

class Game;

namespace kind {
inline constexpr char o_key_focus[] = "o_key_focus";
}

// Keyboard and gamepad use of every screen's buttons. Arrows, the d-pad or the stick move a
// visible focus to the nearest button that way, Tab and Shift+Tab step through them in
// reading order, Enter (or Space and the gamepad's A, except in flight, where they thrust)
// presses the focused button as a tap on it would. The focus shows only once such a key
// has been used and hides again at the next touch of the mouse or screen. Start pauses and
// resumes a sector. Lives for the whole run.
void register_key_focus(engine::KindRegistry& kinds);

// The names the window loop gives gamepad buttons (B arrives as Escape, the d-pad as the
// arrow keys).
inline constexpr char kPadA[] = "Pad A";
inline constexpr char kPadStart[] = "Pad Start";

}  // namespace game
