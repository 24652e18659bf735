#include "game/frame/startup.h"

#include <nlohmann/json.hpp>

#include "game/frame/fps_meter.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/frame/screens.h"

namespace game {

void run_startup_sequence(Game& g) {
  GameState& s = g.state;
  s.oyun_siniri = 65;
  // The game does not wait for the answer.
  if (!g.services->signed_in()) g.services->sign_in();
  g.Pref_Oku();
  // Everyone owns ship 0 and fuel 0.
  if (g.profile.Get_Ship_Bag().empty()) g.profile.Set_Ship_Bag("|0");
  if (g.profile.Get_Roket_Bag().empty()) g.profile.Set_Roket_Bag("|0");
  // On the first run this creates the save file; the profile in memory still says that the
  // game had not run before, which is what the splash asks.
  g.Pref_Yaz();

  s.yuklenen_level = 0;
  s.son_ss_x = 0;
  s.son_ss_y = 0;
  s.staryeniden = 0;
  s.toplam_level_sure = 0;
  s.editoraktif = 0;
  s.toplamstar = 0;
  s.sec_miknatis = 0;
  s.garaj_yeni_oge = 0;
  s.tabyeri = 0;
  s.bonus_level = 0;
  s.parsavne.clear();
  s.bonusgersure = 0;
  s.son_ses_ne_olsun = 0;
  s.hicolmedenbitirme = 0;
  s.tastasustune = 0;
  s.music_ne = 0;
  s.music_ne_g = 0;
  s.sindi_retry = 0;
  s.partikulefektsiniri = 0;
  s.continue_ads_kac_kere_seyretsin = 0;
  s.archi_01 = s.archi_02 = s.archi_03 = s.archi_04 = s.archi_05 = s.archi_06 = 0;
  s.bolum_save.clear();
  s.son_hediye_roket.clear();
  s.son_hediye_fuel.clear();
  s.tab = 1;
  s.reklam_kac_olsun = 180;
  s.reklam_timer = s.reklam_kac_olsun;
  s.loading_sonrasi = 1;
  s.bidefahelp6 = 0;
}

void finish_startup(Game& g) {
  Ekran(g);
  GameState& s = g.state;
  s.level_sure = 240;
  s.save_string.clear();
  s.istenenx = 0;
  s.hudmenu = 0;
  s.yuklenen_level = 0;
  s.sec_miknatis = 0;
  s.sec_hizlanma = 0;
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
    sprite = "o_brindlewick";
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
  kinds.add<StartupEntity>("o_init");
  kinds.add<Splash>("o_brindlewick");
}

void register_init_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kInit;
  def.name = "init";
  def.placements = {{"o_init", 0, 0}, {"o_brindlewick", kDesignWidth / 2, kDesignHeight / 2}};
  def.setup = [&g](engine::Runtime& rt) {
    finish_startup(g);
    rt.backdrop().colour = engine::kBlack;
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
