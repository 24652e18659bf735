/*
 * Opens the map's planets by the star total and keeps two sector nodes locked while their planets
 * are closed. One constant table supplies kinds, thresholds, pictures and achievement flags to the
 * lock, the entities and the registration. The comparisons use the stored total `toplamstar`, so
 * it must be recounted after the saved stars change and before a planet is evaluated or a lock
 * applied.
 */
#include "game/map/planets.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/map/map_kinds.h"

namespace game {

namespace {

// The row number is the planet's index in `planet_open` and in the two gates below, so moving a
// row moves a lock.
constexpr std::array<PlanetInfo, 6> kPlanets{{
    {kind::o_mars, 33, "s_mars", "s_mars_acildi", nullptr, 8, "achievementMarsUnlocked",
     &GameState::archi_01},
    {kind::o_jupiters, 75, "s_jupiter", "s_jupiter_acildi", nullptr, 12,
     "achievementJupiterUnlocked", &GameState::archi_02},
    {kind::o_saturn, 115, "s_saturn", "s_saturn_acildi", nullptr, 12, "achievementSaturnUnlocked",
     &GameState::archi_03},
    {kind::o_uranus, 155, "s_uranus", "s_uranus_acildi", "s_uranus_arka", 12,
     "achievementUranusUnlocked", &GameState::archi_04},
    {kind::o_neptun, 195, "s_neptun", "s_neptun_acildi", nullptr, 12, "achievementNeptunUnlocked",
     &GameState::archi_05},
    {kind::o_pluton, 220, "s_pluton", "s_pluton_acildi", "s_pluton_arka", 12,
     "achievementPlutonUnlocked", &GameState::archi_06},
}};

std::string whole(double v) {
  return std::to_string(static_cast<long long>(v));
}

}  // namespace

std::span<const PlanetInfo> planet_table() {
  return kPlanets;
}

const PlanetInfo* find_planet(std::string_view kind) {
  // The result points into the constant table and stays valid; a kind not listed gives nullptr.
  for (const PlanetInfo& p : kPlanets)
    if (kind == p.kind) return &p;
  return nullptr;
}

void recount_star_total(Game& g) {
  g.state.toplamstar = g.save.star_total();
}

bool planet_open(const Game& g, int index) {
  // An index outside the table throws, a negative one too, as the cast makes it huge.
  return g.state.toplamstar >= kPlanets.at(static_cast<size_t>(index)).threshold;
}

double apply_planet_lock(Game& g, double sector, double state) {
  Profile& p = g.profile;
  // True when this sector is held back. With 32 stars and Mars at 33, sector 16 gives 0, and a
  // player whose last and current sector is 16 goes back to 15. A player who has chosen another
  // sector is not moved.
  auto gate = [&](double gated, int planet) {
    if (sector != gated || planet_open(g, planet)) return false;
    if (p.Get_Hero_Last_Level() == gated && p.Get_Hero_Current_Level() == gated)
      p.Set_Hero_Current_Level(gated - 1);
    return true;
  };
  if (gate(16, 0) || gate(36, 1)) return 0;
  return state;
}

void Planet::on_create() {
  // The entity finds its row by its own kind name. Without a row it gets no picture, and
  // evaluating and drawing do nothing.
  info_ = find_planet(kind_name());
  touchable = false;
  depth = 50;
  if (!info_) return;
  sprite = info_->closed_picture;
}

void Planet::evaluate() {
  if (!info_) return;
  Game& g = game();
  bool still = g.profile.Get_Pref_Battery_Friendly() == 1;
  image_speed = still ? 0 : info_->fps / 60.0;
  // Too few stars leave the closed picture in place; the animation speed above is set either way.
  if (g.state.toplamstar < info_->threshold) return;
  opened = true;
  sprite = info_->opened_picture;
  // The flag lives in the game state, not in the entity, so a planet built again on the next visit
  // does not post a second time.
  double& flag = g.state.*(info_->run_flag);
  if (flag == 0) {
    flag = 1;
    g.post_achievement(info_->achievement);
  }
}

void Planet::on_draw(engine::Renderer& r) {
  if (!info_) return;
  engine::Runtime& run = rt();
  // The back picture follows the planet's own animation, wrapped to its own length: index 7 with 5
  // frames shows frame 2.
  if (info_->back_picture)
    if (const engine::Picture* back = run.sprites().find(info_->back_picture))
      r.draw_picture(*back, static_cast<int>(image_index) % back->frame_count(), x, y);
  draw_self(r);
  const GameState& st = state();
  if (st.toplamstar >= info_->threshold) return;
  // While `oyun_siniri` is 65, a closed Uranus shows neither star nor counter.
  if (kind_name() == kind::o_uranus && st.oyun_siniri == 65) return;
  if (const engine::Picture* star = run.sprites().find("s_yildiz")) r.draw_picture(*star, 0, x, y);
  r.draw_text(run.fonts(), "fnt_def_chn", whole(st.toplamstar) + "/" + whole(info_->threshold), x,
              y + 40, engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite);
}

void Planet::dump_vars(nlohmann::json& vars) const {
  vars["opened"] = opened;
  vars["picture"] = sprite;
}

void register_planet_kinds(engine::KindRegistry& kinds) {
  // The family is added before the planets that are registered under it.
  kinds.add_family(kind::kPlanetFamily);
  for (const PlanetInfo& p : kPlanets) kinds.add<Planet>(p.kind, kind::kPlanetFamily);
}

}  // namespace game
