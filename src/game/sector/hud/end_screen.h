#pragma once

#include "game/sector/sector_content.h"

namespace game {

// Family of every panel and button of the cleared and failed screens.
inline constexpr const char* kEndScreenFamily = "o_level_end_std_btn";

// The end-screen base `o_level_end_std_btn`: drawn on the screen overlay at its place (the
// two panels at opacity 0.9), not animated by itself. Its buttons arm on a touch-down (frame
// 1), show frame 0 again when the finger leaves, and act on a release while armed.
class EndScreenEntity : public SectorEntity {
 public:
  void on_create() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_pressed(const engine::Touch& t) override;
  void on_leave(const engine::Touch& t) override;
  void on_released(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // What a release on the armed button does; panels have none.
  virtual void act() {}
  bool armed() const { return armed_; }

 protected:
  virtual bool is_button() const { return true; }
  // The next and use buttons disarm when the finger leaves them.
  bool disarm_on_leave = false;
  bool armed_ = false;
};

}  // namespace game
