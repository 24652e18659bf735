#pragma once

#include "game/sector/hud/hud_kinds.h"
#include "game/sector/sector_content.h"

namespace game {

// Family of every panel and button of the cleared and failed screens.
inline constexpr const char* kEndScreenFamily = kind::o_level_end_std_btn;

// The end-screen base `o_level_end_std_btn`: drawn on the screen overlay at its place (the
// two panels at opacity 0.9), not animated by itself. Its buttons arm on a touch-down (frame
// 1), show frame 0 again when the finger leaves, and act on a release while armed; they
// stay armed when the finger slides off, except the next and use buttons. The panels and
// displays share the base but take no touches. Nothing arms while an advert is showing.
class EndScreenEntity : public SectorButton {
 public:
  EndScreenEntity();
  void on_create() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // What a release on the armed button does; panels have none.
  void act() override {}

  // The scale of the end-screen layout on this screen (end_fit): positions are placed by it
  // at creation, and whatever is drawn around the entity is scaled by it.
  double fit = 1;

 protected:
  bool may_arm() const override;
  virtual bool is_button() const { return true; }
  // The next and use buttons disarm when the finger leaves them.
  void disarm_on_leave() { button.keep_armed_on_leave = false; }
};

}  // namespace game
