#pragma once

#include <string>
#include <vector>

#include "game/sector/rocket_particle.h"
#include "game/text/text_fit.h"
#include "game/ui/armed_button.h"

namespace game {

// The shop `Shop`: three tab areas side by side, 1000 units apart (ships from x 0, fuels
// from 1000, boosts from 2000), and the header on the screen overlay.

inline constexpr double kShopTabWidth = 1000;
inline constexpr double kShopPreviewX = 1265, kShopPreviewY = 320;

// The shop's catalogue `_o_urunler` and what the player is looking at: the shown ship, the
// fuel page and its selected fuel, the shown boost. All start again each time the shop is
// entered.
class ShopCatalogue : public GameEntity {
 public:
  int shown_ship = 1;
  int fuel_page = 0;
  int chosen_fuel = 0;  // the fuel tile tapped last (0: none)
  int shown_boost = 0;
  void on_create() override;
  void dump_vars(nlohmann::json& vars) const override;
};
ShopCatalogue* shop_catalogue(engine::Runtime& rt);

// The camera slide `o_shop_kamera`: each frame the view moves an eighth of the way left to
// its target, and stops there.
class ShopCamera : public GameEntity {
 public:
  double target = 0;
  bool sliding = false;
  void on_create() override;
  void on_step() override;
  void slide_to(double to);
  void dump_vars(nlohmann::json& vars) const override;
};

// The header `o_shop_ust`: the top bar over the overlay; keeps the sky behind the view while
// the dust layers drift. The device back key on the shop goes to the main menu.
class ShopHeader : public GameEntity {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
};

// A tab button `o_shop_tab` (1 ships, 2 fuels, 3 boosts).
class ShopTab : public ArmedButton {
 public:
  int number = 1;
  void on_create() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  void act() override;
};

// The header's garage button `o_shop_garage`: shows and shakes for the items not yet looked
// at in the garage, and leads there.
class ShopGarageButton : public ArmedButton {
 public:
  enum Timer { kShake = 0 };
  double shake_x = 0, shake_y = 0;
  int shake_steps = 0;
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  void start_shake();

 protected:
  void act() override;
};

// Ships tab.
class ShipDisplay : public GameEntity {  // o_shop_sergi_gemi
 public:
  void on_create() override;
  void on_step() override;

 private:
  int age_ = 0;
};

// A paging arrow: of the ships (`o_shop_1_solsag`), the fuel pages (`o_shop_2_solsag`) or
// the boosts (`o_shop_3_sagsol`). The one right of its area's middle points right.
class ShopArrow : public ArmedButton {
 public:
  bool right = false;
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  bool may_arm() const override { return !dimmed(); }
  void act() override;

 private:
  bool dimmed() const;
  double dim_alpha() const;
};

// A buy button: ships `o_shop_1_harca`, fuels `o_shop_2_harca`, boosts `o_shop_3_harca`.
// Frame 0 can be bought, frame 2 owned or unavailable. A press confirms with a sound and
// buys what its tab shows; too few coins shake the coin counter. Each tab's button says
// what it sells (shop_ships.cpp, shop_fuels.cpp, shop_boosts.cpp).
class ShopBuyButton : public ArmedButton {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;

 protected:
  bool may_arm() const override { return static_cast<int>(image_index) == 0; }
  void act() override;
  void on_armed_changed() override;
  void refuse();

  // 0 or 2, as the tab's item stands.
  virtual int look_for(const ShopCatalogue& c) const = 0;
  virtual double price(const ShopCatalogue& c) const = 0;
  virtual void buy(ShopCatalogue& c) = 0;
  // Whether frame 2 says "owned" (a boost at its limit shows its price).
  virtual bool says_owned() const { return true; }
  virtual double unavailable_alpha() const { return 1; }
  virtual void draw_hint(engine::Renderer&, const ShopCatalogue&) {}

 private:
  int look() const;
};

class ShipBuyButton final : public ShopBuyButton {
 protected:
  int look_for(const ShopCatalogue& c) const override;
  double price(const ShopCatalogue& c) const override;
  void buy(ShopCatalogue& c) override;
  double unavailable_alpha() const override { return 0.75; }
  void draw_hint(engine::Renderer& r, const ShopCatalogue& c) override;
};

class FuelBuyButton final : public ShopBuyButton {
 protected:
  int look_for(const ShopCatalogue& c) const override;
  double price(const ShopCatalogue& c) const override;
  void buy(ShopCatalogue& c) override;
};

class BoostBuyButton final : public ShopBuyButton {
 protected:
  int look_for(const ShopCatalogue& c) const override;
  double price(const ShopCatalogue& c) const override;
  void buy(ShopCatalogue& c) override;
  bool says_owned() const override { return false; }
};

// The gift pack `o_shop_paket`: frame 0 none, 1–3 closed and waiting for taps, 4–7 opening,
// 8 open.
class GiftPack : public GameEntity {
 public:
  enum Timer { kOpen = 0, kWords = 1 };
  struct Word {
    double dx, dy, scale, angle;
  };
  std::vector<Word> words;
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_pressed(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

 private:
  void draw_words();
};

// The light burst `o_isik` over the ship display when a pack opens.
class LightBurst : public GameEntity {
 public:
  double turned = 0;
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
};

// Fuels tab: the page `o_20lik` of eight tiles `o_efekt`.
class FuelPage : public GameEntity {
 public:
  void on_create() override;
  void rebuild();
};

class FuelTile : public ArmedButton {
 public:
  enum Timer { kPuff = 0 };
  int fuel = 0;
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  void set_fuel(int id);

 protected:
  bool may_arm() const override { return static_cast<int>(image_index) != 2; }
  void act() override;

 private:
  ExhaustEmitter exhaust_;
  int age_ = 0;
};

class FuelLabel : public GameEntity {  // o_shop_YakitSekli
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;
};

// Boosts tab.
class BoostDisplay : public GameEntity {  // o_shop_boosts
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;

 private:
  FitCache description_;
};

void register_shop_kinds(engine::KindRegistry& kinds);
void register_shop_screen(Game& g);

}  // namespace game
