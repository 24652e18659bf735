/*
 * Shows the boost chosen in the catalogue and sells it. The display copies the shown boost into
 * its frame number each step and draws the name, stock and description from that; the buy button
 * reads the catalogue directly, and both take stock and price from the same offer table.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/garage/shop_parts.h"

namespace game {

using namespace shop_parts;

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
  // A magnet stock of 4 gives "Magnet#4-9", the 9 written out here apart from kBoostStockLimit;
  // change both together.
  std::string top = std::string(offer.name) + "#" + decimal(boost_stock(profile(), item)) + "-9";
  std::string font = language_font(game());
  hud_text(r, rt(), font, top, x, y - 200, engine::HAlign::Center, engine::VAlign::Middle,
           engine::kWhite, 1);
  // The description is broken into lines that fit across the screen.
  engine::FontBank& fonts = rt().fonts();
  // Widths are measured in the font used for drawing below; another font would break the lines in
  // the wrong places.
  const FittedText& description =
      description_.fit(game().text.get(offer.description_key), 0.75, kBoostDescriptionWidth,
                       [&](const std::string& line) { return fonts.text_width(font, line); });
  hud_text(r, rt(), font, description.text, x, y + 160, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, description.scale);
}

// The boosts tab's buy button: the shown boost while its stock may still grow.
int BoostBuyButton::look_for(const ShopCatalogue& c) const {
  return boost_available(profile(), c.shown_boost) ? 0 : 2;
}

double BoostBuyButton::price(const ShopCatalogue& c) const {
  return boost_offer(c.shown_boost).price;
}

void BoostBuyButton::buy(ShopCatalogue& c) {
  Game& g = game();
  Profile& p = g.profile;
  int item = c.shown_boost;
  // Tested again before paying, so no coins go on a boost that would not fit.
  if (!boost_available(p, item)) return;
  if (!pay(p, boost_offer(item).price)) return refuse();
  double& stock = item == kBoostSpeed ? p.parameter_boost_speed : p.parameter_boost_magnet;
  stock = std::min(kBoostStockLimit, stock + boost_offer(item).adds);
  // Saved once coins and stock have both changed, so the two are stored together.
  g.write_profile();
}

}  // namespace game
