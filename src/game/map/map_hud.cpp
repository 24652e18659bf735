/*
 * Moves the galaxy map under the finger and draws the controls fixed over it. Touch events merely
 * note that a press began or ended; the scroller's step then turns them into drag, fling, limits
 * and backdrop shift, in that order. The wheel moves the view at once and leaves the limits to the
 * next step. Both buttons leave through the same routine, which writes the profile before the
 * screen changes.
 */
#include "game/map/map_hud.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/map/map_kinds.h"
#include "game/map/map_layout.h"
#include "game/screens.h"
#include "game/text/fonts.h"

namespace game {

namespace {

constexpr engine::Colour kBadgeInk{89, 48, 65};

enum GarageTimers { kShakeStep = 0, kShakeRest = 1 };

// Falls back to 1 when either height is not positive, so the fling can divide by it. A display
// 1920 high with `boy` at 960 gives 2, and a momentum of 10 then moves the view 5.
double screen_scale(const Game& g) {
  return g.config.display_h > 0 && g.state.boy > 0 ? g.config.display_h / g.state.boy : 1;
}

bool dimmed(engine::Runtime& rt) {
  return rt.count(kind::o_draw_siyahlik) > 0;
}

// The lifetime star count o_map_hud_2: a badge that widens with the number of digits.
class StarBadge final : public GameEntity {
 public:
  void on_create() override {
    ui = true;
    touchable = false;
    sprite = kind::o_map_hud_2;
    image_speed = 0;
    lock(game(), *this, "center", "top");
  }
  void on_draw(engine::Renderer& r) override {
    double stars = profile().Get_Stars();
    // 7 stars give frame 0, 42 give 1, 100 and more give 2; the min below covers a picture with
    // fewer frames.
    int frame = stars < 10 ? 0 : stars < 100 ? 1 : 2;
    if (const engine::Picture* p = rt().sprites().find(sprite))
      r.draw_picture(*p, std::min(frame, p->frame_count() - 1), x, y);
    std::string font(FontSet(profile().Get_Pref_Language()));
    r.draw_text(rt().fonts(), font, std::to_string(static_cast<long long>(stars)), x + 14, y,
                engine::HAlign::Center, engine::VAlign::Middle, kBadgeInk, 1, 0.75, 0.75);
  }
};

}  // namespace

// ---------------------------------------------------------------- scroller

void MapScroller::on_create() {
  visible = false;
  touchable = false;
  last_top = rt().view.y;
}

void MapScroller::on_touch_pressed(const engine::Touch& t) {
  // A press that follows a release before the next step cancels it, so the drag goes on from the
  // old `previous`.
  released_ = false;
  if (scrolling) return;
  scrolling = true;
  previous = t.screen_y;
}

void MapScroller::on_touch_released(const engine::Touch&) {
  // The step ends the drag, and only when no touch is held by then. Momentum keeps its value from
  // the last held step, and that becomes the fling.
  released_ = true;
}

void MapScroller::on_wheel(int steps) {
  momentum = 0;
  rt().view.y -= steps * 64.0;
}

void MapScroller::limit_view() {
  engine::View& v = rt().view;
  // The inner max keeps the clamp's range valid when the view is taller than the field.
  v.y = std::clamp(v.y, 0.0, std::max(0.0, map::kFieldHeight - v.h));
  // A view 960 high could go down to 10798 by the field alone; this stops it at 8750. The nebula
  // limit comes last, so it wins where the two disagree.
  v.y = std::min(v.y, map::kLowestViewTop);
  v.y = std::max(v.y, map::nebula_position().y - 100);
}

void MapScroller::on_step() {
  engine::Runtime& r = rt();
  engine::View& v = r.view;
  double field_bottom = std::max(0.0, map::kFieldHeight - v.h);
  if (scrolling && r.touch_held()) {
    double now = r.touch().screen_y;
    double d = now - previous;
    v.y -= d;
    // Half the last movement, rounded: d = -21 gives 11 with direction 1. A finger that rests
    // before lifting gives 0, so no fling follows.
    momentum = static_cast<int>(std::lround(std::fabs(d / 2)));
    direction = d > 0 ? 0 : 1;
    v.y = std::clamp(v.y, 0.0, field_bottom);
    previous = now;
  }
  if (scrolling && released_ && !r.touch_held()) {
    scrolling = false;
    previous = 0;
  }
  released_ = false;
  if (!scrolling && momentum > 0) {
    // The fling loses 1 a step: a momentum of 11 at scale 1 moves 11, 10 and so on down to 1, 66
    // in all unless an edge stops it.
    double k = momentum / screen_scale(game());
    v.y += direction == 0 ? -k : k;
    if (v.y <= 0 || v.y >= field_bottom) {
      v.y = std::clamp(v.y, 0.0, field_bottom);
      momentum = 0;
    } else {
      momentum -= 1;
    }
  }
  double top_before_limits = v.y;
  limit_view();
  // A fling that runs into the map's own limits stops there.
  if (v.y != top_before_limits) momentum = 0;
  // Measured from the last step's final top, so drag, fling, wheel and limits all count. Code that
  // places the view itself must set `last_top` too, or the backdrop jumps. A view 40 lower shifts
  // layer 1 by 10 and layer 2 by 20.
  double c = last_top - v.y;
  engine::Backdrop& b = r.backdrop();
  b.layer(1).y -= c / 4;
  b.layer(2).y -= c / 2;
  last_top = v.y;
}

void MapScroller::dump_vars(nlohmann::json& vars) const {
  vars["scrolling"] = scrolling;
  vars["momentum"] = momentum;
  vars["direction"] = direction;
}

// ---------------------------------------------------------------- garage and shop

void leave_map_for(Game& g, int screen) {
  g.sound.play_sound(kSoundClick);
  // Stores changes made only in memory, such as a current sector moved back by the planet lock,
  // before the map is left.
  g.write_profile();
  g.rt.destroy_all(kind::o_efekt_garage);
  g.rt.destroy_all(kind::o_efekt_hero);
  g.rt.particles().clear();
  Goto(g, screen);
}

void GarageButton::on_create() {
  ui = true;
  sprite = kind::o_map_hud_garage;
  image_speed = 0;
  depth = -20;
  button.press_dx = -1;
  button.press_dy = 1;
  lock(game(), *this, "center", "bottom");
  rest_at(x, y);
  // With no new items at creation no timer starts, and the button stays still.
  if (state().garaj_yeni_oge > 0) alarm[kShakeRest] = 5;
}

void GarageButton::on_timer(int index) {
  engine::Random& rng = rt().random();
  if (index == kShakeRest) {
    shake_steps = 0;
    alarm[kShakeStep] = 1;
  } else if (index == kShakeStep) {
    // Read again at every shake step, so the shake ends for good once the count falls to 0.
    if (state().garaj_yeni_oge <= 0) {
      shake_x = shake_y = 0;
      return;
    }
    // Fifteen random offsets, 2 frames apart; the sixteenth call puts the button back and rests it
    // for 60 frames.
    if (++shake_steps <= 15) {
      shake_x = rng.range(-4, 4);
      shake_y = rng.range(-4, 4);
      alarm[kShakeStep] = 2;
    } else {
      shake_x = shake_y = 0;
      alarm[kShakeRest] = 60;
    }
  }
}

void GarageButton::on_draw(engine::Renderer& r) {
  double count = state().garaj_yeni_oge;
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  int frame = count > 0 ? std::min(1, p->frame_count() - 1) : 0;
  // The offset is added for drawing alone, so the button's own place never drifts.
  double dx = x + shake_x, dy = y + shake_y;
  r.draw_picture(*p, frame, dx, dy);
  if (count > 0)
    r.draw_text(rt().fonts(), "fnt_console", std::to_string(static_cast<long long>(count)), dx + 19,
                dy - 17, engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite);
}

void GarageButton::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["shake_steps"] = shake_steps;
}

void GarageButton::act() {
  leave_map_for(game(), kGarage);
}

void ShopButton::on_create() {
  ui = true;
  sprite = kind::o_alisveriss;
  image_speed = 0;
  depth = -20;
  button.press_dx = -1;
  button.press_dy = 1;
  lock(game(), *this, "right", "bottom");
  rest_at(x, y);
}

void ShopButton::on_touch_pressed(const engine::Touch& t) {
  // Set before the base class handles the press, because `may_arm` reads it.
  covered_ = dimmed(rt());
  ArmedButton::on_touch_pressed(t);
}

bool ShopButton::may_arm() const {
  // Both tests are needed: the overlay may be gone by now although the touch began under it.
  return !covered_ && !dimmed(rt());
}

void ShopButton::on_draw(engine::Renderer& r) {
  if (dimmed(rt())) return;
  draw_self(r);
}

void ShopButton::act() {
  leave_map_for(game(), kShop);
}

void register_map_hud_kinds(engine::KindRegistry& kinds) {
  kinds.add<MapScroller>(kind::o_scroll);
  kinds.add<StarBadge>(kind::o_map_hud_2);
  kinds.add<GarageButton>(kind::o_map_hud_garage);
  kinds.add<ShopButton>(kind::o_alisveriss);
}

}  // namespace game
