#pragma once

#include "game/sector/sector_content.h"

namespace game {

// The camera point `o_Camera_Main` the view is centred on. It eases towards a point 200
// units ahead of the hero, 1/16 of the way per frame, and keeps its last target once the
// hero is gone.
class Camera : public SectorEntity {
 public:
  double target_x = 0, target_y = 0;
  void on_create() override;
  void on_end_step() override;
  // Puts the camera and the view on a point at once.
  void jump_to(double px, double py);
  void dump_vars(nlohmann::json& vars) const override;

 private:
  void centre_view();
};

// The target of a hero at (hx, hy) facing `rotation`: 200 units ahead of it.
engine::Vec2 camera_target(double hx, double hy, double rotation);

// The shake `o_Shake`. Made at every death, it jitters the view for a third of a second,
// shows the frame with its colour channels split, and then opens the failed screen. The
// loader makes a quiet one that shows the split picture for one drawn frame only.
class Shake : public SectorEntity {
 public:
  bool quiet = false;
  double view_x = 0, view_y = 0;
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_draw_overlay(engine::Renderer& r) override;
  void on_destroy() override;
  void dump_vars(nlohmann::json& vars) const override;

 private:
  bool drawn_ = false;
  int age_ = 0;
};

}  // namespace game
