#pragma once

#include "game/sector/sector_content.h"
#include "game/ui/pause_control.h"

namespace game {

// The pause button `o_minik_pref` in the top-right corner. A tap freezes the sector and
// opens the mini-menu below it; a tap anywhere else resumes. In a bonus sector it is a
// back arrow that leaves the sector.
class PauseButton : public SectorButton, public PauseControl {
 public:
  void on_create() override;
  void on_step() override;
  void on_touch_released(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // Pauses or resumes; nothing while an end panel is open.
  void toggle() override;
  void pause_on_focus_lost() override;
  std::optional<double> veil_depth() const override;
  bool can_pause() const override;
  bool toggled = false;

 protected:
  // Any release on the button counts, armed or not.
  void act() override { tapped(); }
  void released_unarmed() override { tapped(); }

 private:
  void tapped();
};

// A button of the mini-menu: `o_minik_retry`, `o_minik_cik`, `o_minik_ses` (effects) or
// `o_minik_music`. Drawn and touchable only while paused. They stay armed when the finger
// slides off; quitting asks for a touch that began on it, the others take any release.
class PauseMenuButton : public SectorButton {
 public:
  PauseMenuButton() { button.keep_armed_on_leave = true; }
  int active = 1;  // the retry button is inactive in a bonus sector
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;

  void act() override;

 protected:
  bool may_arm() const override;
  void released_unarmed() override;
};

// The centred pause picture `o_pause`, shown while paused.
class PausePicture : public SectorEntity {
 public:
  void on_create() override;
};

// Creates the four buttons of the mini-menu below the pause button.
void hud(engine::Runtime& rt);

// Clears what a fresh start of the sector must not find: the continue point, the snapshot,
// the stars carried and the time limit.
void forget_attempt(Game& g);

// True while the sector is the level editor's test flight.
bool in_editor_test_play(const Game& g);

}  // namespace game
