#pragma once

#include "game/sector/rocket_particle.h"
#include "game/ui/armed_button.h"

namespace game {

// The garage `Garage`: every owned ship as a tile, the owned fuels in pages of twelve, and
// the preview ship in its beam showing the current choice.

inline constexpr int kGarageFuelPage = 12;
inline constexpr int kGarageShipRow = 8;

// Where the tiles of a list sit: ship t at row t div 8; fuel p of a page in four columns
// with the preview's aisle between the second and the third.
double garage_ship_x(int t);
double garage_ship_y(int t);
double garage_fuel_x(int p);
double garage_fuel_y(int p);

// The list builder `o_hgs`: two frames after it is made it lays out the ship tiles and the
// fuel tiles of the page from `garage_ef_baslangic`.
class GarageLister : public GameEntity {
 public:
  enum Timer { kBuild = 0 };
  int fuel_limit = 0;  // the number of fuel entries − 1
  bool built = false;
  void on_create() override;
  void on_timer(int index) override;
  void dump_vars(nlohmann::json& vars) const override;
};

// The mark over the current ship's and fuel's tile: a cyan arrow pointing down, bobbing.
void draw_current_mark(engine::Renderer& r, engine::Runtime& rt, double x, double y);

// A ship tile `o_efekt_hero`.
class GarageShipTile : public ArmedButton {
 public:
  int ship = 0;
  void on_create() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  void set_ship(int id);

 protected:
  void act() override;
};

// A fuel tile `o_efekt_garage`, burning its own exhaust.
class GarageFuelTile : public ArmedButton {
 public:
  enum Timer { kPuff = 0 };
  int fuel = 0;
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;
  void set_fuel(int id);

 protected:
  void act() override;

 private:
  ExhaustEmitter exhaust_;
};

// The arrows `o_garage_sagsol`: "HSOL", "HSAG" (ships; always dimmed, every ship fits) and
// "FSOL", "FSAG" (fuel pages).
class GarageArrow : public ArmedButton {
 public:
  std::string role;
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

 protected:
  bool may_arm() const override { return !dimmed(); }
  void act() override;

 private:
  bool dimmed() const;
};

// The beam `o_huzme` under the preview, pulsing twice a second.
class GarageBeam : public GameEntity {
 public:
  void on_create() override;
  void on_step() override;

 private:
  int age_ = 0;
};

// A side light `o_garaj_isiklar_yan`: blinks its own colour at its own pace.
class GarageSideLight : public GameEntity {
 public:
  int colour_frame = 1;
  int period = 60;
  void on_create() override;
  void on_timer(int index) override;
};

// The backdrop `object241`: the hangar wall, tinted, at the top centre of the layout.
class GarageBackdrop : public GameEntity {
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;
};

void register_garage_kinds(engine::KindRegistry& kinds);
void register_garage_screen(Game& g);

}  // namespace game
