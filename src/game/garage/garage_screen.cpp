/*
 * Builds the garage screen and runs its choices. The screen's setup resets the fuel page and
 * creates a lister, whose timer reads the profile's bags and creates the ship and fuel tiles. A
 * tapped tile writes its id to the profile and tells the preview ship; the tiles compare
 * themselves with the profile while drawing, so the current mark moves without any message between
 * them. The page arrows change `garage_ef_baslangic` in the game state, destroy the lister and the
 * tiles, and create a new lister that builds the new page.
 */
#include "game/garage/garage_screen.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/fps_meter.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/garage/garage_kinds.h"
#include "game/garage/preview_ship.h"
#include "game/screens.h"
#include "game/sector/hud/hud_common.h"
#include "game/store/inventory.h"

namespace game {

namespace {

constexpr const auto& kBackControl = kind::o_geri;
constexpr int kSoundSelect = 15;
constexpr double kPreviewX = 270, kPreviewY = 600;
constexpr double kPreviewScale = 2;
constexpr double kFuelTileScale = 0.85;
constexpr int kMaxShips = 15;
constexpr int kMaxPageStart = 500;

// Null when the preview does not exist, so callers test the result.
PreviewShip* garage_preview(engine::Runtime& rt) {
  return dynamic_cast<PreviewShip*>(rt.first(kind::o_hero_ornek));
}

void draw_named_tinted(engine::Renderer& r, engine::Runtime& rt, const std::string& name, double x,
                       double y, engine::Colour tint) {
  if (const engine::Picture* p = rt.sprites().find(name))
    r.draw_picture(*p, 0, x, y, 1, 1, 0, tint);
}

std::string decimal(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}

// An entry that does not start with a number becomes id 0; a fraction is cut off, so "7.9" gives
// 7.
int as_id(const std::string& entry) {
  return static_cast<int>(std::atof(entry.c_str()));
}

}  // namespace

// Ship 9 is the second of the second row: x = 55 + 60 · 1 = 115, y = 150 + 105 · 1 = 255.
double garage_ship_x(int t) {
  return 55 + 60 * (t % kGarageShipRow);
}
double garage_ship_y(int t) {
  return 150 + 105 * (t / kGarageShipRow);
}
// The columns stand at 55, 155, 385 and 485; the extra 130 leaves an aisle centred on x 270, where
// the preview is. Position 6 is column 2 of row 1: (385, 615).
double garage_fuel_x(int p) {
  int c = p % 4;
  return 55 + 100 * c + (c >= 2 ? 130 : 0);
}
double garage_fuel_y(int p) {
  return 515 + 100 * (p / 4);
}

void draw_current_mark(engine::Renderer& r, engine::Runtime& rt, double x, double y) {
  const engine::Picture* p = rt.sprites().find("s_garage_isaret");
  if (!p) return;
  // One full swing of 4 units up and down takes 60 frames.
  double bob = 4 * std::sin(static_cast<double>(rt.frame()) * 2 * M_PI / 60);
  // The half-transparent shadow goes first so that the cyan arrow covers it.
  r.draw_picture(*p, 0, x + 4, y + bob + 4, 1, 1, 0, engine::kBlack, 0.5);
  r.draw_picture(*p, 0, x, y + bob, 1, 1, 0, engine::Colour{0, 255, 255});
}

// ---------------------------------------------------------------- list builder

void GarageLister::on_create() {
  visible = false;
  touchable = false;
  // Until this fires, `fuel_limit` is still 0, which keeps the right fuel arrow dimmed.
  alarm[kBuild] = 2;
}

void GarageLister::on_timer(int index) {
  if (index != kBuild) return;
  const Profile& p = profile();
  std::vector<std::string> ships = bag_entries(p.Get_Ship_Bag());
  std::vector<std::string> fuels = bag_entries(p.Get_Fuel_Bag());
  // The index of the last fuel, not a count; an empty bag gives -1.
  fuel_limit = static_cast<int>(fuels.size()) - 1;
  engine::Runtime& r = rt();
  // Ships past the fifteenth get no tile.
  int n = std::min(kMaxShips, static_cast<int>(ships.size()));
  for (int t = 0; t < n; ++t) {
    auto* tile = dynamic_cast<GarageShipTile*>(
        r.create(kind::o_efekt_hero, garage_ship_x(t), garage_ship_y(t)));
    if (tile) tile->set_ship(as_id(ships[static_cast<std::size_t>(t)]));
  }
  int start = static_cast<int>(state().garage_ef_baslangic);
  // With 20 fuels and a start of 12 this makes tiles for entries 12 to 19, at positions 0 to 7 of
  // the page.
  for (int j = start; j < start + kGarageFuelPage && j < static_cast<int>(fuels.size()); ++j) {
    if (j < 0) continue;
    int pos = j - start;
    auto* tile = dynamic_cast<GarageFuelTile*>(
        r.create(kind::o_efekt_garage, garage_fuel_x(pos), garage_fuel_y(pos)));
    if (tile) {
      // Must come before set_fuel(), which hangs the exhaust half a step in front of this depth.
      // Position 3 gets -23 and its exhaust -23.5, still behind the next tile at -24.
      tile->depth = -20 - pos;  // later tiles in front
      tile->set_fuel(as_id(fuels[static_cast<std::size_t>(j)]));
    }
  }
  built = true;
}

void GarageLister::dump_vars(nlohmann::json& vars) const {
  vars["fuel_limit"] = fuel_limit;
  vars["built"] = built;
}

// ---------------------------------------------------------------- ship tiles

void GarageShipTile::on_create() {
  sprite = "s_garage_gemi";
  image_speed = 0;
  depth = -10;
  button.press_dy = 2;
}

void GarageShipTile::set_ship(int id) {
  ship = id;
  // Only the picture is clamped; `ship` keeps the id as given, and that is what act() stores in
  // the profile.
  image_index = std::clamp(id, 0, kMaxShips - 1);
}

void GarageShipTile::act() {
  Game& g = game();
  g.profile.Set_Hero_Skin_ID(ship);
  g.sound.play_sound(kSoundSelect);
  if (PreviewShip* p = garage_preview(rt())) p->show_ship(ship);
}

void GarageShipTile::on_draw(engine::Renderer& r) {
  draw_self(r);
  // The profile holds the id as a number that may be fractional, so it is rounded before the
  // comparison.
  if (static_cast<int>(std::llround(profile().Get_Hero_Skin_ID())) == ship)
    draw_current_mark(r, rt(), xstart, ystart - 47);
}

void GarageShipTile::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["ship"] = ship;
}

// ---------------------------------------------------------------- fuel tiles

void GarageFuelTile::on_create() {
  sprite = kind::o_efekt;
  image_speed = 0;
  image_index = 1;
  image_xscale = image_yscale = kFuelTileScale;
  button.press_dy = 2;
  // The first puff waits 5 frames, by which time the lister has called set_fuel() and the exhaust
  // is attached; later ones follow every 8 frames.
  alarm[kPuff] = 5;
}

void GarageFuelTile::set_fuel(int id) {
  fuel = id;
  exhaust_.attach(rt().particles(), depth - 0.5);
  RocketParticle(game(), exhaust_, static_cast<double>(id), "b");
}

void GarageFuelTile::on_timer(int index) {
  if (index != kPuff) return;
  engine::Random& rng = rt().random();
  exhaust_.emit(x + rng.range(-3, 3), y + rng.range(-3, 3), rng);
  alarm[kPuff] = 8;
}

void GarageFuelTile::act() {
  Game& g = game();
  g.sound.play_sound(kSoundSelect);
  g.profile.Set_Hero_Fuel_Type(fuel);
  // The preview shows one puff in the fuel's own style. Its regular refresh then reads the fuel
  // from the profile, so the profile has to hold the new choice as well.
  if (PreviewShip* p = garage_preview(rt())) p->choose_fuel(fuel);
}

void GarageFuelTile::on_draw(engine::Renderer& r) {
  draw_self(r);
  // Centred under the burner, where its own exhaust does not cover it.
  hud_text(r, rt(), "fnt_mini", decimal(fuel), x, y + 22, engine::HAlign::Center,
           engine::VAlign::Middle, engine::kWhite, 1);
  if (static_cast<int>(std::llround(profile().Get_Hero_Fuel_Type())) == fuel)
    draw_current_mark(r, rt(), xstart, ystart - 28);
}

void GarageFuelTile::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["fuel"] = fuel;
}

// ---------------------------------------------------------------- arrows

void GarageArrow::on_create() {
  sprite = "s_shop_ok";
  image_speed = 0;
  depth = -30;
  // The role comes from where the arrow was created: (16, 202) gives "HSOL" and (315, 715 or
  // lower) gives "FSAG". Moving an arrow across y 400 or x 270 in the setup changes what it does.
  bool fuel_row = y > 400;
  bool right = x > 270;
  role = std::string(fuel_row ? "F" : "H") + (right ? "SAG" : "SOL");
}

bool GarageArrow::dimmed() const {
  if (role[0] == 'H') return true;
  auto* lister = dynamic_cast<GarageLister*>(rt().first(kind::o_hgs));
  if (!lister) return true;
  double start = state().garage_ef_baslangic;
  if (role == "FSOL") return start <= 0;
  // Dimmed when the next page would start past the last fuel. With 13 fuels the limit is 12, so
  // from start 0 the test 12 > 12 fails and the arrow works; with 12 fuels, 12 > 11 dims it.
  return start + kGarageFuelPage > lister->fuel_limit;
}

void GarageArrow::on_step() {
  image_alpha = dimmed() ? 0.5 : 1;
}

void GarageArrow::act() {
  engine::Runtime& r = rt();
  game().sound.play_sound(kSoundClick);
  // The lister goes too: one still waiting for its timer would otherwise add a second set of tiles
  // to the new page.
  r.destroy_all(kind::o_hgs);
  r.destroy_all(kind::o_efekt_hero);
  r.destroy_all(kind::o_efekt_garage);
  double& start = state().garage_ef_baslangic;
  // `start` refers to the game state, so the new lister finds the new page there when its timer
  // fires. Ship arrows never arm, which leaves "FSAG" as the only role for the second branch.
  start = role == "FSOL" ? std::max(0.0, start - kGarageFuelPage)
                         : std::min<double>(kMaxPageStart, start + kGarageFuelPage);
  r.create(kind::o_hgs, 0, 0);
}

void GarageArrow::on_draw(engine::Renderer& r) {
  const engine::Picture* p = rt().sprites().find(sprite);
  if (!p) return;
  // Both directions share one picture; the right-hand arrows flip it with a negative x scale.
  bool mirrored = role == "HSAG" || role == "FSAG";
  r.draw_picture(*p, armed() ? 1 : 0, x, y, mirrored ? -1 : 1, 1, 0, engine::kWhite, image_alpha);
}

void GarageArrow::dump_vars(nlohmann::json& vars) const {
  ArmedButton::dump_vars(vars);
  vars["role"] = role;
  vars["dimmed"] = dimmed();
}

// ---------------------------------------------------------------- decorations

void GarageBeam::on_create() {
  touchable = false;
  sprite = kind::o_huzme;
  image_speed = 0;
  depth = 10;
  image_yscale = 0.8;
}

void GarageBeam::on_step() {
  double f = age_++;
  // The absolute sine of 6° a frame peaks every 30 frames and adds at most 2 / 16, so the scale
  // runs from 0.8 to 0.925.
  image_yscale = 0.8 + std::fabs(2 * std::sin(6 * f * M_PI / 180)) / 16;
}

void GarageSideLight::on_create() {
  touchable = false;
  sprite = kind::o_garaj_isiklar_yan;
  image_speed = 0;
  depth = 20;
  engine::Random& rng = rt().random();
  colour_frame = static_cast<int>(rng.irange(0, 5));
  // Between 12 and 90 frames, drawn separately for each light so that they drift out of step.
  period = std::max(1, static_cast<int>(std::lround(rng.range(0.2, 1.5) * 60)));
  image_index = 0;
  alarm[0] = period;
}

void GarageSideLight::on_timer(int index) {
  if (index != 0) return;
  // Switches between frame 0 and the light's colour, so a full blink lasts two periods.
  image_index = image_index == 0 ? colour_frame : 0;
  alarm[0] = period;
}

void GarageBackdrop::on_create() {
  touchable = false;
  sprite = kind::object241;
  image_speed = 0;
  depth = 100;
  image_blend = engine::Colour{80, 150, 150};
}

void GarageBackdrop::on_draw(engine::Renderer& r) {
  // The hangar is drawn to the garage's layout; it reaches far enough above and below it
  // for the tallest screens.
  draw_named_tinted(r, rt(), sprite, x, y, image_blend);
}

// ---------------------------------------------------------------- registration

void register_garage_kinds(engine::KindRegistry& kinds) {
  kinds.add<GarageLister>(kind::o_hgs);
  kinds.add<GarageShipTile>(kind::o_efekt_hero);
  kinds.add<GarageFuelTile>(kind::o_efekt_garage);
  kinds.add<GarageArrow>(kind::o_garage_sagsol);
  kinds.add<GarageBeam>(kind::o_huzme);
  kinds.add<GarageSideLight>(kind::o_garaj_isiklar_yan);
  kinds.add<GarageBackdrop>(kind::object241);
}

void register_garage_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kGarage;
  def.name = "Garage";
  def.placements = {{kind::object241, 270, 0}, {kBackControl, 44, 52}};
  // The closure keeps a reference to the game, which must outlive the screen definition.
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    GameState& st = g.state;
    // Laid out for 540 × 960; a taller screen centres it. A shorter one keeps the ship rows
    // clear of the back control and brings the page arrows up into the aisle beside the
    // last fuel row.
    double spare = st.boy - kDesignHeight;
    // At height 1170 the view starts at -105, half the spare 210. At 940 it starts at 10, and at
    // 900 the limit of 22 replaces 30.
    rt.view.y = spare >= 0 ? -spare / 2 : std::min(22.0, -spare / 2);
    // The arrows sit 44 above the bottom of the view, but never below 850 or above 715, the y of
    // the last fuel row. Height 760 gives 22 + 760 - 44 = 738.
    double arrows_y = std::max(715.0, std::min(850.0, rt.view.y + st.boy - 44));
    st.garaj_yeni_oge = 0;
    g.sound.set_menu_music_layer(1);
    // Each visit opens on the first fuel page.
    st.garage_ef_baslangic = 0;
    rt.create(kind::o_hgs, 0, 0);
    rt.create(kind::o_huzme, kPreviewX, 790);
    // The preview multiplies its flame and exhaust offsets by this scale, so at 2 the smoke leaves
    // 120 units below its centre.
    if (auto* p = dynamic_cast<PreviewShip*>(rt.create(kind::o_hero_ornek, kPreviewX, kPreviewY)))
      p->image_xscale = p->image_yscale = kPreviewScale;
    rt.create(kind::o_garage_sagsol, 16, 202);
    rt.create(kind::o_garage_sagsol, 524, 202);
    rt.create(kind::o_garage_sagsol, 225, arrows_y);
    rt.create(kind::o_garage_sagsol, 315, arrows_y);
    for (int i = 0; i < 4; ++i) {
      rt.create(kind::o_garaj_isiklar_yan, 12, 470 + 90 * i);
      rt.create(kind::o_garaj_isiklar_yan, 528, 470 + 90 * i);
    }
    rt.backdrop().colour = engine::Colour{8, 10, 30};
    apply_battery_rule(g);
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game
