#pragma once

#include <optional>

#include "engine/runtime.h"

namespace game {

// What pauses and resumes a sector: the sector HUD's pause button. The focus keys (a
// gamepad's Start) and the desktop (the window losing its focus) reach it through this, so
// neither needs to know the sector's HUD.
class PauseControl {
 public:
  virtual ~PauseControl() = default;
  // Pauses or resumes play.
  virtual void toggle() = 0;
  // The window lost its focus: pauses unless play is already stopped or cannot pause.
  virtual void pause_on_focus_lost() = 0;
  // While the pause menu is open, entities drawn at depths above this one lie under its
  // dark veil; none when play runs.
  virtual std::optional<double> veil_depth() const = 0;
  // Whether the pause menu could open now: play runs, in a sector that has one (a bonus
  // sector's pause button is its way back), with no end panel up.
  virtual bool can_pause() const = 0;
};

// The pause control of the current screen, or null when it has none.
inline PauseControl* find_pause_control(engine::Runtime& rt) {
  for (engine::Entity* e : rt.entities())
    if (auto* control = dynamic_cast<PauseControl*>(e); control && !e->destroyed()) return control;
  return nullptr;
}

}  // namespace game
