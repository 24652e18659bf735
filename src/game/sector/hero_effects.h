#pragma once

#include "engine/particles.h"
#include "game/sector/sector_content.h"

namespace game {

// An explosion overlay `o_hero_patlama`: follows the hero and steps through its picture
// once, starting after 6 frames.
class ExplosionOverlay : public SectorEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
};

// The smoke trail `o_hero_duman` of a hero killed by an obstacle: puffs every 10 frames.
class SmokeTrail : public SectorEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_destroy() override;
  const engine::ParticleStyle& style() const { return style_; }

 private:
  engine::ParticleSystem* system_ = nullptr;
  engine::ParticleStyle style_;
};

// The ash `o_god_kul` where the hero burnt or blew up: played once.
class Ash : public SectorEntity {
 public:
  void on_create() override;
  // Gone on reaching its last frame.
  void on_end_step() override {
    if (reaches_last_frame()) destroy();
  }
};

}  // namespace game
