/*
 * Ties the names of sector objects to the classes that implement them and defines the screen they
 * live on. Table kinds get their class from their role, while effects, hero, exit, camera and
 * overlays are registered one by one. All of them share one SectorContent, loaded here from the
 * data directory. The screen definition then lists what is placed at the start, in an order that
 * matters, and hands the rest to sector_screen_setup.
 */
#include "game/sector/sector_screen.h"

#include <memory>

#include "engine/runtime.h"
#include "game/frame/frame_kinds.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/camera.h"
#include "game/sector/exit_door.h"
#include "game/sector/game_init.h"
#include "game/sector/hero.h"
#include "game/sector/hero_effects.h"
#include "game/sector/hero_skins.h"
#include "game/sector/hints.h"
#include "game/sector/hud/bonus_end.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/sector_hud.h"
#include "game/sector/objects/debris.h"
#include "game/sector/objects/hazards.h"
#include "game/sector/objects/mine.h"
#include "game/sector/objects/pickups.h"
#include "game/sector/objects/rocks.h"
#include "game/sector/objects/sector_object.h"
#include "game/sector/objects/slime.h"
#include "game/sector/objects/steering.h"
#include "game/sector/sector_kinds.h"

namespace game {

namespace {

// Walks the kind table and picks a class by role, so a new table row with a known role needs no
// change here. The effects registered after the loop are named directly instead of coming from the
// walk.
void register_objects(engine::KindRegistry& kinds, const std::shared_ptr<SectorContent>& c) {
  for (const KindInfo& k : all_kinds()) {
    std::string name(k.name), parent(k.parent);
    if (k.role == Role::kFamilyHead) {
      // A family head is registered as a family only and gets no entity class, hence the continue
      // past the switch.
      kinds.add_family(name, parent);
      continue;
    }
    switch (k.role) {
      case Role::kStation:
      case Role::kTurboStation:
      case Role::kTurnArrow:
      case Role::kRotatingTurnArrow:
      case Role::kBooster:
        // These five roles share one class, so whatever sets a station apart from an arrow or a
        // booster is settled inside SteeringObject.
        add_sector_kind<SteeringObject>(kinds, name, parent, c);
        break;
      case Role::kMine:
        add_sector_kind<Mine>(kinds, name, parent, c);
        break;
      case Role::kTimedHazard:
        add_sector_kind<TimedHazard>(kinds, name, parent, c);
        break;
      case Role::kLaser:
        add_sector_kind<Laser>(kinds, name, parent, c);
        break;
      case Role::kSlime:
        add_sector_kind<Slime>(kinds, name, parent, c);
        break;
      case Role::kRock:
      case Role::kIce:
        add_sector_kind<Rock>(kinds, name, parent, c);
        break;
      case Role::kCompoundRock:
        add_sector_kind<CompoundRock>(kinds, name, parent, c);
        break;
      case Role::kRockPart:
        add_sector_kind<RockPart>(kinds, name, parent, c);
        break;
      case Role::kStar:
      case Role::kCoin:
        add_sector_kind<Pickup>(kinds, name, parent, c);
        break;
      default:
        // A role without a case becomes a plain SectorObject. A newly added role lands here
        // silently, so give it a case if it needs its own behaviour.
        add_sector_kind<SectorObject>(kinds, name, parent, c);
        break;
    }
  }
  add_sector_kind<MineBlast>(kinds, kind::o_mayin_patlama, "", c);
  add_sector_kind<BlastHit>(kinds, kind::o_mayin_hedef, "", c);
  add_sector_kind<IceShard>(kinds, kind::o_cam_parcalanma, "", c);
  add_sector_kind<StarTaken>(kinds, kind::o_yildiz_alindi, "", c);
  add_sector_kind<StarSparkle>(kinds, kind::o_yildiz_part, "", c);
}

}  // namespace

// Needs g.config.data_dir to be set already, since the level table and paths are opened from it at
// once.
void register_sector_screen(Game& g) {
  // Each kind's factory keeps a copy of this shared pointer, so the content lives as long as the
  // registered kinds. Entities hold only a raw pointer to it.
  auto content = std::make_shared<SectorContent>(g.config.data_dir);
  // The skin-selection entity `o_Hero_Belirle` (placed first on the screen) dresses the hero.
  g.dress_hero = [](Game& game) {
    game::pick_hero_pictures(game.state, game.profile.Get_Hero_Skin_ID());
  };
  // In `game::` the compiler looks only for namespaces and types, so the parameter named game does
  // not hide the namespace. The lambda captures nothing and works on the Game it is passed.
  g.leave_bonus_sector = [](Game& game) { game::leave_bonus_sector(game); };
  engine::KindRegistry& kinds = g.rt.kinds();
  register_objects(kinds, content);
  add_sector_kind<GameInit>(kinds, kind::o_game_init, "", content);
  add_sector_kind<Hero>(kinds, kind::o_Hero_v2, "", content);
  add_sector_kind<ExitDoor>(kinds, kind::exit_door, "", content);
  add_sector_kind<Camera>(kinds, kind::o_Camera_Main, "", content);
  add_sector_kind<Shake>(kinds, kind::o_Shake, "", content);
  add_sector_kind<ExplosionOverlay>(kinds, kind::o_hero_patlama, "", content);
  add_sector_kind<SmokeTrail>(kinds, kind::o_hero_duman, "", content);
  add_sector_kind<Ash>(kinds, kind::o_god_kul, "", content);
  add_sector_kind<ElectricContact>(kinds, kind::o_elektrik_kontak, "", content);
  add_sector_kind<Hint>(kinds, kind::o_help, "", content);
  add_sector_kind<DimmingOverlay>(kinds, kind::o_draw_siyahlik, "", content);
  register_hud_kinds(kinds, content);

  engine::ScreenDef def;
  def.id = kGame;
  def.name = "game";
  // The HUD is in place before the loader builds the sector.
  def.placements = {{kind::o_Hero_Belirle, 0, 0}};
  for (engine::Placement& p : hud_placements()) def.placements.push_back(std::move(p));
  // Must stay after the HUD loop above.
  def.placements.push_back({kind::o_game_init, 0, 0});
  def.placements.push_back({kind::o_geri, kSectorBackX, kSectorBackY});
  def.setup = [](engine::Runtime& rt) { sector_screen_setup(rt); };
  // The definition is moved away here, so placements and setup have to be complete by now.
  g.rt.add_screen(std::move(def));
}

}  // namespace game
