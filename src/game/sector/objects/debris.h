#pragma once

#include "game/sector/sector_content.h"

namespace game {

class SectorObject;

// A glass-like shard `o_cam_parcalanma` of broken ice: it bursts out the way the hero was
// flying, turning and fading out within a little under a second.
class IceShard : public SectorEntity {
 public:
  double vx = 0, vy = 0;
  double fade = 1;                    // opacity counter, the shard goes when it drops below 0
  double spawn_w = 50, spawn_h = 50;  // subtracted from its start point when it appears
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void dump_vars(nlohmann::json& vars) const override;
};

// Breaks an ice block into 15 shards at its position. The caller
// removes the block.
void break_ice(SectorObject& ice);

}  // namespace game
