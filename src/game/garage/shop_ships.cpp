/*
 * Runs the ships tab: the bobbing ship on show, the arrows that leaf through the ships and the
 * button that sells the shown one. They share the shop catalogue: an arrow changes an index there,
 * and the display and the button read that index afresh, so neither has to be told of a change.
 * The arrows also serve the fuel and boost tabs, choosing by their kind which index to move.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/garage/shop_parts.h"

namespace game {

using namespace shop_parts;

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
  // Measured from ystart, so the sway never adds up: 15 steps in, the ship is 2 units below its
  // rest place, and after 60 it is back. Whatever moves the display must move ystart too, as
  // fit_to_screen does.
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
  // fuel_page counts items, not pages, and moves by kFuelPageSize; the last page is the one whose
  // end reaches the limit.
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

// The ships tab's buy button: the shown ship, unless owned; the sectors whose first clear
// gives it are named above it.
int ShipBuyButton::look_for(const ShopCatalogue& c) const {
  return bag_owns(profile().Get_Ship_Bag(), c.shown_ship) ? 2 : 0;
}

double ShipBuyButton::price(const ShopCatalogue& c) const {
  return ship_offer(c.shown_ship).price;
}

void ShipBuyButton::buy(ShopCatalogue& c) {
  Game& g = game();
  if (bag_owns(g.profile.Get_Ship_Bag(), c.shown_ship)) return;
  // Payment comes before the ship is added, so a refused one leaves the bag as it was. The profile
  // is written last, to take in the new ship.
  if (!pay(g.profile, ship_offer(c.shown_ship).price)) return refuse();
  if (engine::Entity* pack = rt().first(kind::o_shop_paket)) pack->image_index = 1;
  add_bought_ship(g.profile, c.shown_ship);
  g.write_profile();
}

void ShipBuyButton::draw_hint(engine::Renderer& r, const ShopCatalogue& c) {
  // How else the ship is won, in the player's language.
  const ShipOffer& ship = ship_offer(c.shown_ship);
  if (ship.gift_sector > 0)
    hud_text(r, rt(), language_font(game()),
             fill_in(game().text.get("_SHOP_UNLOCK"), decimal(ship.gift_sector)), x - 7, y - 83,
             engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite, 0.8);
}

}  // namespace game
