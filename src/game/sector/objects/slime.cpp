/*
 * Loops a slime's idle frames on one timer and, once the hero touches it, lets a second timer jump
 * to the burst frames, which the first plays until the slime is destroyed.
 */
#include "game/sector/objects/slime.h"

#include "engine/runtime.h"
#include "game/sector/objects/ladders.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

enum Timer { kCycle = 0, kBurst = 1 };

// The hero's touch bursts a slime this many frames later.
constexpr int kBurstDelay = 15;

}  // namespace

void Slime::on_create() {
  SectorObject::on_create();
  image_index = 0;
  image_speed = 0;
  alarm[kCycle] = 1;
}

void Slime::on_timer(int index) {
  if (index == kBurst) {
    image_index = burst_first();
    return;
  }
  if (index != kCycle) return;
  alarm[kCycle] = large() ? 4 : 3;
  image_index += 1;
  // Large slime wraps from 18 to 0, but a burst enters at 19, past this test, and runs on to 25.
  if (image_index == idle_last() + 1) image_index = 0;
  if (image_index >= gone_at()) destroy();
}

void Slime::on_contact(engine::Entity& other) {
  if (other.kind_name() != kind::o_Hero_v2) return;
  alarm[kBurst] = kBurstDelay;
  if (large()) count_towards_ladder(game(), "cutebut", "achievementCuteButDangerous");
}

}  // namespace game
