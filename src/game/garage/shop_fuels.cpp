/*
 * Runs the fuels tab. FuelPage fills a grid with tiles, each puffing its own fuel's exhaust;
 * tapping one records it as the chosen fuel and remakes the preview ship, whose fuel the label
 * reads. The buy button then sells the chosen fuel, and the tiles notice the new ownership by
 * checking the bag each step.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/garage/shop_parts.h"

namespace game {

using namespace shop_parts;

// ---------------------------------------------------------------- fuels tab

void FuelPage::on_create() {
  visible = false;
  touchable = false;
  rebuild();
}

void FuelPage::rebuild() {
  ShopCatalogue* c = shop_catalogue(rt());
  int start = c ? c->fuel_page : 0;
  // The old tiles go first, or each rebuild would stack eight more on the same places.
  rt().destroy_all(kind::o_efekt);
  for (int i = 0; i < kFuelPageSize; ++i) {
    // Two columns filled row by row: i = 5 lands in the right column of the third row. The fuel is
    // set after creation because on_create() runs before the tile knows its id.
    auto* tile = dynamic_cast<FuelTile*>(
        rt().create(kind::o_efekt, x + kFuelColumn * (i % 2), y + kFuelRow * (i / 2)));
    if (tile) tile->set_fuel(start + i);
  }
}

void FuelTile::on_create() {
  sprite = kind::o_efekt;
  image_speed = 0;
  depth = -5;
  // Needs the depth set above, and must come before the first puff, as an emitter without a system
  // emits nothing.
  exhaust_.attach(rt().particles(), depth - 1);
  alarm[kPuff] = 30;
}

void FuelTile::set_fuel(int id) {
  fuel = id;
  // Frame 0 is for sale, 1 owned, 2 not sold. Frame 2 also stops presses, puffs and the number,
  // and applies to ids past the style limit on a last page.
  image_index = fuel_on_sale(id) ? (bag_owns(profile().Get_Fuel_Bag(), id) ? 1 : 0) : 2;
  if (fuel_on_sale(id)) RocketParticle(game(), exhaust_, static_cast<double>(id), "b");
}

void FuelTile::on_timer(int index) {
  if (index != kPuff) return;
  if (image_index != 2) {
    engine::Random& rng = rt().random();
    exhaust_.emit(x + rng.range(-3, 3), y + rng.range(-3, 3), rng);
  }
  // The first puff waits 30 steps, later ones 8.
  alarm[kPuff] = 8;
}

void FuelTile::on_step() {
  ++age_;
  // Frame 2 is left alone, since a fuel that is not sold cannot become owned here.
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
  // Without a preview ship the label falls back to fuel 0.
  std::string fuel = p ? p->fuel() : "0";
  hud_text(r, rt(), language_font(game()), fuel + "-" + "10", x, y - 200, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, 1);
}

// The fuels tab's buy button: the chosen fuel, unless owned or not sold; a bought fuel
// shakes the garage button.
int FuelBuyButton::look_for(const ShopCatalogue& c) const {
  return !fuel_on_sale(c.chosen_fuel) || bag_owns(profile().Get_Fuel_Bag(), c.chosen_fuel) ? 2 : 0;
}

double FuelBuyButton::price(const ShopCatalogue&) const {
  return kFuelPrice;
}

void FuelBuyButton::buy(ShopCatalogue& c) {
  Game& g = game();
  int fuel = c.chosen_fuel;
  // Repeats the test of look_for() so that no coin is taken for a fuel already owned or not sold.
  if (!fuel_on_sale(fuel) || bag_owns(g.profile.Get_Fuel_Bag(), fuel)) return;
  if (!pay(g.profile, kFuelPrice)) return refuse();
  add_bought_fuel(g.profile, g.state, fuel);
  // Comes after the fuel is added, because the shake stops at once if garaj_yeni_oge is zero.
  if (auto* garage = dynamic_cast<ShopGarageButton*>(rt().first(kind::o_shop_garage)))
    garage->start_shake();
  g.write_profile();
}

}  // namespace game
