/*
 * Gives the exit a fixed circular sensor of radius 20, which detects the hero's overlap without
 * pushing it back.
 */
#include "game/sector/exit_door.h"

#include "engine/physics.h"
#include "engine/runtime.h"

namespace game {

void ExitDoor::on_create() {
  sprite = "END";
  image_speed = 0.2;
  depth = 5;
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  engine::ShapeDef s;
  s.form = engine::ShapeDef::Form::Circle;
  s.radius = 20;
  s.sensor = true;
  def.shapes.push_back(s);
  body = rt().physics().create_body(*this, def, x, y);
}

}  // namespace game
