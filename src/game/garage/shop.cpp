/*
 * Runs what the shop's three tabs share: the sliding camera, the header with its tab and garage
 * buttons, the common part of the buy buttons, the gift pack, and the setup of the screen. The
 * entities look up one ShopCatalogue when they need it to learn what the player is looking at, and
 * cope with its absence. A tab button stores its choice in the game state and sends the camera
 * there; setup reads the stored position back, so the shop reopens on the tab last used. Buy
 * buttons leave availability, price and purchase to their subclasses.
 */
#include "game/garage/shop.h"

#include "game/garage/shop_parts.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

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
#include "game/garage/shop_catalogue.h"
#include "game/screens.h"
#include "game/sector/exhaust_styles.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/store/inventory.h"
#include "game/text/text_fit.h"

namespace game {

using namespace shop_parts;

// ---------------------------------------------------------------- catalogue and camera

void ShopCatalogue::on_create() {
  visible = false;
  touchable = false;
  shown_ship = 1;
  fuel_page = 0;
  chosen_fuel = 0;
  shown_boost = 0;
}

void ShopCatalogue::dump_vars(nlohmann::json& vars) const {
  vars["shown_ship"] = shown_ship;
  vars["fuel_page"] = fuel_page;
  // This key differs from the field's name, so a reader of the dump must ask for it as written
  // here.
  vars["tiklanan_roket"] = chosen_fuel;
  vars["shown_boost"] = shown_boost;
}

// Gives null when no catalogue exists, which callers must test for.
ShopCatalogue* shop_catalogue(engine::Runtime& rt) {
  return dynamic_cast<ShopCatalogue*>(rt.first(kind::_o_urunler));
}

void ShopCamera::on_create() {
  visible = false;
  touchable = false;
}

void ShopCamera::slide_to(double to) {
  target = to;
  sliding = true;
}

void ShopCamera::on_step() {
  if (!sliding) return;
  engine::View& v = rt().view;
  // An eighth of the rest each step shrinks but never quite arrives, so the last half unit is
  // jumped. From 0 to 1000 the first step moves 125 and the second 109.375. Without the jump,
  // sliding would stay true long after the motion could be seen.
  double left = target - v.x;
  if (std::fabs(left) < 0.5) {
    v.x = target;
    sliding = false;
  } else {
    v.x += left / 8;
  }
}

void ShopCamera::dump_vars(nlohmann::json& vars) const {
  vars["target"] = target;
  vars["sliding"] = sliding;
}

// ---------------------------------------------------------------- header

void ShopHeader::on_create() {
  ui = true;
  touchable = false;
  depth = 1000;  // behind the header's buttons and the coin counter
  sprite = kind::o_shop_ust;
  image_speed = 0;
}

void ShopHeader::on_step() {
  // The sky stays behind the view; the dust drifts.
  engine::Backdrop& b = rt().backdrop();
  engine::BackdropLayer& sky = b.layer(0);
  // Centres a sky 540 units wide before scaling: with a view 540 wide and a scale of 1.2 it starts
  // (540 - 648) / 2 = 54 units left of the view. Repeated each step because the camera moves the
  // view.
  sky.x = rt().view.x + (state().en - 540 * sky.xscale) / 2;
  sky.y = rt().view.y;
  b.layer(1).hspeed = -0.7;
  b.layer(2).hspeed = -0.5;
}

void ShopHeader::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  // One factor for both axes makes the bar as wide as the screen and keeps its proportions.
  // Scaling the origin by it too holds the picture's corner at 0, 0.
  double k = state().en / p->w;
  r.draw_picture(*p, 0, p->origin_x * k, p->origin_y * k, k, k);
}

void ShopTab::on_create() {
  ui = true;
  depth = -1010;
  sprite = kind::o_shop_tab;
  image_speed = 0;
  // The tab learns its number from where it was placed: the placements at 100, 270 and 440 give 1,
  // 2 and 3. Moving a placement across 190 or 350 changes which area it opens.
  number = x < 190 ? 1 : x < 350 ? 2 : 3;
  button.press_dy = 2;
}

void ShopTab::act() {
  GameState& st = state();
  // Compared before st.tab is overwritten, so tapping the current tab is silent. The slide below
  // is still asked for in that case.
  if (st.tab != number) game().sound.play_sound(kSoundTab);
  st.tab = number;
  st.tabyeri = kShopTabWidth * (number - 1);
  if (auto* cam = dynamic_cast<ShopCamera*>(rt().first(kind::o_shop_kamera)))
    cam->slide_to(st.tabyeri);
}

void ShopTab::on_draw(engine::Renderer& r) {
  bool current = state().tab == number;
  // Each tab has two neighbouring frames, plain then current: tab 2 uses frame 2, or 3 while it is
  // current.
  draw_named(r, rt(), sprite, (number - 1) * 2 + (current ? 1 : 0), x, y);
}

// ---------------------------------------------------------------- garage button

void ShopGarageButton::on_create() {
  ui = true;
  depth = -1010;
  // The map's garage button, a size smaller to sit in the header's button row.
  sprite = kMapGarageButton;
  image_speed = 0;
  image_xscale = image_yscale = kHeaderButtonScale;
  button.press_dx = -1;
  button.press_dy = 1;
  if (state().garaj_yeni_oge > 0) alarm[kShake] = 5;
}

// Starts a fresh run of jolts on the next timer tick. The timer checks garaj_yeni_oge first, so
// the count must already be above zero by then or nothing shakes.
void ShopGarageButton::start_shake() {
  shake_steps = 0;
  alarm[kShake] = 1;
}

void ShopGarageButton::on_timer(int index) {
  if (index != kShake) return;
  // With nothing waiting the alarm is not set again, so shaking ends here until start_shake(). The
  // offsets are cleared so that the button does not stay displaced.
  if (state().garaj_yeni_oge <= 0) {
    shake_x = shake_y = 0;
    shake_steps = 0;
    return;
  }
  // Fifteen jolts two frames apart, a second of rest, and again while items wait.
  if (++shake_steps <= 15) {
    shake_x = rt().random().range(-4, 4);
    shake_y = rt().random().range(-4, 4);
    alarm[kShake] = 2;
  } else {
    // The sixteenth call lands here and puts the button back in its place for the rest.
    shake_x = shake_y = 0;
    shake_steps = 0;
    alarm[kShake] = 60;
  }
}

void ShopGarageButton::act() {
  Game& g = game();
  g.sound.play_sound(kSoundClick);
  g.write_profile();
  rt().particles().clear();
  Goto(g, kGarage);
}

void ShopGarageButton::on_draw(engine::Renderer& r) {
  double n = state().garaj_yeni_oge;
  double k = kHeaderButtonScale;
  draw_named(r, rt(), sprite, n > 0 ? 1 : 0, x + shake_x, y + shake_y, k);
  // The badge offsets are scaled with the button and follow its shake, so the number stays on the
  // same spot of the picture.
  if (n > 0)
    hud_text(r, rt(), "fnt_console", decimal(n), x + shake_x + 19 * k, y + shake_y - 17 * k,
             engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite, k);
}

void ShopGarageButton::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["shake_steps"] = shake_steps;
}

// ---------------------------------------------------------------- buy buttons

void ShopBuyButton::on_create() {
  sprite = "s_shop_harca";
  image_speed = 0;
  depth = -20;
}

// The frame is worked out anew each step, so paging to another item or buying one shows at once.
// It also decides whether a press is taken, since may_arm() accepts frame 0 alone. While armed,
// the pressed frame 1 is left as it is.
void ShopBuyButton::on_step() {
  if (!armed()) image_index = look();
  image_alpha = image_index == 2 ? unavailable_alpha() : 1;
}

void ShopBuyButton::on_armed_changed() {
  if (armed())
    image_index = 1;
  else
    image_index = look();
}

void ShopBuyButton::act() {
  game().sound.play_sound(kSoundConfirm);
  // buy() may still refuse, for example for lack of coins. The frame is read again afterwards so
  // that a finished purchase shows without waiting for the next step.
  if (shop_catalogue(rt())) buy(*shop_catalogue(rt()));
  image_index = look();
}

void ShopBuyButton::refuse() {
  shake_coins(rt());
}

int ShopBuyButton::look() const {
  ShopCatalogue* c = shop_catalogue(rt());
  // Without a catalogue the button reads as unavailable and cannot be armed.
  return c ? look_for(*c) : 2;
}

void ShopBuyButton::on_draw(engine::Renderer& r) {
  const engine::Picture* pic = rt().sprites().find(sprite);
  if (!pic) return;
  int f = static_cast<int>(image_index);
  r.draw_picture(*pic, f, x, y, 1, 1, 0, engine::kWhite, image_alpha);
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return;
  // The text sinks 3 units with the pressed face: it is drawn at y - 3 normally and at y in frame
  // 1.
  double ty = y + (f == 1 ? 3 : 0) - 3;
  // The word replaces the price in frame 2 alone, and not for a button whose says_owned() is
  // false. It is translated and so needs the language's font; prices use the fixed one.
  bool owned_text = f == 2 && says_owned();
  std::string font = owned_text ? language_font(game()) : "fnt_def";
  std::string text = owned_text ? game().text.get("_OWNED") : decimal(price(*c));
  double shift = owned_text ? 0 : 18;  // the price sits beside the coin on the face
  hud_text(r, rt(), font, text, x - 5 + shift, ty, engine::HAlign::Center, engine::VAlign::Middle,
           kInk, 1, image_alpha);
  if (f != 2) draw_hint(r, *c);
}

// ---------------------------------------------------------------- gift pack and burst

void GiftPack::on_create() {
  sprite = kind::o_shop_paket;
  image_speed = 0;
  image_index = 0;
  depth = kPackDepth;
  alarm[kOpen] = 5;
  alarm[kWords] = 1;
}

void GiftPack::on_step() {
  ShopCatalogue* c = shop_catalogue(rt());
  // An unowned ship forces frame 0. An owned one is lifted from 0 straight to the open frame 8,
  // while frames 1 to 7 are left alone so that a pack being tapped or opening is not cut short.
  bool owned = c && bag_owns(profile().Get_Ship_Bag(), c->shown_ship);
  if (!owned)
    image_index = 0;
  else if (image_index == 0)
    image_index = 8;
}

void GiftPack::on_timer(int index) {
  if (index == kOpen) {
    int f = static_cast<int>(image_index);
    // From frame 4 the opening runs by itself, one frame per alarm, until 8. The alarm is set
    // again in every frame, so the handler keeps watching for the tap that reaches 4.
    if (f >= 4 && f <= 7) {
      image_index = f + 1;
      // The burst appears midway through the opening. It is centred on the ship display's ystart
      // rather than its current y, or on the pack if there is no display.
      if (f + 1 == 6) {
        engine::Entity* display = rt().first(kind::o_shop_sergi_gemi);
        rt().create(kind::o_isik, display ? display->x : x, display ? display->ystart : y);
      }
    }
    alarm[kOpen] = 5;
  } else if (index == kWords) {
    draw_words();
    alarm[kWords] = 20;
  }
}

// Lays out one or two "tap" words at random offsets, sizes and tilts. It runs every 20 steps
// whatever the frame; on_draw() shows them just while the pack waits for taps.
void GiftPack::draw_words() {
  engine::Random& rng = rt().random();
  words.clear();
  int n = rng.irandom(3) == 0 ? 2 : 1;
  for (int i = 0; i < n; ++i)
    words.push_back({rng.range(-120, 120), rng.range(-120, 120), rng.range(1, 2.5),
                     static_cast<double>(rng.irange(-45, 45))});
}

void GiftPack::on_pressed(const engine::Touch&) {
  int f = static_cast<int>(image_index);
  // Three taps open the pack: 1 to 2, 2 to 3, 3 to 4, after which on_timer() takes over. Taps in
  // other frames are ignored. The sound goes by the frame reached, so the first tap plays
  // kSoundTapBase + 2.
  if (f < 1 || f > 3) return;
  image_index = f + 1;
  game().sound.play_sound(kSoundTapBase + f + 1);
}

void GiftPack::on_draw(engine::Renderer& r) {
  int f = static_cast<int>(image_index);
  draw_named(r, rt(), "s_shop_isim", 0, x, y + 227);
  // Frame 0 means no pack, so the name plate is drawn alone.
  if (f > 0) draw_named(r, rt(), sprite, f, x, y);
  ShopCatalogue* c = shop_catalogue(rt());
  if (c) {
    std::string_view name = ship_offer(c->shown_ship).name;
    hud_text(r, rt(), "fnt_def", std::string(name), x, y + 227, engine::HAlign::Center,
             engine::VAlign::Middle, kInk, name.size() > 6 ? 0.8 : 1);
  }
  if (f >= 1 && f <= 3) {
    std::string font = language_font(game());
    for (const Word& w : words)
      turned_text(r, rt(), font, game().text.get("_SHOP_TAP"), x + w.dx, y + w.dy, w.scale, w.angle,
                  engine::kWhite);
  }
}

void GiftPack::dump_vars(nlohmann::json& vars) const {
  vars["frame"] = static_cast<int>(image_index);
  vars["words"] = words.size();
}

void LightBurst::on_create() {
  touchable = false;
  depth = kBurstDepth;
  sprite = kind::o_isik;
  image_speed = 0;
  alarm[0] = 60;
}

void LightBurst::on_step() {
  turned += 5;
  image_angle = -turned;
  // The fade starts at step 41, when turned reaches 205, and takes a tenth off each step. From a
  // scale and alpha of 1 both are at 0 about step 50, well before the alarm at 60 removes the
  // entity. The clamp keeps them from going negative in between.
  if (turned > 200) {
    image_xscale = image_yscale = std::max(0.0, image_xscale - 0.1);
    image_alpha = std::max(0.0, image_alpha - 0.1);
  }
}

void LightBurst::on_timer(int index) {
  if (index == 0) destroy();
}

void LightBurst::on_draw(engine::Renderer& r) {
  engine::Rect v = rt().view.rect();
  // The dark sheet keeps its strength until the entity is destroyed; only the light itself fades.
  r.fill_rect(v.left, v.top, v.right, v.bottom, engine::kBlack, 0.5);
  const engine::Picture* p = rt().sprites().find(sprite);
  if (p)
    r.draw_picture(*p, 0, x, y, image_xscale, image_yscale, image_angle, engine::kWhite,
                   image_alpha, true);
}

// ---------------------------------------------------------------- registration

void register_shop_kinds(engine::KindRegistry& kinds) {
  kinds.add<ShopCatalogue>(kind::_o_urunler);
  kinds.add<ShopCamera>(kind::o_shop_kamera);
  kinds.add<ShopHeader>(kind::o_shop_ust);
  kinds.add<ShopTab>(kind::o_shop_tab);
  kinds.add<ShopGarageButton>(kind::o_shop_garage);
  kinds.add<ShipDisplay>(kind::o_shop_sergi_gemi);
  kinds.add<ShopArrow>(kind::o_shop_1_solsag);
  kinds.add<ShopArrow>(kind::o_shop_2_solsag);
  kinds.add<ShopArrow>(kind::o_shop_3_sagsol);
  kinds.add<ShipBuyButton>(kind::o_shop_1_harca);
  kinds.add<FuelBuyButton>(kind::o_shop_2_harca);
  kinds.add<BoostBuyButton>(kind::o_shop_3_harca);
  kinds.add<GiftPack>(kind::o_shop_paket);
  // No placement names this kind or o_efekt: GiftPack and FuelPage create them while the shop
  // runs, so they must be registered all the same.
  kinds.add<LightBurst>(kind::o_isik);
  kinds.add<FuelPage>(kind::o_20lik);
  kinds.add<FuelTile>(kind::o_efekt);
  kinds.add<FuelLabel>(kind::o_shop_YakitSekli);
  kinds.add<BoostDisplay>(kind::o_shop_boosts);
}

void register_shop_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kShop;
  def.name = "Shop";
  // Three areas of 1000 side by side, so the camera's stops are 0, 1000 and 2000. A new tab needs
  // changes here, in the clamps of the setup and in ShopTab's numbering.
  def.width = 3 * kShopTabWidth;
  def.height = kDesignHeight;
  // The back control's tap goes to the map; the header comes after it, so the device back
  // key (which both answer) ends on the header's main menu.
  def.placements = {
      {kind::_o_urunler, 0, 0},
      {kind::o_shop_kamera, 0, 0},
      {kind::o_shop_sergi_gemi, 270, 430},
      {kind::o_shop_paket, 270, 440},
      {kind::o_shop_1_solsag, 56, kShipArrowY},
      {kind::o_shop_1_solsag, 484, kShipArrowY},
      {kind::o_shop_1_harca, 270, 810},
      {kind::o_20lik, kFuelPageX, kFuelPageY},
      {kind::o_shop_2_solsag, 1040, 506},
      {kind::o_shop_2_solsag, 1500, 506},
      {kind::o_shop_YakitSekli, 1268, 730},
      {kind::o_shop_2_harca, 1268, 815},
      {kind::o_shop_boosts, 2270, 440},
      {kind::o_shop_3_sagsol, 2056, kBoostArrowY},
      {kind::o_shop_3_sagsol, 2484, kBoostArrowY},
      {kind::o_shop_3_harca, 2270, 810},
      {kBackControl, 44, 52},
      {kind::o_shop_ust, 270, 0},
      {kind::o_shop_tab, 100, 128},
      {kind::o_shop_tab, 270, 128},
      {kind::o_shop_tab, 440, 128},
      {kCoinCounter, 368, 52},
      {kind::o_shop_garage, 486, 52},
  };
  // Runs on entering the screen, long after this function has returned. It holds g by reference,
  // so the game must outlive the registered screen.
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    GameState& st = g.state;
    fit_to_screen(rt, st.boy);
    make_preview(rt, true, 0);
    if (ShopCatalogue* c = shop_catalogue(rt)) c->chosen_fuel = 0;
    apply_battery_rule(g);
    // The stored position is limited to the three areas before the tab is derived from it: 1000
    // gives floor(1) + 1 = 2, and 2000 gives 3. This keeps the lit tab and the camera in
    // agreement.
    double at = std::clamp(st.tabyeri, 0.0, 2 * kShopTabWidth);
    st.tab = std::clamp(std::floor(at / kShopTabWidth) + 1, 1.0, 3.0);
    if (auto* cam = dynamic_cast<ShopCamera*>(rt.first(kind::o_shop_kamera))) cam->slide_to(at);
    g.sound.set_menu_music_layer(1);

    engine::Backdrop& b = rt.backdrop();
    b.colour = engine::Colour{8, 10, 30};
    engine::BackdropLayer& sky = b.layer(0);
    sky.picture = "s_backdrop_06";
    sky.visible = true;
    // Enlarges the sky on screens taller than 960 and never shrinks it: a height of 1200 gives
    // 1.25. ShopHeader::on_step() uses this scale to centre it.
    sky.xscale = sky.yscale = std::max(1.0, st.boy / 960.0);
    for (int i : {1, 2}) {
      engine::BackdropLayer& l = b.layer(i);
      l.picture = i == 1 ? "s_backdrop_03" : "s_backdrop_02";
      l.visible = true;
      // Tiled both ways so that the drift set by ShopHeader::on_step() uncovers no edge.
      l.tile_x = l.tile_y = true;
    }
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
