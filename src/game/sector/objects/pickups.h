#pragma once

#include "engine/particles.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/sector_object.h"

namespace game {

// Stars `o_19` and coins `o_30`: they move like obstacles (along a path or spinning in
// place), are drawn to the hero once the magnet boost has caught them, and are knocked
// loose instead of collected when the hero cannot take them. The hero touching one picks
// it up (touched_by).
class Pickup : public SectorObject {
 public:
  // The magnet catches a pickup whose circle of this radius meets the hero's box.
  static constexpr double kMagnetRadius = 50;
  int magnet = 0;  // 1 once the magnet caught it; never back to 0
  void on_create() override;
  void on_step() override;
  void on_contact(engine::Entity& other) override;
  void touched_by(Hero& hero) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  bool star() const { return info && info->role == Role::kStar; }

 private:
  void pick_up_star(Hero& hero);
  void pick_up_coin(Hero& hero);
};

// The star-taken effect `o_yildiz_alindi`: steps through its picture every 3 frames under a
// shrinking glow and goes before its last (empty) frame.
class StarTaken : public SectorEntity {
 public:
  double glow = 4;
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
};

// The star sparkle `o_yildiz_part`: three bursts of little white stars over a quarter of a
// second; its stars live on after it is gone.
class StarSparkle : public SectorEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  static engine::ParticleStyle style();

 private:
  engine::ParticleSystem* system_ = nullptr;
};

// The glow under stars and the star-taken effect.
inline constexpr engine::Colour kStarGlow{255, 98, 36};

}  // namespace game
