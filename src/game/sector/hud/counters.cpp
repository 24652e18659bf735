/*
 * Keeps the sector HUD's star counter, coin counter, background band and opening caption, mostly
 * by alarms that set themselves again. Collected stars go through count_collected_star into
 * attempt_stars, which the cleared screen reads for its stars and the recorded result. The coin
 * counter instead polls the profile. A bonus sector removes the star counter, moves the coins and
 * changes the caption.
 */
#include "game/sector/hud/counters.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/geometry.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/rules.h"
#include "game/sector/sector_kinds.h"

namespace game {

// ---------------------------------------------------------------- stars

HudStarCounter* find_star_counter(engine::Runtime& rt) {
  // Null when there is no counter, as in a bonus sector, so callers must test the result.
  return dynamic_cast<HudStarCounter*>(rt.first(kind::o_hud_yildiz3));
}

void count_collected_star(engine::Runtime& rt) {
  if (HudStarCounter* c = find_star_counter(rt)) c->attempt_stars += 1;
}

void HudStarCounter::on_create() {
  if (state().bonus_level > 0) {
    destroy();
    return;
  }
  ui = true;
  touchable = false;
  depth = kHudDepth;
  sprite = kind::o_hud_yildiz3;
  image_index = 0;
  image_speed = 0;
  attempt_stars = 0;
  alarm[0] = 3;
}

void HudStarCounter::on_timer(int index) {
  if (index != 0) return;
  int f = static_cast<int>(image_index);
  bool resting = f == 0 || f == 8 || f == 16 || f == 24;
  // Frames 0, 8, 16 and 24 are rests for zero to three stars. With one star the frame climbs from
  // 0 to 8; there it would step to 9, but the cap below pulls it back to 8 until a second star
  // lifts the cap to 16.
  if (attempt_stars > 0 || !resting) ++f;
  if (attempt_stars < 1 && f > 0)
    f = 0;
  else if (attempt_stars < 2 && f > 8)
    f = 8;
  else if (attempt_stars < 3 && f > 16)
    f = 16;
  image_index = std::min(f, kStarCounterFrames - 1);
  alarm[0] = 3;
}

void HudStarCounter::on_draw(engine::Renderer& r) {
  draw_named(r, rt(), sprite, static_cast<int>(image_index), x, y);
}

void HudStarCounter::dump_vars(nlohmann::json& vars) const {
  vars["izin"] = attempt_stars;
}

// ---------------------------------------------------------------- coins

void CoinCounter::on_create() {
  ui = true;
  touchable = false;
  depth = kHudDepth;
  sprite = kind::o_hud_yildizlar;
  image_speed = 0;
  value = profile().Get_Coin();
  scale = 0.75;
  alarm[kRefresh] = 5;
  refresh();
}

void CoinCounter::refresh() {
  value = profile().Get_Coin();
  if (state().bonus_level > 0) {
    x = 270;
  } else {
    // Goes back to the creation place first, so repeated refreshes give lock the same starting x.
    x = xstart;
    lock(game(), *this, "right", "");
  }
  scale = coin_text_scale(value);
}

void CoinCounter::on_timer(int index) {
  engine::Random& rng = rt().random();
  switch (index) {
    case kRefresh:
      refresh();
      alarm[kRefresh] = 5;
      break;
    case kSmallShake:
      // Only starts the small shake; on_step moves the counter. The strong shake switches it off,
      // as both use the same offsets and step count.
      small_shaking_ = true;
      shake_steps = 0;
      break;
    case kStrongShake:
      small_shaking_ = false;
      // Fifteen jolts of up to 4 pixels, two steps apart; the next firing recentres the counter
      // and leaves the alarm unset.
      if (++shake_steps <= 15) {
        shake_x = rng.range(-4, 4);
        shake_y = rng.range(-4, 4);
        alarm[kStrongShake] = 2;
      } else {
        shake_x = shake_y = 0;
        shake_steps = 0;
      }
      break;
    default:
      break;
  }
}

void CoinCounter::on_step() {
  if (!small_shaking_) return;
  if (++shake_steps <= 15) {
    shake_x = rt().random().range(-1, 1);
    shake_y = rt().random().range(-1, 1);
  } else {
    shake_x = shake_y = 0;
    shake_steps = 0;
    small_shaking_ = false;
  }
}

void CoinCounter::on_draw(engine::Renderer& r) {
  if (rt().count(kind::o_draw_siyahlik) > 0) return;
  draw_named(r, rt(), sprite, 0, x + shake_x, y + shake_y);
  hud_text(r, rt(), "fnt_def", std::to_string(static_cast<long long>(value)), x + shake_x,
           y + shake_y, engine::HAlign::Center, engine::VAlign::Middle, kPanelInk, scale);
}

void CoinCounter::dump_vars(nlohmann::json& vars) const {
  vars["value"] = value;
  vars["scale"] = scale;
  vars["shake_steps"] = shake_steps;
}

// ---------------------------------------------------------------- band

void HudBackground::on_create() {
  ui = true;
  touchable = false;
  depth = kHudBackDepth;
  sprite = "s_hud_background";
  image_speed = 0;
  // The galaxy map's planets open by this total; the band keeps it fresh.
  state().toplamstar = game().save.star_total();
}

void HudBackground::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  // Fits the picture to the width en: 540 over a 1080 wide picture gives 0.5. Drawing at the
  // scaled origin puts its top left corner at 0, 0.
  double k = state().en / p->w;
  r.draw_picture(*p, 0, p->origin_x * k, p->origin_y * k, k, k, 0, engine::kWhite, 0.5);
}

// ---------------------------------------------------------------- caption

std::string sector_caption(const GameState& st, const TextTable& text, double sector) {
  if (st.bonus_level > 0) return text.get("_BONUS_SECTOR");
  return fill_in(text.get("_SECTOR"), std::to_string(static_cast<long long>(sector)));
}

void SectorCaption::on_create() {
  ui = true;
  touchable = false;
  depth = kCaptionDepth;
  image_speed = 0;
  text = sector_caption(state(), game().text, profile().Get_Hero_Current_Level());
  shown.clear();
  suffix.clear();
  blink = 0;
  opacity = 1;
  alarm[kType] = 20;
  alarm[kCursor] = 30;
  alarm[kFade] = 120;
}

void SectorCaption::on_timer(int index) {
  switch (index) {
    case kType:
      if (shown.size() < text.size()) {
        // Two letters a step, whole UTF-8 letters only ("Сектор", "星区").
        std::size_t end = shown.size();
        // Bytes of the form 10xxxxxx continue a letter and are taken along with it. "Сектор" has
        // two bytes per letter, so the first step ends at byte 4, never inside a letter.
        for (int letters = 0; letters < 2 && end < text.size(); ++letters) {
          ++end;
          while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        }
        shown = text.substr(0, end);
        if (state().sindi_retry == 0) game().sound.play_sound(15);
        alarm[kType] = 3;
      }
      break;
    case kCursor:
      suffix = "_";
      // Two firings show the underscore and the third a space, so the cursor is on for 24 steps
      // and off for 12.
      if (++blink > 2) {
        blink = 0;
        suffix = " ";
      }
      alarm[kCursor] = 12;
      break;
    case kFade:
      // From full opacity the caption fades over about twenty firings, two steps apart, then
      // destroys itself.
      opacity -= 0.05;
      if (opacity < 0.05)
        destroy();
      else
        alarm[kFade] = 2;
      break;
    default:
      break;
  }
}

void SectorCaption::on_draw(engine::Renderer& r) {
  std::string line = shown + suffix;
  const std::string font = language_font(game());
  // The black copy one pixel down and right is drawn first, as a shadow under the white text.
  hud_text(r, rt(), font, line, x + 1, y + 1, engine::HAlign::Left, engine::VAlign::Top,
           engine::kBlack, 1, opacity);
  hud_text(r, rt(), font, line, x, y, engine::HAlign::Left, engine::VAlign::Top, engine::kWhite, 1,
           opacity);
}

void SectorCaption::dump_vars(nlohmann::json& vars) const {
  vars["text"] = text;
  vars["shown"] = shown;
  vars["opacity"] = opacity;
}

}  // namespace game
