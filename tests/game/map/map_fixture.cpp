/*
 * Drives a game on the galaxy map for the tests. Progress goes into the save first, entering the
 * map then builds the nodes from it, and steps, input and clock changes play it on. Entities are
 * looked up afresh on each call, since a new entry builds the map anew and older pointers must not
 * be used after it.
 */
#include "map_fixture.h"

#include "engine/clock.h"
#include "game/map/map_hud.h"
#include "game/map/map_kinds.h"
#include "game/screens.h"
#include "game/sound/sound_files.h"
#include "game/store/profile_io.h"

namespace test {

MapRun::MapRun() {
  game::load_sound_files(rt.audio(), STARLANE_BUILD_DATA_DIR);
}

// Entry i goes under key i + 1, so stars {3, 2} fill sectors 1 and 2; a medal list that is too
// short is made up with 3.
void MapRun::progress(double last, double current, const std::vector<int>& stars,
                      const std::vector<int>& medals) {
  g->profile.Set_Hero_Last_Level(last);
  g->profile.Set_Hero_Current_Level(current);
  game::write_profile(g->save, g->profile);
  g->save.access([&](game::SaveAccess& a) {
    for (size_t i = 0; i < stars.size(); ++i) {
      std::string key = std::to_string(i + 1);
      a.write_number(game::save::kLevelYildiz, key, stars[i]);
      a.write_number(game::save::kLevelPlaket, key, i < medals.size() ? medals[i] : 3);
    }
  });
}

void MapRun::enter_map() {
  rt.enter_screen(game::kMap);
  step(3);
}

// The screen is checked before each step, so no frame passes if it is already there, and arrival
// on the last allowed step still counts.
bool MapRun::until_screen(int id, int limit) {
  for (int i = 0; i < limit && rt.screen_id() != id; ++i) step();
  return rt.screen_id() == id;
}

game::SectorNode* MapRun::node(double b) {
  for (engine::Entity* e : rt.all(game::kind::o_gezegen))
    if (auto* n = dynamic_cast<game::SectorNode*>(e); n && n->b == b) return n;
  return nullptr;
}

game::BonusNode* MapRun::bonus(double b) {
  for (engine::Entity* e : rt.all(game::kind::o_bonus))
    if (auto* n = dynamic_cast<game::BonusNode*>(e); n && n->b == b) return n;
  return nullptr;
}

void MapRun::move(double sx, double sy) {
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::Move;
  e.x = sx;
  e.y = sy;
  rt.push_input(e);
}

void MapRun::key_back() {
  for (auto type : {engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}) {
    engine::InputEvent e;
    e.type = type;
    e.text = "Backspace";
    rt.push_input(e);
  }
  step();
}

void MapRun::look_at(double top) {
  rt.view.y = top;
  // The scroller holds a top of its own, so it is set along with the view.
  if (auto* s = dynamic_cast<game::MapScroller*>(rt.first(game::kind::o_scroll))) s->last_top = top;
}

void MapRun::set_second(std::int64_t s) {
  if (auto* c = dynamic_cast<engine::ManualClock*>(&rt.clock())) c->set_second_of_year(s);
}

std::vector<int> MapRun::sounds() {
  std::vector<int> out;
  const auto& log = g->sound.log();
  // Reading starts where the last call stopped; the first call returns the whole log.
  for (size_t i = sounds_seen_; i < log.size(); ++i) out.push_back(log[i].id);
  sounds_seen_ = log.size();
  return out;
}

}  // namespace test
