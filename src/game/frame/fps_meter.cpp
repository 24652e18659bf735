/*
 * Counts frames, runs down the advert timer and sets the star layers' battery rule. The meter's
 * alarm, step and overlay drawing work independently and meet only in its fields and the shared
 * state, so counting and the advert timer go on even when the preference hides the text. The
 * battery rule does not involve the meter: it writes straight to the current backdrop's layers.
 */
#include "game/frame/fps_meter.h"

#include <SDL.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "engine/render.h"
#include "game/screens.h"

namespace game {

namespace {

class FpsMeter final : public GameEntity {
 public:
  void on_create() override {
    persistent = true;
    touchable = false;
    state().reklam_kac_olsun = 180;
    state().reklam_timer = 180;
    alarm[0] = 60;
    last_ticks_ = SDL_GetTicks64();
  }

  void on_timer(int) override {
    state().reklam_timer -= 1;
    // The alarm is armed again at each tick; without this the advert timer would drop once and
    // stop.
    alarm[0] = 60;
  }

  void on_step() override {
    // Frames drawn in the last second of wall-clock time; headless runs count game time.
    ++frames_;
    if (rt().headless()) {
      if (frames_ >= 60) {
        shown_ = frames_;
        frames_ = 0;
      }
      return;
    }
    std::uint64_t now = SDL_GetTicks64();
    if (now - last_ticks_ >= 1000) {
      // The step that ends the window usually comes a little late, so the count is scaled to one
      // second: 61 frames in 1016 ms show as 60.
      shown_ =
          static_cast<int>(std::lround(frames_ * 1000.0 / static_cast<double>(now - last_ticks_)));
      frames_ = 0;
      last_ticks_ = now;
    }
  }

  void on_draw_overlay(engine::Renderer& r) override {
    int mode = static_cast<int>(profile().Get_Pref_FPS());
    // Modes 1 to 4 pick a corner, and 1 is the top left set up as the default below. Other values
    // draw nothing.
    if (mode <= 0 || mode > 4) return;
    const GameState& s = state();
    std::string text = std::to_string(shown_);
    if (s.editoraktif == 1) {
      engine::Touch t = rt().touch();
      text += "#LEVEL_EDITOR#Mouse x: " + std::to_string(static_cast<int>(t.x)) +
              "#Mouse y: " + std::to_string(static_cast<int>(t.y)) +
              "#ICount: " + std::to_string(rt().entities().size()) +
              "#TplmSure: " + std::to_string(static_cast<long long>(s.toplam_level_sure)) +
              "#Lvl Sure: " + std::to_string(static_cast<long long>(s.level_sure));
    }
    if (text.size() > 99) r.fill_rect(0, 0, s.en, s.boy, engine::kBlack, 0.5);
    int id = rt().screen_id();
    // The wider margin affects only modes 1 and 2, because the bottom modes and the editor set
    // their own height.
    double margin = (id == kGame || id == kMap || id == kGarage || id == kShop) ? 70 : 10;
    double tx = 10, ty = margin;
    engine::HAlign h = engine::HAlign::Left;
    engine::VAlign v = engine::VAlign::Top;
    // Tested before the modes, so in the editor the text keeps this place whichever corner was
    // chosen.
    if (id == kEditor) {
      // Above the editor's bottom bar; the editor's extra lines grow upward from there, so
      // all of them stay on the screen.
      tx = 4;
      ty = 910;
      v = engine::VAlign::Bottom;
    } else if (mode == 2) {
      tx = s.en - 10;
      h = engine::HAlign::Right;
    } else if (mode == 3) {
      tx = s.en - 10;
      ty = s.boy - 10;
      h = engine::HAlign::Right;
      v = engine::VAlign::Bottom;
    } else if (mode == 4) {
      ty = s.boy - 10;
      v = engine::VAlign::Bottom;
    }
    r.draw_text(rt().fonts(), "fnt_console", text, tx, ty, h, v, engine::Colour{0, 255, 0});
  }

  void dump_vars(nlohmann::json& vars) const override { vars["fps"] = shown_; }

 private:
  int frames_ = 0;
  int shown_ = 60;
  std::uint64_t last_ticks_ = 0;
};

}  // namespace

void register_fps_meter(engine::KindRegistry& kinds) {
  kinds.add<FpsMeter>(kFpsMeterKind);
}

void apply_battery_rule(Game& g) {
  engine::Backdrop& b = g.rt.backdrop();
  engine::Random& rng = g.rt.random();
  if (g.profile.Get_Pref_Battery_Friendly() == 1) {
    // Layers 1 to 3 are only ever hidden here. With the flag off, their visibility stays as the
    // screen left it.
    for (int i : {4, 5, 1, 2, 3}) b.layer(i).visible = false;
    return;
  }
  engine::BackdropLayer& far_stars = b.layer(4);
  engine::BackdropLayer& near_stars = b.layer(5);
  far_stars.visible = true;
  near_stars.visible = true;
  far_stars.x = -300;
  far_stars.y = -200;
  // The two ranges have opposite signs and exclude zero, so the layers drift apart and neither
  // stands still. Each call draws new speeds.
  far_stars.hspeed = rng.range(-0.6, -0.4);
  far_stars.vspeed = rng.range(-0.6, -0.4);
  near_stars.hspeed = rng.range(0.4, 0.9);
  near_stars.vspeed = rng.range(0.4, 0.9);
}

}  // namespace game
