/*
 * Runs a bonus node on the map: whether it is open, its countdown, its taps and its label. One
 * step after creation the node reads the profile and the save file; from then on each step of an
 * open node works out the time left from its opening time and the clock's second of the year, and
 * drawing and taps go by that result. A tap that counts fills the game state and goes to the
 * sector. One more function prepares such a node and taps it through the runtime's input queue,
 * answering with an error text or an empty string.
 */
#include "game/map/bonus.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/navigation.h"
#include "game/map/map_hud.h"
#include "game/map/map_kinds.h"
#include "game/map/map_layout.h"
#include "game/screens.h"
#include "game/sector/hero_skins.h"
#include "game/sector/hud/hud_common.h"
#include "game/store/profile_io.h"
#include "game/text/fonts.h"
#include "game/text/text_table.h"

namespace game {

namespace {

// The last bonus sector with a level record; the nodes after it refuse every tap.
constexpr double kLastPlayableBonus = 261;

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
  // The order matters: the white copy comes last, over three black ones set off by one unit.
  one(-1, -1, engine::kBlack);
  one(1, 0, engine::kBlack);
  one(0, 1, engine::kBlack);
  one(0, 0, engine::kWhite);
}

enum BonusTimers { kRead = 0 };

}  // namespace

std::string minutes_seconds(double seconds) {
  // Negative times show as 00:00 and fractions are dropped. Minutes are not turned into hours, so
  // 3725.9 gives 62:05.
  long long t = seconds > 0 ? static_cast<long long>(seconds) : 0;
  return two_digits(t / 60) + ":" + two_digits(t % 60);
}

double bonus_remaining(double& opening, double now_s, double sure) {
  // Both times are seconds of the year, so the difference is brought to within half a year: an
  // opening 100 s into the new year, seen 50 s before the old one ends, gives 150.
  double r = opening - now_s;
  while (r > kSecondsInYear / 2) r -= kSecondsInYear;
  while (r <= -kSecondsInYear / 2) r += kSecondsInYear;
  // No countdown may exceed its own length. With sure at 3600 and 5000 left, the opening is moved
  // to now + 3600, and the caller sees that through the reference.
  if (r > sure) {
    opening = now_s + sure;
    r = sure;
  }
  return r;
}

std::string start_bonus_from_map(Game& g, int sector) {
  engine::Runtime& rt = g.rt;
  const map::BonusPlace* place = nullptr;
  for (const map::BonusPlace& p : map::bonus_places())
    if (p.b == sector) place = &p;
  if (!place) return "there is no bonus node for sector " + std::to_string(sector);
  if (g.profile.Get_Hero_Last_Level() < place->la) g.profile.Set_Hero_Last_Level(place->la);
  if (g.profile.Get_Hero_Current_Level() > g.profile.Get_Hero_Last_Level())
    g.profile.Set_Hero_Current_Level(g.profile.Get_Hero_Last_Level());
  write_profile(g.save, g.profile);
  double second = now(rt);
  // One second ago, so the countdown is over. At second 0 this wraps to the year's last second,
  // which bonus_remaining still reads as -1.
  g.save.set_bonus_opening(sector, second >= 1 ? second - 1 : second + kSecondsInYear - 1);
  rt.enter_screen(kMap);
  // Gives the nodes' one-step timer time to run, since opened and remaining are not worked out
  // before it.
  for (int i = 0; i < 3; ++i) rt.step();
  BonusNode* node = nullptr;
  for (engine::Entity* e : rt.all(kind::o_bonus))
    if (auto* n = dynamic_cast<BonusNode*>(e); n && n->b == sector) node = n;
  if (!node) return "the map has no node for bonus sector " + std::to_string(sector);
  // Scrolled so that the node sits in the middle of the screen, as a player's drag leaves it.
  double top = node->y - 500;
  rt.view.y = top;
  if (auto* scroller = dynamic_cast<MapScroller*>(rt.first(kind::o_scroll)))
    scroller->last_top = top;
  rt.step();
  if (!node->opened || node->remaining > 0)
    return "the node of bonus sector " + std::to_string(sector) + " is not open";
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::Down;
  e.x = node->x - rt.view.x;
  e.y = node->y - rt.view.y;
  rt.push_input(e);
  // A step between Down and Up lets the press be handled before the release arrives.
  rt.step();
  e.type = engine::InputEvent::Type::Up;
  rt.push_input(e);
  for (int i = 0; i < 240 && rt.screen_id() != kGame; ++i) rt.step();
  if (rt.screen_id() != kGame || g.state.bonus_level != sector)
    return "a tap on the node of bonus sector " + std::to_string(sector) + " did not start it";
  return {};
}

// ---------------------------------------------------------------- node

void BonusNode::on_create() {
  image_speed = 0;
  depth = 10;
  // The read waits a step, so b, la and sure can still be filled in after creation.
  alarm[kRead] = 1;
}

void BonusNode::on_timer(int index) {
  if (index != kRead) return;
  Game& g = game();
  opened = g.profile.Get_Hero_Last_Level() >= la;
  started = true;
  image_speed = opened ? 12.0 / 60 : 0;
  // A closed node has no countdown, and stores none.
  if (!opened) return;
  double stored = g.save.bonus_opening(b);
  if (stored == save::kNoBonusCountdown || stored == kFirstVisitOpening) {
    // Never played: the first countdown runs from now, and is stored so that it goes on
    // across a restart.
    opens_at = now(rt()) + sure;
    g.save.set_bonus_opening(b, opens_at);
  } else {
    opens_at = stored;
  }
  // Works out remaining at once instead of leaving the old value until the next step; started must
  // already be set, or on_step returns without doing anything.
  on_step();
}

void BonusNode::on_step() {
  if (!started || !opened) return;
  // Crossing the new year changes only the result, not opens_at, so it causes no write; only the
  // shortening in bonus_remaining does.
  double before = opens_at;
  remaining = bonus_remaining(opens_at, now(rt()), sure);
  // The countdown started again (the clock went back): the save file says so too.
  if (opens_at != before) game().save.set_bonus_opening(b, opens_at);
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
  game().sound.play_sound(66 + rounded_pick(rt().random(), 2));
}

void BonusNode::start() {
  if (b > kLastPlayableBonus) {
    refuse();
    return;
  }
  Game& g = game();
  GameState& st = g.state;
  // Clears the snapshot, continue point and level time, so that nothing of an earlier run carries
  // over, and passes on the countdown length. All of it is set before Goto leaves the map.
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
    outlined_text(r, run, "fnt_def", minutes_seconds(std::min(remaining, kLongestShownCountdown)),
                  x, y, 0.8);
  } else {
    // Bonus sectors are numbered from 254: that one reads as 1, and 261, the last playable, as 8.
    outlined_text(r, run, small,
                  fill_in(text.get("_BONUS_NODE"), std::to_string(static_cast<long long>(b - 253))),
                  x, y, 0.8);
  }
}

void BonusNode::dump_vars(nlohmann::json& vars) const {
  TapNode::dump_vars(vars);
  vars["b"] = b;
  vars["opened"] = opened;
  vars["suretim"] = opens_at;
  vars["remaining"] = remaining;
}

void register_bonus_kinds(engine::KindRegistry& kinds) {
  kinds.add<BonusNode>(kind::o_bonus);
}

}  // namespace game
