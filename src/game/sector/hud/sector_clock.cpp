/*
 * Runs the count-down on two drivers: alarm 0 takes a second off level_sure in the shared
 * GameState, while the step handler notices the hero's first movement and advances the loss
 * animations. They hand over to each other: the tick that starts an animation leaves the alarm
 * unset, and the step that ends it sets the alarm again. The sprite name is the mode switch, since
 * image_index means elapsed time on kClock and animation progress on the two loss pictures.
 */
#include "game/sector/hud/sector_clock.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "game/sector/hero.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/rules.h"

namespace game {

namespace {
constexpr int kSecond = 60;
constexpr int kLossStepFrames = 4;  // game frames per frame of a loss animation
}  // namespace

SectorClock* find_clock(engine::Runtime& rt) {
  // The cast gives null when there is no clock, as in a bonus sector, where it destroys itself on
  // creation, so callers must check.
  return dynamic_cast<SectorClock*>(rt.first(kind::o_hud_timer));
}

double SectorClock::now() const {
  return static_cast<double>(rt().clock().microseconds());
}

void SectorClock::on_create() {
  if (state().bonus_level > 0) {
    destroy();
    return;
  }
  ui = true;
  touchable = false;
  depth = kHudDepth;
  image_speed = 0;
  sprite = kClock;
  alarm[0] = kSecond;
  state().puanicintimera = state().puanicintimerb = now();
  start();
}

// Runs on creation and again from hud_screen_setup, so it must bear repeating: level_sure is read
// but not reset.
void SectorClock::start() {
  GameState& st = state();
  limit = st.toplam_level_sure;
  st.level_toplam_sure = limit;
  step = limit / kTimerFrames;
  started = 0;
  transition = 0;
  sprite = kClock;
  show_time_left();
}

void SectorClock::show_time_left() {
  image_index = timer_frame(limit, state().level_sure);
}

int SectorClock::clock_frame() const {
  // During a loss animation image_index counts animation frames, so the clock frame is worked out
  // afresh from the seconds left.
  if (!in_loss_animation()) return frame();
  return timer_frame(limit, state().level_sure);
}

// on_timer renews the first stamp at every alarm 0, so the gap between the two is the time in
// microseconds since the last alarm.
void SectorClock::take_second_stamp() {
  state().puanicintimerb = now();
}

void SectorClock::on_timer(int index) {
  if (index != 0) return;
  GameState& st = state();
  if (st.hudmenu == 0 && started == 1 && !end_panel_open(rt())) {
    tick();
  } else {
    // While the count waits, the alarm still repeats once a second, so counting resumes by itself
    // when the conditions hold again.
    alarm[0] = kSecond;
  }
  st.puanicintimera = now();
}

void SectorClock::tick() {
  GameState& st = state();
  // Gold goes after frame 4, silver after frame 9; the count-down waits for the animation.
  if (frame() == 4) {
    sprite = kGoldLoss;
    image_index = 0;
  } else if (frame() == 9) {
    sprite = kSilverLoss;
    image_index = 0;
  } else {
    alarm[0] = kSecond;
  }
  st.level_sure -= 1;
  // A loss animation begun just above must keep its own frame 0.
  if (sprite == kClock) show_time_left();
  if (st.level_sure < 0) {
    st.level_sure = 0;
    sprite = kClock;
    image_index = kTimerFrames - 1;
  }
}

void SectorClock::on_step() {
  if (Hero* h = find_hero(rt())) {
    engine::Vec2 v = h->velocity();
    // Nothing in the step clears this again, so a hero who stops does not stop the clock.
    if (v.x != 0 || v.y != 0) started = 1;
  }
  if (started == 1 && in_loss_animation()) {
    // The loss picture advances on steps 4, 8, 12 and so on.
    if (++transition >= kLossStepFrames) {
      transition = 0;
      image_index += 1;
      if (image_index >= kTimerLossFrames) {
        sprite = kClock;
        alarm[0] = kSecond;
        show_time_left();
      }
    }
  }
  if (sprite == kClock) image_index = std::min<double>(image_index, kTimerFrames - 1);
}

void SectorClock::on_draw(engine::Renderer& r) {
  draw_named(r, rt(), sprite, frame(), x, y);
  // Under an end panel the count is over; its figures would only peek out beneath it.
  if (started != 1 || end_panel_open(rt())) return;
  hud_text(r, rt(), language_font(game()),
           std::to_string(static_cast<long long>(state().level_sure)), x, y + 35,
           engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite, 0.6);
}

void SectorClock::dump_vars(nlohmann::json& vars) const {
  vars["limit"] = limit;
  vars["picture"] = sprite;
  vars["started"] = started;
}

}  // namespace game
