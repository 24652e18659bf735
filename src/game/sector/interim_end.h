#pragma once

#include <string>
#include <vector>

#include "engine/types.h"
#include "game/sector/sector_content.h"

namespace game {

// INTERIM end panel, standing in for the cleared, failed and bonus-end screens until the
// outcome screens are built: it says how the sector ended and offers a retry, a continue
// from the last station (failed only, when a station caught the hero) and the way back
// to the map. It neither scores the sector nor charges for the continue.
class InterimEndPanel : public SectorEntity {
 public:
  struct Button {
    std::string label;
    engine::Rect area;  // screen units
    enum class Action { kRetry, kContinue, kMap } action;
  };

  std::string title;
  std::vector<Button> buttons;

  void on_create() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_touch_released(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  void act(Button::Action action);

 private:
  int armed_ = -1;
  int button_at(double sx, double sy) const;
};

}  // namespace game
