#include "game/map/bonus.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/navigation.h"
#include "game/frame/screens.h"
#include "game/map/map_kinds.h"
#include "game/sector/hero_skins.h"
#include "game/sector/hud/hud_common.h"
#include "game/text/fonts.h"
#include "game/text/text_table.h"

namespace game {

namespace {

// The last bonus sector with a level record; the nodes after it refuse every tap.
constexpr double kLastPlayableBonus = 261;
constexpr engine::Colour kTitleInk{89, 48, 65};

std::string two_digits(long long v) {
  std::string s = std::to_string(v);
  return s.size() == 1 ? "0" + s : s;
}

double now(engine::Runtime& rt) {
  return static_cast<double>(rt.clock().second_of_year());
}

// White text with a black outline, as every text of a bonus node.
void outlined_text(engine::Renderer& r, engine::Runtime& rt, const std::string& font,
                   const std::string& text, double x, double y, double scale) {
  auto one = [&](double dx, double dy, engine::Colour c) {
    r.draw_text(rt.fonts(), font, text, x + dx, y + dy, engine::HAlign::Center,
                engine::VAlign::Middle, c, 1, scale, scale);
  };
  one(-1, -1, engine::kBlack);
  one(1, 0, engine::kBlack);
  one(0, 1, engine::kBlack);
  one(0, 0, engine::kWhite);
}

enum BonusTimers { kRead = 0 };
enum PanelTimers { kCoinTurn = 0 };

}  // namespace

std::string cevir(double seconds) {
  long long t = seconds > 0 ? static_cast<long long>(seconds) : 0;
  return two_digits(t / 60) + ":" + two_digits(t % 60);
}

double bonus_remaining(double& opening, double now_s, double sure) {
  if (opening == kFirstVisitOpening) return opening - now_s;
  double r = opening - now_s;
  while (r > kSecondsInYear / 2) r -= kSecondsInYear;
  while (r <= -kSecondsInYear / 2) r += kSecondsInYear;
  if (r > sure) {
    opening = now_s + sure;
    r = sure;
  }
  return r;
}

void BonusCikis(Game& g) {
  GameState& st = g.state;
  if (st.bonus_level > 0) g.save.set_bonus_opening(st.bonus_level, st.bonusgersure + now(g.rt));
  st.bonus_level = 0;
  g.Pref_Yaz();
  Goto(g, kMap);
}

void open_bonus_end_panel(engine::Runtime& rt, bool finished) {
  Game& g = Game::of(rt);
  if (auto* panel = rt.create_as<BonusEndPanel>(kind::o_bonus_end_zemin, 270, 390)) {
    panel->title = fill_in(g.text.get(finished ? "_BONUS_FINISHED" : "_BONUS_FAILED"),
                           std::to_string(static_cast<long long>(g.state.bonus_level - 253)));
  }
  rt.create(kind::o_bonus_end_map_button, 270, 620);
}

// ---------------------------------------------------------------- node

void BonusNode::on_create() {
  image_speed = 0;
  depth = 10;
  alarm[kRead] = 1;
}

void BonusNode::on_timer(int index) {
  if (index != kRead) return;
  Game& g = game();
  opened = g.profile.Get_Hero_Last_Level() >= la;
  double stored = g.save.bonus_opening(b);
  if (stored == save::kNoBonusCountdown) {
    g.save.set_bonus_opening(b, kFirstVisitOpening);
    suretim = now(rt()) + sure;
  } else {
    suretim = stored;
  }
  started = true;
  image_speed = opened ? 12.0 / 60 : 0;
  on_step();
}

void BonusNode::on_step() {
  if (!started) return;
  double before = suretim;
  remaining = bonus_remaining(suretim, now(rt()), sure);
  // The countdown started again (the clock went back): the save file says so too.
  if (suretim != before) game().save.set_bonus_opening(b, suretim);
}

void BonusNode::tapped(bool still) {
  if (remaining <= 0 && still)
    start();
  else
    refuse();
}

void BonusNode::released_elsewise() {
  if (!(opened && remaining <= 0 && still_)) refuse();
}

void BonusNode::refuse() {
  game().sound.SesCal(66 + rounded_pick(rt().random(), 2));
}

void BonusNode::start() {
  if (b > kLastPlayableBonus) {
    refuse();
    return;
  }
  Game& g = game();
  GameState& st = g.state;
  st.bonus_level = b;
  st.son_ss_x = st.son_ss_y = 0;
  st.staryeniden = 0;
  st.bolum_save.clear();
  st.toplam_level_sure = 0;
  st.sec_miknatis = st.sec_hizlanma = 0;
  st.bonusgersure = sure;
  Goto(g, kGame);
}

void BonusNode::on_draw(engine::Renderer& r) {
  engine::Runtime& run = rt();
  if (const engine::Picture* glow = run.sprites().find("spr_turbo_parlaklik"))
    r.draw_picture(*glow, 0, x, y + 15, 5, 5, 0, engine::kWhite, 0.3);
  if (const engine::Picture* p = run.sprites().find(sprite)) {
    double k = armed() ? 1.05 : 1;
    int frame = static_cast<int>(image_index) % std::max(1, p->frame_count());
    r.draw_picture(*p, frame, x, y, k, k, 0, opened ? engine::kWhite : engine::kBlack, 1);
  }
  if (!started) return;
  const std::string small(SmallFont(profile().Get_Pref_Language(), "fnt_def9"));
  const TextTable& text = game().text;
  if (!opened) {
    outlined_text(r, run, small,
                  fill_in(text.get("_UNLOCK_AT"), std::to_string(static_cast<long long>(la))), x,
                  y + 70, 0.8);
  } else if (remaining > 0) {
    outlined_text(r, run, "fnt_def", cevir(remaining), x, y, 0.8);
  } else {
    outlined_text(r, run, small,
                  fill_in(text.get("_BONUS_NODE"), std::to_string(static_cast<long long>(b - 253))),
                  x, y, 0.8);
  }
}

void BonusNode::dump_vars(nlohmann::json& vars) const {
  TapNode::dump_vars(vars);
  vars["b"] = b;
  vars["opened"] = opened;
  vars["suretim"] = suretim;
  vars["remaining"] = remaining;
}

// ---------------------------------------------------------------- end panel

void BonusEndPanel::on_create() {
  ui = true;
  touchable = false;
  depth = kEndPanelDepth;
  sprite = kind::o_bonus_end_zemin;
  image_speed = 0;
  alarm[kCoinTurn] = 3;
}

void BonusEndPanel::on_timer(int index) {
  if (index != kCoinTurn) return;
  ++coin_frame;
  alarm[kCoinTurn] = 3;
}

void BonusEndPanel::on_draw(engine::Renderer& r) {
  engine::Runtime& run = rt();
  draw_named(r, run, "sprite176", 0, x, y - 70);
  draw_named(r, run, sprite, 0, x, y);
  hud_text(r, run, language_font(game()), title, x, y - 200, engine::HAlign::Center,
           engine::VAlign::Middle, kTitleInk, 1);
  hud_text(r, run, "fnt_def24", "x" + std::to_string(static_cast<long long>(state().oyunicicoin)),
           x + 65, y, engine::HAlign::Center, engine::VAlign::Middle, kTitleInk, 1);
  if (const engine::Picture* coin = run.sprites().find("sprite332"))
    r.draw_picture(*coin, coin_frame % std::max(1, coin->frame_count()), x - 65, y);
}

void BonusEndPanel::dump_vars(nlohmann::json& vars) const {
  vars["title"] = title;
}

void BonusMapButton::on_create() {
  ui = true;
  depth = kEndButtonDepth;
  sprite = kind::o_bonus_end_map_button;
  image_speed = 0;
  button.pressed_frame = true;
}

void BonusMapButton::on_draw(engine::Renderer& r) {
  draw_named(r, rt(), sprite, static_cast<int>(image_index), x, y);
}

void BonusMapButton::act() {
  Game& g = game();
  g.sound.SesCal(kSoundClick);
  BonusCikis(g);
}

void register_bonus_kinds(engine::KindRegistry& kinds) {
  kinds.add<BonusNode>(kind::o_bonus);
  kinds.add<BonusEndPanel>(kind::o_bonus_end_zemin);
  kinds.add<BonusMapButton>(kind::o_bonus_end_map_button);
}

}  // namespace game
