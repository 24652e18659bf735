#pragma once

#include "game/sector/objects/sector_object.h"

namespace game {

// The mine `o_121`: it stays where it was placed. Set off by the hero's touch or by a
// blast, it blinks faster and faster until its fuse runs out and it blows up.
class Mine : public SectorObject {
 public:
  // Fuse lengths in frames: the hero's touch (one second), a neighbour's blast.
  static constexpr int kHeroFuse = 60;
  static constexpr int kBlastFuse = 15;

  void on_create() override;
  // The hero sets it off.
  void touched_by(Hero& hero) override;
  void on_step() override;
  void on_timer(int index) override;
  // The hero touched it.
  void light() { set_off(kHeroFuse); }
  // Starts the fuse (again from its full length when it already burns).
  void set_off(int fuse_frames);
  bool lit() const { return alarm[0] >= 0; }
  void dump_vars(nlohmann::json& vars) const override;
};

// The blast `o_mayin_patlama` of a mine: lives for its animation, sets off the mines it
// reaches, turns the obstacles it reaches to dust and kills the hero inside it. Every
// blast counts towards an achievement ladder.
class MineBlast : public SectorEntity {
 public:
  // Reach of the blast: mines 64 units apart set each other off, the next but one does not.
  static constexpr double kReach = 66;
  void on_create() override;
  void on_contact(engine::Entity& other) override;
  void on_timer(int) override { destroy(); }
  // It lives for its animation, 2 × (frame count − 1) frames, and reaches nothing after.
  void on_end_step() override {
    if (reaches_last_frame()) destroy();
  }
};

// What a blast reached, a frame later: an obstacle turns to dust, the hero blows up.
class BlastHit : public SectorEntity {
 public:
  int target = 0;  // id of the entity the blast reached
  void on_create() override { alarm[0] = 1; }
  void on_timer(int index) override;
};

}  // namespace game
