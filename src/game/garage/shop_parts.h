#pragma once

// What the three tabs of the shop share: where things sit, the sounds, the preview ship and
// a few drawing helpers. Only the shop's own files include this.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include "engine/backdrop.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "game/frame/fps_meter.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/garage/garage_kinds.h"
#include "game/garage/preview_ship.h"
#include "game/garage/shop.h"
#include "game/garage/shop_catalogue.h"
#include "game/screens.h"
#include "game/sector/exhaust_styles.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/store/inventory.h"
#include "game/text/text_fit.h"

namespace game::shop_parts {

// How wide a boost's description may run across the screen.
inline constexpr double kBoostDescriptionWidth = 500;

// Kinds of other screens the shop carries.
inline constexpr const auto& kCoinCounter = kind::o_hud_yildizlar;
inline constexpr const auto& kBackControl = kind::o_geri;
inline constexpr const auto& kMapGarageButton = kind::o_map_hud_garage;  // its picture
inline constexpr double kHeaderButtonScale = 0.8;

inline constexpr engine::Colour kInk{89, 48, 65};

// Sounds.
inline constexpr int kSoundTab = 21;
inline constexpr int kSoundConfirm = 52;
inline constexpr int kSoundTapBase = 61;  // 63, 64, 65 for the pack's frames 2, 3, 4

// Depths: the burst dims everything behind the ship display and the pack.
inline constexpr double kPackDepth = -60;
inline constexpr double kDisplayDepth = -50;
inline constexpr double kBurstDepth = -40;

// Where things sit in the ships tab (x from the tab's left edge) and the other tabs.
inline constexpr double kShipArrowY = 520;
inline constexpr double kBoostArrowY = 520;
inline constexpr double kFuelPageX = 1143, kFuelPageY = 331;
inline constexpr double kFuelColumn = 250, kFuelRow = 117;
inline constexpr double kShopPreviewScale = 1.6;

inline int tab_of(double x) {
  return static_cast<int>(std::floor(x / kShopTabWidth)) + 1;
}

inline double tab_middle(double x) {
  return (tab_of(x) - 1) * kShopTabWidth + 270;
}

inline std::string decimal(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}

inline PreviewShip* shop_preview(engine::Runtime& rt) {
  return dynamic_cast<PreviewShip*>(rt.first(kind::o_hero_ornek));
}

inline void make_preview(engine::Runtime& rt, bool entry, int fuel) {
  rt.destroy_all(kind::o_hero_ornek);
  auto* p = dynamic_cast<PreviewShip*>(rt.create(kind::o_hero_ornek, kShopPreviewX, kShopPreviewY));
  if (!p) return;
  p->roomayenigirdi = entry;
  p->tip = decimal(fuel);
  p->image_xscale = p->image_yscale = kShopPreviewScale;
}

inline void shake_coins(engine::Runtime& rt) {
  if (auto* c = dynamic_cast<CoinCounter*>(rt.first(kCoinCounter))) c->shake_strong();
}

// Draws one line of text turned by `angle` degrees (counter-clockwise), centred on (x, y).
inline void turned_text(engine::Renderer& r, engine::Runtime& rt, const std::string& font,
                        const std::string& text, double x, double y, double scale, double angle,
                        engine::Colour c) {
  int w = 0, h = 0;
  SDL_Texture* t = rt.fonts().line(font, text, &w, &h);
  if (!t) return;
  double sw = w * scale, sh = h * scale;
  r.draw_texture(t, nullptr, x - sw / 2, y - sh / 2, sw, sh, angle,
                 SDL_FPoint{static_cast<float>(sw / 2), static_cast<float>(sh / 2)}, c, 1, false);
}

// The mark of the selected fuel: two arrows pointing in from either side, swinging.
inline void swinging_arrows(engine::Renderer& r, engine::Runtime& rt, double x, double y) {
  const engine::Picture* p = rt.sprites().find("s_shop_secili");
  if (!p) return;
  double f = static_cast<double>(rt.frame());
  double left = 4 * std::sin(f * 2 * M_PI / 60);
  double right = 4 * std::sin((f + 32) * 2 * M_PI / 60);
  r.draw_picture(*p, 0, x - 38 + left + 6, y + 6, 1, 1, 0, engine::kBlack, 0.3);
  r.draw_picture(*p, 0, x - 38 + left, y);
  r.draw_picture(*p, 0, x + 38 - right + 6, y + 6, -1, 1, 0, engine::kBlack, 0.3);
  r.draw_picture(*p, 0, x + 38 - right, y, -1, 1);
}

// The tab areas are laid out for 540 × 960. A taller screen centres them; a shorter one
// keeps the top of the areas clear of the header and lifts the buy buttons (and what
// stands over them) onto the screen.
inline void fit_to_screen(engine::Runtime& rt, double boy) {
  double spare = boy - kDesignHeight;
  if (spare >= 0) {
    rt.view.y = -spare / 2;
    return;
  }
  rt.view.y = std::min(95.0, -spare / 2);
  double bottom = rt.view.y + boy - 50;
  double lift = 0;
  for (const char* k : {kind::o_shop_1_harca, kind::o_shop_2_harca, kind::o_shop_3_harca}) {
    for (engine::Entity* e : rt.all(k)) {
      lift = std::max(lift, e->y - bottom);
      e->y = e->ystart = std::min(e->y, bottom);
    }
  }
  double room = std::min(40.0, lift);
  for (const char* k : {kind::o_shop_sergi_gemi, kind::o_shop_paket})
    for (engine::Entity* e : rt.all(k)) e->y = e->ystart = e->y - room;
  // The boost's name stands 200 above it: it comes down a little further.
  for (engine::Entity* e : rt.all(kind::o_shop_boosts))
    e->y = e->ystart = e->y + std::min(60.0, lift + 15);
  for (engine::Entity* e : rt.all(kind::o_shop_YakitSekli))
    e->y = e->ystart = std::min(e->y, bottom - 65);
}

}  // namespace game::shop_parts
