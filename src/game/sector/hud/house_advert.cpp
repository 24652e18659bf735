/*
 * Covers the screen with a page for the game's shop until the player closes it or the advert
 * service no longer reports it as showing. The age counted in on_step drives the animation, the
 * countdown and the moment the close button starts to answer. Both ways out go through close(),
 * which tells the service, restores the back controls removed in on_create and destroys the page.
 */
#include "game/sector/hud/house_advert.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/frame_kinds.h"
#include "game/sector/hud/failed.h"
#include "game/sector/hud/hud_common.h"
#include "game/text/text_table.h"

namespace game {

namespace {
constexpr engine::Colour kNavy{27, 31, 75};
constexpr engine::Colour kGold{255, 201, 74};
constexpr engine::Colour kCyan{74, 227, 255};
constexpr engine::Colour kCoral{255, 90, 122};
}  // namespace

void HouseAdvert::on_create() {
  ui = true;
  depth = kAdvertDepth;
  image_speed = 0;
  age = 0;
  // Nothing beneath may take the player's taps while the advert covers the screen.
  rt().destroy_all(kind::o_geri);
}

void HouseAdvert::on_step() {
  ++age;
  // The service can end the advert by itself; the page then goes too, whatever its age.
  if (!game().adverts->showing()) close();
}

engine::Rect HouseAdvert::close_area() const {
  // A square of 64 units, 22 from the top and right edges: on a screen 540 wide it spans 454 to
  // 518. The touch test and the drawing share it, so they cannot drift apart.
  double w = state().en;
  return {w - 86, 22, w - 22, 86};
}

void HouseAdvert::on_touch_released(const engine::Touch& t) {
  if (closable() && close_area().contains(t.screen_x, t.screen_y)) close();
}

void HouseAdvert::close() {
  // A touch and a step may both ask to close; without this guard the back controls would be
  // created twice.
  if (destroyed()) return;
  game().adverts->dismiss();
  game().sound.play_sound(12);
  // Both back controls come back: the sector's own at the top and the failed screen's.
  rt().create(kind::o_geri, kSectorBackX, kSectorBackY);
  create_failed_back_control(rt());
  destroy();
}

void HouseAdvert::on_draw(engine::Renderer& r) {
  const GameState& st = state();
  double w = st.en, h = st.boy, cx = w / 2;
  r.fill_rect(0, 0, w, h, kNavy);
  if (const engine::Picture* sky = rt().sprites().find("s_backdrop_11")) {
    // The larger ratio makes the picture cover the whole screen and lets the excess run off the
    // edges. A 600 × 800 picture on a 540 × 960 screen gives 0.9 and 1.2, so it is drawn 720 wide
    // and loses 90 on each side.
    double k = std::max(w / sky->w, h / sky->h);
    // Pictures are placed by their origin, so the distance from origin to picture centre is taken
    // off to bring that centre to the middle of the screen.
    r.draw_picture(*sky, 0, cx - (sky->w / 2.0 - sky->origin_x) * k,
                   h / 2 - (sky->h / 2.0 - sky->origin_y) * k, k, k, 0, engine::kWhite, 0.8);
  }
  double t = age / 60.0;
  r.fill_rect(30, 150, w - 30, 250, kNavy, 0.85);
  r.draw_rect(30, 150, w - 30, 250, kGold);
  const TextTable& text = game().text;
  const int lang = language_index(profile().Get_Pref_Language());
  const std::string font = language_font(game());
  // The big title keeps the big face where it has the letters.
  const std::string title_font = lang == kRussian || lang == kChinese ? font : "fnt_def24";
  hud_text(r, rt(), title_font, text.get("_AD_SHOP"), cx, 185, engine::HAlign::Center,
           engine::VAlign::Middle, kGold, 1);
  hud_text(r, rt(), font, text.get("_AD_WAITING"), cx, 228, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, 0.8);

  // The big ship climbs gently while its flame flickers.
  double bob = 8 * std::sin(t * 2.5);
  r.fill_circle(cx, h * 0.47, 150, kCyan, 0.12);
  if (const engine::Picture* big = rt().sprites().find(kind::o_Buyuk_Ship)) {
    // Each picture frame lasts 8 steps, so age 20 shows frame 2 if there are that many. The test
    // for zero frames avoids a division by zero.
    int f = big->frame_count() > 0 ? (age / 8) % big->frame_count() : 0;
    r.draw_picture(*big, f, cx, h * 0.47 + bob, 0.9, 0.9);
  }
  const char* ships[] = {"sp_Hero1_dururken", "sp_Hero3_dururken", "sp_Hero6_dururken"};
  for (int i = 0; i < 3; ++i) {
    // Adding i to the phase keeps the three ships from bobbing in step.
    double sx = cx + (i - 1) * 150, sy = h * 0.72 + 6 * std::sin(t * 3 + i);
    r.fill_circle(sx, sy, 52, engine::kWhite, 0.12);
    draw_named(r, rt(), ships[i], 0, sx, sy);
  }
  r.fill_rect(cx - 170, h * 0.81, cx + 170, h * 0.81 + 64, kCoral);
  r.draw_rect(cx - 170, h * 0.81, cx + 170, h * 0.81 + 64, engine::kWhite);
  draw_named(r, rt(), kind::o_shoppingcart, 0, cx - 140, h * 0.81 + 32, 0.45);
  hud_text(r, rt(), font, text.get("_AD_OPEN_SHOP"), cx + 25, h * 0.81 + 32, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, 0.68);
  hud_text(r, rt(), lang == kChinese ? font : "fnt_def9", text.get("_AD_LABEL"), 24, 40,
           engine::HAlign::Left, engine::VAlign::Middle, engine::kWhite, lang == kChinese ? 0.6 : 1,
           0.7);

  engine::Rect c = close_area();
  double ccx = (c.left + c.right) / 2, ccy = (c.top + c.bottom) / 2;
  if (closable()) {
    r.fill_circle(ccx, ccy, 26, engine::kBlack, 0.6);
    r.draw_line(ccx - 11, ccy - 11, ccx + 11, ccy + 11, engine::kWhite);
    r.draw_line(ccx + 11, ccy - 11, ccx - 11, ccy + 11, engine::kWhite);
    // The same cross again, one unit to the right, to thicken the strokes.
    r.draw_line(ccx - 10, ccy - 11, ccx + 12, ccy + 11, engine::kWhite);
    r.draw_line(ccx + 12, ccy - 11, ccx - 10, ccy + 11, engine::kWhite);
  } else {
    // Rounds the remaining seconds up: age 0 gives 239 / 60 = 3 and age 179 gives 60 / 60 = 1.
    // Zero is never shown, because at 180 the cross takes over.
    int left = (kCloseAfter - age + 59) / 60;
    r.fill_circle(ccx, ccy, 26, engine::kBlack, 0.6);
    hud_text(r, rt(), "fnt_def", std::to_string(left), ccx, ccy, engine::HAlign::Center,
             engine::VAlign::Middle, engine::kWhite, 1);
  }
}

void HouseAdvert::dump_vars(nlohmann::json& vars) const {
  vars["age"] = age;
  vars["closable"] = closable();
}

}  // namespace game
