#include "game/frame/startup.h"

#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "game/frame/fps_meter.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/frame/pause.h"
#include "game/screens.h"
#include "game/ui/key_focus.h"

namespace game {

void run_startup_sequence(Game& g) {
  GameState& s = g.state;
  reset_state(s, StateReset::kBeforeProfile);
  // The game does not wait for the answer.
  if (!g.services->signed_in()) g.services->sign_in();
  g.read_profile();
  // Everyone owns ship 0 and fuel 0.
  if (g.profile.Get_Ship_Bag().empty()) g.profile.Set_Ship_Bag("|0");
  if (g.profile.Get_Fuel_Bag().empty()) g.profile.Set_Fuel_Bag("|0");
  // On the first run this creates the save file; the profile in memory still says that the
  // game had not run before, which is what the splash asks.
  g.write_profile();

  reset_state(s, StateReset::kAfterProfile);
}

void finish_startup(Game& g) {
  apply_screen_geometry(g);
  GameState& s = g.state;
  reset_state(s, StateReset::kFinish);
  set_paused(g, false);
  // Two quick taps arrive as two taps on every platform we run on: there is no double-tap
  // translation to turn off.
}

namespace {

// Runs the start-up sequence when the start-up screen is built, and brings the frame-rate
// meter, which stays for the whole run.
class StartupEntity final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    run_startup_sequence(game());
    if (rt().count(kFpsMeterKind) == 0) rt().create(kFpsMeterKind, 0, 0);
    if (rt().count(kind::o_key_focus) == 0) rt().create(kind::o_key_focus, 0, 0);
    if (rt().count(kind::o_replay_badge) == 0) rt().create(kind::o_replay_badge, 0, 0);
  }
};

// The studio splash: plays its animation, holds the last frame, fades, and after a second
// opens the intro on a first run or the main menu.
class Splash final : public GameEntity {
 public:
  static constexpr int kHoldFrames = 30;
  static constexpr double kFadeStep = 0.05;
  static constexpr int kFadeSteps = 19;  // 1 → 0.05

  void on_create() override {
    sprite = kind::o_brindlewick;
    image_alpha = 1;
    image_speed = 0.7;
    touchable = false;
    alarm[1] = 1;
  }

  void on_timer(int index) override {
    if (index == 1) {
      lock(game(), *this, "center", "middle");
    } else if (index == 0) {
      Goto(game(), profile().daha_once_calistimi == 0 ? kLevel0 : kMenu);
    }
  }

  void on_step() override {
    int last = frame_count() - 1;
    if (last < 0 || image_index >= last) {
      image_index = last < 0 ? 0 : last;
      image_speed = 0;
      ++hold_;
    }
    if (hold_ > kHoldFrames) {
      image_alpha -= kFadeStep;
      ++fade_steps_;
      // The frame in which the splash has come down to 0.05.
      if (fade_steps_ == kFadeSteps) alarm[0] = 60;
    }
  }

  void on_animation_end() override {
    image_index = frame_count() - 1;
    image_speed = 0;
  }

  void on_draw(engine::Renderer& r) override {
    if (image_alpha > 0) draw_self(r);
  }

  void dump_vars(nlohmann::json& vars) const override {
    vars["hold"] = hold_;
    vars["alpha"] = image_alpha;
  }

 private:
  int hold_ = 0;
  int fade_steps_ = 0;
};

}  // namespace

void register_startup_kinds(engine::KindRegistry& kinds) {
  kinds.add<StartupEntity>(kind::o_init);
  kinds.add<Splash>(kind::o_brindlewick);
}

void register_init_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kInit;
  def.name = "init";
  def.placements = {{kind::o_init, 0, 0},
                    {kind::o_brindlewick, kDesignWidth / 2, kDesignHeight / 2}};
  def.setup = [&g](engine::Runtime& rt) {
    finish_startup(g);
    rt.backdrop().colour = engine::kBlack;
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
