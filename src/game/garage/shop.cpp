#include "game/garage/shop.h"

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

namespace {

// How wide a boost's description may run across the screen.
constexpr double kBoostDescriptionWidth = 500;

// Kinds of other screens the shop carries.
constexpr const auto& kCoinCounter = kind::o_hud_yildizlar;
constexpr const auto& kBackControl = kind::o_geri;
constexpr const auto& kMapGarageButton = kind::o_map_hud_garage;  // its picture
constexpr double kHeaderButtonScale = 0.8;

constexpr engine::Colour kInk{89, 48, 65};

// Sounds.
constexpr int kSoundTab = 21;
constexpr int kSoundConfirm = 52;
constexpr int kSoundTapBase = 61;  // 63, 64, 65 for the pack's frames 2, 3, 4

// Depths: the burst dims everything behind the ship display and the pack.
constexpr double kPackDepth = -60;
constexpr double kDisplayDepth = -50;
constexpr double kBurstDepth = -40;

// Where things sit in the ships tab (x from the tab's left edge) and the other tabs.
constexpr double kShipArrowY = 520;
constexpr double kBoostArrowY = 520;
constexpr double kFuelPageX = 1143, kFuelPageY = 331;
constexpr double kFuelColumn = 250, kFuelRow = 117;
constexpr double kShopPreviewScale = 1.6;

int tab_of(double x) {
  return static_cast<int>(std::floor(x / kShopTabWidth)) + 1;
}

double tab_middle(double x) {
  return (tab_of(x) - 1) * kShopTabWidth + 270;
}

std::string decimal(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}

PreviewShip* shop_preview(engine::Runtime& rt) {
  return dynamic_cast<PreviewShip*>(rt.first(kind::o_hero_ornek));
}

void make_preview(engine::Runtime& rt, bool entry, int fuel) {
  rt.destroy_all(kind::o_hero_ornek);
  auto* p = dynamic_cast<PreviewShip*>(rt.create(kind::o_hero_ornek, kShopPreviewX, kShopPreviewY));
  if (!p) return;
  p->roomayenigirdi = entry;
  p->tip = decimal(fuel);
  p->image_xscale = p->image_yscale = kShopPreviewScale;
}

void shake_coins(engine::Runtime& rt) {
  if (auto* c = dynamic_cast<CoinCounter*>(rt.first(kCoinCounter))) c->shake_strong();
}

// Draws one line of text turned by `angle` degrees (counter-clockwise), centred on (x, y).
void turned_text(engine::Renderer& r, engine::Runtime& rt, const std::string& font,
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
void swinging_arrows(engine::Renderer& r, engine::Runtime& rt, double x, double y) {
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
void fit_to_screen(engine::Runtime& rt, double boy) {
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

}  // namespace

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
  vars["tiklanan_roket"] = chosen_fuel;
  vars["shown_boost"] = shown_boost;
}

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
  sky.x = rt().view.x + (state().en - 540 * sky.xscale) / 2;
  sky.y = rt().view.y;
  b.layer(1).hspeed = -0.7;
  b.layer(2).hspeed = -0.5;
}

void ShopHeader::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  double k = state().en / p->w;
  r.draw_picture(*p, 0, p->origin_x * k, p->origin_y * k, k, k);
}

void ShopTab::on_create() {
  ui = true;
  depth = -1010;
  sprite = kind::o_shop_tab;
  image_speed = 0;
  number = x < 190 ? 1 : x < 350 ? 2 : 3;
  button.press_dy = 2;
}

void ShopTab::act() {
  GameState& st = state();
  if (st.tab != number) game().sound.play_sound(kSoundTab);
  st.tab = number;
  st.tabyeri = kShopTabWidth * (number - 1);
  if (auto* cam = dynamic_cast<ShopCamera*>(rt().first(kind::o_shop_kamera)))
    cam->slide_to(st.tabyeri);
}

void ShopTab::on_draw(engine::Renderer& r) {
  bool current = state().tab == number;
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

void ShopGarageButton::start_shake() {
  shake_steps = 0;
  alarm[kShake] = 1;
}

void ShopGarageButton::on_timer(int index) {
  if (index != kShake) return;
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
  if (n > 0)
    hud_text(r, rt(), "fnt_console", decimal(n), x + shake_x + 19 * k, y + shake_y - 17 * k,
             engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite, k);
}

void ShopGarageButton::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["shake_steps"] = shake_steps;
}

// ---------------------------------------------------------------- ships tab

void ShipDisplay::on_create() {
  touchable = false;
  depth = kDisplayDepth;
  sprite = "s_shop_gemi";
  image_speed = 0;
  ystart = y;
}

void ShipDisplay::on_step() {
  ShopCatalogue* c = shop_catalogue(rt());
  int ship = c ? std::clamp(c->shown_ship, kShopFirstShip, kShopLastShip) : kShopFirstShip;
  image_index = ship;
  ++age_;
  y = ystart + 2 * std::sin(age_ * 2 * M_PI / 60);
}

void ShopArrow::on_create() {
  sprite = "s_shop_ok";
  image_speed = 0;
  depth = -20;
  right = x > tab_middle(x);
  if (kind_name() == kind::o_shop_2_solsag) sprite = "s_shop_ok";
}

bool ShopArrow::dimmed() const {
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return true;
  const std::string& k = kind_name();
  if (k == kind::o_shop_1_solsag)
    return right ? c->shown_ship >= kShopLastShip : c->shown_ship <= kShopFirstShip;
  if (k == kind::o_shop_2_solsag)
    return right ? c->fuel_page + kFuelPageSize >= kExhaustStyleLimit : c->fuel_page <= 0;
  return right ? c->shown_boost >= kBoostItems - 1 : c->shown_boost <= 0;
}

double ShopArrow::dim_alpha() const {
  return kind_name() == kind::o_shop_2_solsag ? 0.5 : 0.2;
}

void ShopArrow::on_step() {
  image_alpha = dimmed() ? dim_alpha() : 1;
}

void ShopArrow::act() {
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return;
  game().sound.play_sound(kSoundClick);
  int step = right ? 1 : -1;
  const std::string& k = kind_name();
  if (k == kind::o_shop_1_solsag) {
    c->shown_ship = std::clamp(c->shown_ship + step, kShopFirstShip, kShopLastShip);
  } else if (k == kind::o_shop_2_solsag) {
    c->fuel_page = std::max(0, c->fuel_page + step * kFuelPageSize);
    if (auto* page = dynamic_cast<FuelPage*>(rt().first(kind::o_20lik))) page->rebuild();
  } else {
    c->shown_boost = std::clamp(c->shown_boost + step, 0, kBoostItems - 1);
  }
}

void ShopArrow::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  r.draw_picture(*p, armed() ? 1 : 0, x, y, right ? -1 : 1, 1, 0, engine::kWhite, image_alpha);
}

// ---------------------------------------------------------------- buy buttons

void ShopBuyButton::on_create() {
  sprite = "s_shop_harca";
  image_speed = 0;
  depth = -20;
}

int ShopBuyButton::look() const {
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return 2;
  const Profile& p = profile();
  const std::string& k = kind_name();
  if (k == kind::o_shop_1_harca) return bag_owns(p.Get_Ship_Bag(), c->shown_ship) ? 2 : 0;
  if (k == kind::o_shop_2_harca)
    return !fuel_on_sale(c->chosen_fuel) || bag_owns(p.Get_Fuel_Bag(), c->chosen_fuel) ? 2 : 0;
  return boost_available(p, c->shown_boost) ? 0 : 2;
}

void ShopBuyButton::on_step() {
  if (!armed()) image_index = look();
  image_alpha = kind_name() == kind::o_shop_1_harca && image_index == 2 ? 0.75 : 1;
}

void ShopBuyButton::on_armed_changed() {
  if (armed())
    image_index = 1;
  else
    image_index = look();
}

void ShopBuyButton::act() {
  const std::string& k = kind_name();
  game().sound.play_sound(kSoundConfirm);
  if (k == kind::o_shop_1_harca)
    buy_ship();
  else if (k == kind::o_shop_2_harca)
    buy_fuel();
  else
    buy_boost();
  image_index = look();
}

void ShopBuyButton::refuse() {
  shake_coins(rt());
}

void ShopBuyButton::buy_ship() {
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return;
  Game& g = game();
  if (bag_owns(g.profile.Get_Ship_Bag(), c->shown_ship)) return;
  if (!pay(g.profile, ship_offer(c->shown_ship).price)) return refuse();
  if (engine::Entity* pack = rt().first(kind::o_shop_paket)) pack->image_index = 1;
  add_bought_ship(g.profile, c->shown_ship);
  g.write_profile();
}

void ShopBuyButton::buy_fuel() {
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return;
  Game& g = game();
  int fuel = c->chosen_fuel;
  if (!fuel_on_sale(fuel) || bag_owns(g.profile.Get_Fuel_Bag(), fuel)) return;
  if (!pay(g.profile, kFuelPrice)) return refuse();
  add_bought_fuel(g.profile, g.state, fuel);
  if (auto* garage = dynamic_cast<ShopGarageButton*>(rt().first(kind::o_shop_garage)))
    garage->start_shake();
  g.write_profile();
}

void ShopBuyButton::buy_boost() {
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return;
  Game& g = game();
  Profile& p = g.profile;
  int item = c->shown_boost;
  if (!boost_available(p, item)) return;
  if (!pay(p, boost_offer(item).price)) return refuse();
  double& stock = item == kBoostSpeed ? p.parameter_boost_speed : p.parameter_boost_magnet;
  stock = std::min(kBoostStockLimit, stock + boost_offer(item).adds);
  g.write_profile();
}

void ShopBuyButton::on_draw(engine::Renderer& r) {
  const engine::Picture* pic = rt().sprites().find(sprite);
  if (!pic) return;
  int f = static_cast<int>(image_index);
  r.draw_picture(*pic, f, x, y, 1, 1, 0, engine::kWhite, image_alpha);
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return;
  const std::string& k = kind_name();
  double ty = y + (f == 1 ? 3 : 0) - 3;
  bool owned_text = f == 2 && k != kind::o_shop_3_harca;
  std::string font = owned_text ? language_font(game()) : "fnt_def";
  std::string text;
  if (owned_text) {
    text = game().text.get("_OWNED");
  } else if (k == kind::o_shop_1_harca) {
    text = decimal(ship_offer(c->shown_ship).price);
  } else if (k == kind::o_shop_2_harca) {
    text = decimal(kFuelPrice);
  } else {
    text = decimal(boost_offer(c->shown_boost).price);
  }
  double shift = owned_text ? 0 : 18;  // the price sits beside the coin on the face
  hud_text(r, rt(), font, text, x - 5 + shift, ty, engine::HAlign::Center, engine::VAlign::Middle,
           kInk, 1, image_alpha);
  if (k == kind::o_shop_1_harca && f != 2) {
    // How else the ship is won, in the player's language.
    const ShipOffer& ship = ship_offer(c->shown_ship);
    if (ship.gift_sector > 0)
      hud_text(r, rt(), language_font(game()),
               fill_in(game().text.get("_SHOP_UNLOCK"), decimal(ship.gift_sector)), x - 7, y - 83,
               engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite, 0.8);
  }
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
  bool owned = c && bag_owns(profile().Get_Ship_Bag(), c->shown_ship);
  if (!owned)
    image_index = 0;
  else if (image_index == 0)
    image_index = 8;
}

void GiftPack::on_timer(int index) {
  if (index == kOpen) {
    int f = static_cast<int>(image_index);
    if (f >= 4 && f <= 7) {
      image_index = f + 1;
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
  if (f < 1 || f > 3) return;
  image_index = f + 1;
  game().sound.play_sound(kSoundTapBase + f + 1);
}

void GiftPack::on_draw(engine::Renderer& r) {
  int f = static_cast<int>(image_index);
  draw_named(r, rt(), "s_shop_isim", 0, x, y + 227);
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
  r.fill_rect(v.left, v.top, v.right, v.bottom, engine::kBlack, 0.5);
  const engine::Picture* p = rt().sprites().find(sprite);
  if (p)
    r.draw_picture(*p, 0, x, y, image_xscale, image_yscale, image_angle, engine::kWhite,
                   image_alpha, true);
}

// ---------------------------------------------------------------- fuels tab

void FuelPage::on_create() {
  visible = false;
  touchable = false;
  rebuild();
}

void FuelPage::rebuild() {
  ShopCatalogue* c = shop_catalogue(rt());
  int start = c ? c->fuel_page : 0;
  rt().destroy_all(kind::o_efekt);
  for (int i = 0; i < kFuelPageSize; ++i) {
    auto* tile = dynamic_cast<FuelTile*>(
        rt().create(kind::o_efekt, x + kFuelColumn * (i % 2), y + kFuelRow * (i / 2)));
    if (tile) tile->set_fuel(start + i);
  }
}

void FuelTile::on_create() {
  sprite = kind::o_efekt;
  image_speed = 0;
  depth = -5;
  exhaust_.attach(rt().particles(), depth - 1);
  alarm[kPuff] = 30;
}

void FuelTile::set_fuel(int id) {
  fuel = id;
  image_index = fuel_on_sale(id) ? (bag_owns(profile().Get_Fuel_Bag(), id) ? 1 : 0) : 2;
  if (fuel_on_sale(id)) RocketParticle(game(), exhaust_, static_cast<double>(id), "b");
}

void FuelTile::on_timer(int index) {
  if (index != kPuff) return;
  if (image_index != 2) {
    engine::Random& rng = rt().random();
    exhaust_.emit(x + rng.range(-3, 3), y + rng.range(-3, 3), rng);
  }
  alarm[kPuff] = 8;
}

void FuelTile::on_step() {
  ++age_;
  if (image_index != 2) image_index = bag_owns(profile().Get_Fuel_Bag(), fuel) ? 1 : 0;
}

void FuelTile::act() {
  ShopCatalogue* c = shop_catalogue(rt());
  if (!c) return;
  game().sound.play_sound(kSoundClick);
  c->chosen_fuel = fuel;
  make_preview(rt(), false, fuel);
}

void FuelTile::on_draw(engine::Renderer& r) {
  int f = static_cast<int>(image_index);
  draw_named(r, rt(), sprite, f, x, y + (armed() ? 2 : 0));
  if (f != 2)
    hud_text(r, rt(), "fnt_mini", decimal(fuel), x + 33, y - 30, engine::HAlign::Right,
             engine::VAlign::Middle, engine::kWhite, 1);
  ShopCatalogue* c = shop_catalogue(rt());
  if (c && c->chosen_fuel == fuel) swinging_arrows(r, rt(), x, y);
}

void FuelTile::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["fuel"] = fuel;
}

void FuelLabel::on_create() {
  touchable = false;
  sprite = kind::o_shop_YakitSekli;
  image_speed = 0;
  depth = -5;
}

void FuelLabel::on_draw(engine::Renderer& r) {
  draw_self(r);
  PreviewShip* p = shop_preview(rt());
  std::string fuel = p ? p->fuel() : "0";
  hud_text(r, rt(), language_font(game()), fuel + "-" + "10", x, y - 200, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, 1);
}

// ---------------------------------------------------------------- boosts tab

void BoostDisplay::on_create() {
  touchable = false;
  sprite = kind::o_shop_boosts;
  image_speed = 0;
  depth = -5;
}

void BoostDisplay::on_step() {
  ShopCatalogue* c = shop_catalogue(rt());
  image_index = c ? c->shown_boost : 0;
}

void BoostDisplay::on_draw(engine::Renderer& r) {
  draw_self(r);
  int item = static_cast<int>(image_index);
  const BoostOffer& offer = boost_offer(item);
  std::string top = std::string(offer.name) + "#" + decimal(boost_stock(profile(), item)) + "-9";
  std::string font = language_font(game());
  hud_text(r, rt(), font, top, x, y - 200, engine::HAlign::Center, engine::VAlign::Middle,
           engine::kWhite, 1);
  // The description is broken into lines that fit across the screen.
  engine::FontBank& fonts = rt().fonts();
  const FittedText& description =
      description_.fit(game().text.get(offer.description_key), 0.75, kBoostDescriptionWidth,
                       [&](const std::string& line) { return fonts.text_width(font, line); });
  hud_text(r, rt(), font, description.text, x, y + 160, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, description.scale);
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
  kinds.add<ShopBuyButton>(kind::o_shop_1_harca);
  kinds.add<ShopBuyButton>(kind::o_shop_2_harca);
  kinds.add<ShopBuyButton>(kind::o_shop_3_harca);
  kinds.add<GiftPack>(kind::o_shop_paket);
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
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    GameState& st = g.state;
    fit_to_screen(rt, st.boy);
    make_preview(rt, true, 0);
    if (ShopCatalogue* c = shop_catalogue(rt)) c->chosen_fuel = 0;
    apply_battery_rule(g);
    double at = std::clamp(st.tabyeri, 0.0, 2 * kShopTabWidth);
    st.tab = std::clamp(std::floor(at / kShopTabWidth) + 1, 1.0, 3.0);
    if (auto* cam = dynamic_cast<ShopCamera*>(rt.first(kind::o_shop_kamera))) cam->slide_to(at);
    g.sound.set_menu_music_layer(1);

    engine::Backdrop& b = rt.backdrop();
    b.colour = engine::Colour{8, 10, 30};
    engine::BackdropLayer& sky = b.layer(0);
    sky.picture = "s_backdrop_06";
    sky.visible = true;
    sky.xscale = sky.yscale = std::max(1.0, st.boy / 960.0);
    for (int i : {1, 2}) {
      engine::BackdropLayer& l = b.layer(i);
      l.picture = i == 1 ? "s_backdrop_03" : "s_backdrop_02";
      l.visible = true;
      l.tile_x = l.tile_y = true;
    }
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
