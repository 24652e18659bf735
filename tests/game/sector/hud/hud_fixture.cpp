/*
 * Gives HUD tests a run with real pictures and scripted taps. A tap spans two frames, so the press
 * and the release are each met by a step. Taps aim at the middle of an entity's bounds, found by
 * kind. The sector records start the hero at y 4000, and smaller y lies further along the flight.
 */
#include "hud_fixture.h"

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"

namespace test {

namespace {

engine::RuntimeConfig manual_clock() {
  engine::RuntimeConfig c;
  c.headless = true;
  c.seed = 7;
  c.manual_clock_second = 1000;
  return c;
}

}  // namespace

HudRun::HudRun() : SectorRun(manual_clock()) {
  rt.init_video();
  rt.sprites().load(rt.renderer()->sdl(), g->config.data_dir / "art");
}

void HudRun::tap(double sx, double sy) {
  down(sx, sy);
  step();
  up();
  step();
}

bool HudRun::step_until(const std::string& kind, int limit) {
  for (int i = 0; i < limit && !rt.first(kind); ++i) step();
  return rt.first(kind) != nullptr;
}

// Does nothing when the kind is absent, so wait for the button first.
void HudRun::tap_on(const std::string& kind) {
  engine::Entity* e = rt.first(kind);
  if (!e) return;
  engine::Rect b = e->bounds();
  tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

std::string death_after_catch() {
  return join({object("o_20", 1000, 4000), object("o_15", 1000, 3500),
               object("o_4", 1600, 3500, 30, "24"), object("o_21", 100, 100)});
}

std::string death_before_catch() {
  return join(
      {object("o_20", 1000, 4000), object("o_4", 1000, 3500, 30, "24"), object("o_21", 100, 100)});
}

std::string straight_to_exit(double time) {
  return join({object("o_20", 1000, 4000, time), object("o_19", 1000, 3700, time, "24"),
               object("o_21", 1000, 3200, time)});
}

}  // namespace test
