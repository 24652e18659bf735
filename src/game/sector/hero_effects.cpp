/*
 * Runs the short-lived effects around a dying rocket. The explosion overlay and the smoke trail
 * look the hero up again at every step and move to it, staying where they are if it is gone; the
 * ash does not move. Timers drive the first two, while the ash relies on its animation speed.
 */
#include "game/sector/hero_effects.h"

#include "engine/runtime.h"
#include "game/sector/hero.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {
enum Timer { kStart = 0, kFrameStep = 1, kPuff = 2, kEnd = 3 };
}

void ExplosionOverlay::on_create() {
  depth = -20;
  image_speed = 0;
  alarm[kStart] = 6;
  if (Hero* h = find_hero(rt())) image_angle = h->rotation();
}

void ExplosionOverlay::on_timer(int index) {
  if (index == kStart) {
    // Only a speed of 0 is replaced, so one set by the creator of the overlay, as
    // Hero::explosion_overlays does, is kept.
    image_speed = image_speed == 0 ? 0.1 : image_speed;
    alarm[kFrameStep] = 3;
  } else if (index == kFrameStep) {
    image_index += 1;
    int n = frame_count();
    // A picture without frames ends the overlay here instead of rearming the timer for good.
    if (n <= 0 || image_index >= n - 1) {
      destroy();
      return;
    }
    alarm[kFrameStep] = 3;
  }
}

void ExplosionOverlay::on_step() {
  if (Hero* h = find_hero(rt())) {
    engine::Vec2 p = h->position();
    x = p.x;
    y = p.y;
  }
  // Animation only runs once stepping has begun.
  if (alarm[kStart] > 0) image_index = 0;
  int n = frame_count();
  if (n > 0 && image_index >= n - 1) destroy();
}

// Without a hero the trail ends before system_ is set, which is why the timer and on_destroy test
// it for null.
void SmokeTrail::on_create() {
  Hero* h = find_hero(rt());
  if (!h) {
    destroy();
    return;
  }
  visible = false;
  system_ = &rt().particles().create_system(-50);
  style_.shape = engine::ParticleShape::Smoke;
  style_.colours = {engine::kWhite, engine::Colour{128, 128, 128}, engine::kBlack};
  style_.size_min = style_.size_max = 0.1;
  style_.size_change = 0.01;
  style_.gravity = 0;
  style_.life_min = 20;
  style_.life_max = 90;
  double skin = profile().Get_Hero_Skin_ID();
  if (skin == 2) {
    style_.size_min = style_.size_max = 1;
    // Puffs come after 2, 12 and 22 frames, so this skin gets three before the end at 30.
    alarm[kEnd] = 30;
  } else if (skin == 7) {
    style_.colours = {engine::Colour{255, 255, 0}, engine::Colour{255, 0, 0}, engine::kBlack};
  } else if (skin == 3) {
    style_.size_min = style_.size_max = 0.8;
    style_.size_change = 0.02;
    style_.colours = {engine::Colour{106, 231, 255}, engine::kBlack, engine::Colour{113, 144, 255}};
  }
  alarm[kPuff] = 2;
}

void SmokeTrail::on_timer(int index) {
  if (index == kPuff) {
    if (system_) system_->burst(style_, x, y, 1, rt().random());
    alarm[kPuff] = 10;
  } else if (index == kEnd) {
    destroy();
  }
}

void SmokeTrail::on_step() {
  if (Hero* h = find_hero(rt())) {
    engine::Vec2 p = h->position();
    x = p.x;
    y = p.y;
  }
}

void SmokeTrail::on_destroy() {
  if (system_) system_->clear();
}

void Ash::on_create() {
  sprite = kind::o_god_kul;
  depth = -20;
  image_xscale = image_yscale = 1.2;
  // That is 0.2 pictures per frame, so each picture lasts 5 frames.
  image_speed = 12.0 / 60.0;
  if (frame_count() <= 0) destroy();
}

}  // namespace game
