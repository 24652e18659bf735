#pragma once

#include "engine/types.h"
#include "game/sector/sector_content.h"

namespace game {

// The house advert `o_house_advert` that the local advertising stand-in shows: a full-screen
// page for the game's own shop, drawn over everything. Its close button appears after a
// few seconds; closing it tells the service and gives the failed screen back.
class HouseAdvert : public SectorEntity {
 public:
  static constexpr int kCloseAfter = 180;  // frames

  int age = 0;
  void on_create() override;
  void on_step() override;
  void on_touch_released(const engine::Touch& t) override;
  void on_back() override {}
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  bool closable() const { return age >= kCloseAfter; }
  // Where the close button sits, in screen units.
  engine::Rect close_area() const;
  void close();
};

}  // namespace game
