#pragma once

#include "game/sector/objects/sector_object.h"

namespace game {

// Rocks `o_3` to `o_8` and their ice twins `o_3_buz` to `o_8_buz` (frame 1). They follow
// their paths; `o_5` and `o_5_buz` stand out with the pseudo-3D extrusion.
class Rock : public SectorObject {
 public:
  void on_draw(engine::Renderer& r) override;
  // Only ice showing its ice frame breaks when the hero flies into it.
  bool breaks() const;

 protected:
  // Ice gives way: the hero flies through it (slowed) instead of bouncing off.
  engine::BodyDef body_def() const override;
};

// The compound rocks `o_1`, `o_2`, `o_9` and `o_10`: rings of rock that fall apart into
// their parts right after creation (`o_1` at once, the others a frame or two later).
class CompoundRock : public SectorObject {
 public:
  void on_create() override;
  void on_step() override {}
  void on_timer(int index) override;

 protected:
  bool wants_body() const override { return false; }

 private:
  void break_up();
};

// A part of a compound rock (`o_Kaya1_1`, ..., `o_Kaya11_13`, family `o_kaya_genel`): its
// arc of the ring, turning about the ring's centre and following its path until the hero or
// another part knocks it loose. It keeps moving while the game is paused.
class RockPart : public SectorObject {
 public:
  void on_create() override;
  void on_step() override;
  void on_contact(engine::Entity& other) override;

 protected:
  engine::BodyDef body_def() const override;
};

}  // namespace game
