/*
 * Places the sector's exit as a static body and ends the sector when the hero touches it. A bonus
 * sector closes with its end panel, and other sectors create o_complete where the hero was.
 */
#include "game/sector/exit_door.h"

#include "engine/physics.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "game/sector/hero.h"
#include "game/sector/hud/bonus_end.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/sector_kinds.h"

namespace game {

void ExitDoor::on_create() {
  sprite = kind::exit_door;
  image_speed = 0.2;
  depth = 5;
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  engine::ShapeDef s;
  s.form = engine::ShapeDef::Form::Circle;
  s.radius = 20;
  // A sensor reports the touch without pushing the hero away.
  s.sensor = true;
  def.shapes.push_back(s);
  body = rt().physics().create_body(*this, def, x, y);
}

// The hero reaches the exit: the sector is cleared (in a bonus sector, its end panel opens).
void ExitDoor::touched_by(Hero& hero) {
  // Stopped ahead of the branches, so the loop ends on every path, including the early return for
  // a hero with `died` set.
  game().sound.stop_sound(kJetpackLoop);
  GameState& st = state();
  if (st.bonus_level > 0) {
    hero.destroy();
    destroy();
    rt().destroy_all(kind::o_minik_pref);
    open_bonus_end_panel(rt(), true);
    game().sound.play_sound_once(7);
    game().sound.fade_sound(7);
    game().sound.play_sound(86);
    return;
  }
  if (hero.died != 0) return;
  rt().create(kind::o_complete, hero.x, hero.y);
  hero.destroy();
  game().sound.play_sound_once(7);
  game().sound.fade_sound(7);
}

}  // namespace game
