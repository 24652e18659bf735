/*
 * Lets keys move a visible focus over the ArmedButtons on the screen and press them. Arrows and
 * Tab choose a target from a list that is rebuilt for each lookup, and the press keys call the
 * button's own touch handlers with a made-up touch at its centre. While the focus is shown outside
 * flight, Space and A are taken out of the runtime's touch_keys; on_step puts them back once the
 * focus is hidden or the screen no longer allows it.
 */
#include "game/ui/key_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/dialogs.h"
#include "engine/render.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/ui/armed_button.h"
#include "game/ui/pause_control.h"

namespace game {

namespace {

// A button the focus can rest on, with its touch area in screen units.
struct Target {
  ArmedButton* button;
  engine::Rect box;
  double cx() const { return (box.left + box.right) / 2; }
  double cy() const { return (box.top + box.bottom) / 2; }
};

bool is_editor(int screen) {
  return screen == kEditor || screen == kParticularEditor;
}

// Remembers buttons by id, not by pointer, because a button may be gone by the next event; find()
// looks the id up afresh each time.
class KeyFocus final : public GameEntity {
 public:
  void on_create() override {
    persistent = true;
    touchable = false;
    ui = true;
    depth = -999999;
  }

  void on_step() override {
    ++pulse_;
    if (screen_ != rt().screen_id()) {
      screen_ = rt().screen_id();
      // Forgetting the pressed id too means a key let go after a screen change releases nothing.
      focus_ = pressed_ = -1;
    }
    // In flight Space and A thrust; on the editors the keys are the editors' own.
    if (!shown_ || screen_ == kGame || is_editor(screen_)) give_back_keys();
    if (shown_ && !find(focus_)) focus_ = -1;
  }

  void on_touch_pressed(const engine::Touch&) override {
    // A real touch or click hides the focus; a key that thrusts does not.
    if (!took_keys_ && rt().touch_held() && key_thrusting()) return;
    // focus_ is kept, so on the same screen the next arrow moves on from the old button. The next
    // on_step gives the taken keys back.
    shown_ = false;
  }

  void on_key(const std::string& key, bool down) override {
    if (is_editor(rt().screen_id()) || rt().dialogs().open()) return;
    if (key == kPadStart) {
      if (down) toggle_pause();
      return;
    }
    // Space and A count only once show() has taken them; before that they still act as touch keys.
    // Return needs no such step.
    const bool press_key = key == "Return" || key == "Keypad Enter" ||
                           ((key == "Space" || key == kPadA) && took_keys_);
    if (press_key) {
      if (down)
        press();
      else
        release();
      return;
    }
    if (key == "Left Shift" || key == "Right Shift") {
      shift_ = down;
      return;
    }
    if (!down) return;
    int dx = 0, dy = 0;
    if (key == "Left")
      dx = -1;
    else if (key == "Right")
      dx = 1;
    else if (key == "Up")
      dy = -1;
    else if (key == "Down")
      dy = 1;
    else if (key != "Tab")
      return;
    show();
    std::vector<Target> all = targets();
    if (all.empty()) return;
    // Points into found_, so nothing below may call find() again while current is in use.
    const Target* current = find(focus_);
    if (!current) {
      // With nothing focused yet, Shift+Tab starts from the last button.
      focus_ = (key == "Tab" && shift_held() ? all.back() : all.front()).button->id();
      return;
    }
    if (key == "Tab") {
      auto at = std::find_if(all.begin(), all.end(),
                             [&](const Target& t) { return t.button->id() == focus_; });
      std::ptrdiff_t i = at - all.begin();
      std::ptrdiff_t n = static_cast<std::ptrdiff_t>(all.size());
      // Wraps at both ends; adding n keeps the left side from going negative. With five buttons,
      // back from 0 gives (0 - 1 + 5) % 5 = 4.
      i = shift_held() ? (i - 1 + n) % n : (i + 1) % n;
      focus_ = all[static_cast<size_t>(i)].button->id();
      return;
    }
    // The nearest button that way, favouring those straight ahead.
    const double fx = current->cx(), fy = current->cy();
    double best = std::numeric_limits<double>::infinity();
    for (const Target& t : all) {
      if (t.button->id() == focus_) continue;
      double ahead = (t.cx() - fx) * dx + (t.cy() - fy) * dy;
      double aside = std::fabs((t.cx() - fx) * dy) + std::fabs((t.cy() - fy) * dx);
      // Drops buttons level with or behind the start. This also rules out the starting button
      // itself once focus_ has moved to a candidate.
      if (ahead <= 1) continue;
      // Going right from (100, 100), a button at (200, 100) costs 100, while a closer one at (160,
      // 140) costs 60 + 2.5 * 40 = 160 and loses. On equal cost the earlier in reading order
      // stays.
      double cost = ahead + 2.5 * aside;
      if (cost < best) {
        best = cost;
        focus_ = t.button->id();
      }
    }
  }

  void on_draw(engine::Renderer&) override {}

  void on_draw_overlay(engine::Renderer& r) override {
    if (!shown_) return;
    const Target* t = find(focus_);
    if (!t) return;
    const double glow = 0.85 + 0.15 * std::sin(pulse_ * 0.12);
    const engine::Colour gold{255, 214, 92};
    const engine::Colour ink{20, 18, 43};
    // A bright frame with a dark rim, so it reads on light and dark pictures alike.
    auto frame = [&](double g, double w, engine::Colour c, double a) {
      const engine::Rect& b = t->box;
      // The top and bottom strips include the corners and the side strips fit between them, so no
      // translucent parts overlap.
      r.fill_rect(b.left - g - w, b.top - g - w, b.right + g + w, b.top - g, c, a);
      r.fill_rect(b.left - g - w, b.bottom + g, b.right + g + w, b.bottom + g + w, c, a);
      r.fill_rect(b.left - g - w, b.top - g, b.left - g, b.bottom + g, c, a);
      r.fill_rect(b.right + g, b.top - g, b.right + g + w, b.bottom + g, c, a);
    };
    // The ink covers 2 to 9 units outside the box; gold then covers 3 to 7 and white 7 to 8,
    // leaving a dark line on both edges.
    frame(2, 7, ink, 0.55 * glow);
    frame(3, 4, gold, glow);
    frame(7, 1, engine::kWhite, 0.6 * glow);
  }

  void dump_vars(nlohmann::json& vars) const override {
    vars["shown"] = shown_;
    vars["focus"] = focus_;
  }

 private:
  // Buttons on the screen in reading order: top to bottom, then left to right.
  std::vector<Target> targets() const {
    std::vector<Target> out;
    const GameState& s = state();
    const engine::Rect screen{0, 0, s.en, s.boy};
    // Under the pause menu's veil only the menu is in reach.
    std::optional<double> veil;
    if (PauseControl* pause = find_pause_control(rt())) veil = pause->veil_depth();
    for (engine::Entity* e : rt().entities()) {
      auto* b = dynamic_cast<ArmedButton*>(e);
      if (!b || !b->visible || !b->touchable || b->destroyed() || !b->focusable()) continue;
      if (veil && b->depth > *veil) continue;
      engine::Rect box = b->bounds();
      // Other buttons have bounds in world units: a left edge at 1300 with the view at 1000
      // becomes 300 on the screen.
      if (!b->ui) {
        box.left -= rt().view.x;
        box.right -= rt().view.x;
        box.top -= rt().view.y;
        box.bottom -= rt().view.y;
      }
      if (box.width() <= 0 || box.height() <= 0 || !box.overlaps(screen)) continue;
      out.push_back({b, box});
    }
    std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) {
      if (std::fabs(a.cy() - b.cy()) > 24) return a.cy() < b.cy();
      return a.cx() < b.cx();
    });
    return out;
  }

  // Succeeds only while the button is still in reach, as targets() judges it. The result is valid
  // until the next call, which clears found_.
  const Target* find(int id) {
    found_.clear();
    if (id < 0) return nullptr;
    for (const Target& t : targets())
      if (t.button->id() == id) {
        found_.push_back(t);
        return &found_.back();
      }
    return nullptr;
  }

  void show() {
    shown_ = true;
    // Space and A press the focused button, except in flight.
    if (!took_keys_ && rt().screen_id() != kGame) {
      for (const char* k : {"Space", kPadA})
        if (rt().touch_keys.erase(k) > 0) taken_.push_back(k);
      took_keys_ = !taken_.empty();
    }
  }

  void give_back_keys() {
    for (const std::string& k : taken_) rt().touch_keys.insert(k);
    taken_.clear();
    took_keys_ = false;
  }

  bool key_thrusting() const { return rt().touch_keys.count("Space") > 0; }
  bool shift_held() const { return shift_; }

  void press() {
    show();
    const Target* t = find(focus_);
    // With no focus yet, the first press only places it; a second one presses the button.
    if (!t) {
      std::vector<Target> all = targets();
      if (all.empty()) return;
      focus_ = all.front().button->id();
      return;
    }
    engine::Touch touch = touch_at(*t);
    // Kept apart from focus_, so the release goes to the button that was pressed even if an arrow
    // moved the focus meanwhile.
    pressed_ = focus_;
    t->button->on_pressed(touch);
  }

  void release() {
    if (pressed_ < 0) return;
    const Target* t = find(pressed_);
    pressed_ = -1;
    if (!t) return;
    t->button->on_released(touch_at(*t));
  }

  engine::Touch touch_at(const Target& t) const {
    engine::Touch touch;
    touch.screen_x = t.cx();
    touch.screen_y = t.cy();
    touch.x = t.cx() + rt().view.x;
    touch.y = t.cy() + rt().view.y;
    return touch;
  }

  void toggle_pause() {
    if (rt().screen_id() != kGame) return;
    if (PauseControl* pause = find_pause_control(rt())) pause->toggle();
  }

  bool shown_ = false;
  bool shift_ = false;
  bool took_keys_ = false;
  std::vector<std::string> taken_;
  int focus_ = -1;
  int pressed_ = -1;
  int screen_ = -1;
  int pulse_ = 0;
  std::vector<Target> found_;
};

}  // namespace

void register_key_focus(engine::KindRegistry& kinds) {
  kinds.add<KeyFocus>(kind::o_key_focus);
}

}  // namespace game
