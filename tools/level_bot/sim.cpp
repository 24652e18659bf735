/*
 * Runs a sector on the headless runtime and turns what the runtime shows after each frame into a
 * Status. The constructor brings the game to the sector. After that press() and release() queue
 * touch events, and step() advances a frame and looks at the hero and the exit objects. play()
 * drives these three from a list of presses, which read_script() and write_script() load and store
 * as text. A clear freezes the time and the medal, so the getters then answer from stored values
 * and not from the live clock.
 */
#include "sim.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/map/bonus.h"
#include "game/screens.h"
#include "game/sector/hero.h"
#include "game/sector/hud/cleared.h"
#include "game/sector/hud/rules.h"
#include "game/sector/hud/sector_clock.h"
#include "game/sector/level_record.h"
#include "game/sector/level_table.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"

namespace bot {

Sim::Sim(int sector, const std::filesystem::path& data, const std::filesystem::path& save)
    : sector_(sector) {
  engine::RuntimeConfig c;
  c.headless = true;
  c.seed = 1;
  rt_ = std::make_unique<engine::Runtime>(c);
  rt_->init_video();
  game::GameConfig cfg;
  cfg.data_dir = data;
  cfg.save_dir = save;
  g_ = std::make_unique<game::Game>(*rt_, cfg);
  g_->load_content();
  // The profile is changed before it is written below, so the save folder already holds this
  // sector when the start-up screen is entered.
  if (!bonus()) g_->profile.Set_Hero_Current_Level(sector);
  game::SaveFile file(save, 1);
  game::write_profile(file, g_->profile);
  game::register_screens(*g_);
  // As the harness's start screen: the start-up sequence first, then the sector screen; a
  // bonus sector is started from its node on the map, as a player does.
  rt_->enter_screen(game::kInit);
  if (bonus()) {
    std::string why = game::start_bonus_from_map(*g_, sector);
    if (!why.empty()) std::fprintf(stderr, "level_bot: %s\n", why.c_str());
  } else {
    rt_->enter_screen(game::kGame);
  }
  game::LevelTable table(data / "levels");
  // Counted from the level record, so object_count() does not change as objects vanish in play.
  objects_ = static_cast<int>(game::read_level_record(table.Levellar(sector)).size());
}

void Sim::push(bool down) {
  engine::InputEvent e;
  e.type = down ? engine::InputEvent::Type::Down : engine::InputEvent::Type::Up;
  e.x = 270;
  e.y = 700;
  rt_->push_input(e);
}

void Sim::press() {
  push(true);
  // Leaves kCaught at once, without waiting for a step, so loops that run while the status is
  // kFlying can begin right after a press.
  if (status_ == Status::kCaught) status_ = Status::kFlying;
}

void Sim::release() {
  push(false);
}

void Sim::step() {
  rt_->step();
  ++frame_;
  // Cleared and died are final: later steps still advance the runtime and frame_, but the stored
  // clear values stay.
  if (status_ == Status::kCleared || status_ == Status::kDied) return;
  game::Hero* h = game::find_hero(*rt_);
  if (bonus()) {
    // The bonus exit removes the hero and the exit; a hazard death removes only the hero.
    if (!h) {
      // Without a hero, a bonus sector is cleared only if a living hero was seen earlier and END
      // is gone too.
      status_ = alive_seen_ && !rt_->first("END") ? Status::kCleared : Status::kDied;
    } else if (h->died) {
      status_ = Status::kDied;
    }
  } else if (rt_->first("o_complete")) {
    status_ = Status::kCleared;
  } else if (!h || h->died) {
    status_ = Status::kDied;
  }
  if (h && !h->died) alive_seen_ = true;
  if (status_ == Status::kCleared) {
    // Taken before the extra steps below, which run the clock on. Those steps bypass step(), so
    // frame_ stays at the clearing frame.
    used_at_clear_ = limit() - g_->state.level_sure;
    // The medal is decided when the score display comes, a second after the exit, and the
    // clock runs on until then: play on to that moment.
    for (score_delay_ = 0; score_delay_ < 180 && !rt_->first("o_level_kac_saniye"); ++score_delay_)
      rt_->step();
    auto* score = dynamic_cast<game::ScoreDisplay*>(rt_->first("o_level_kac_saniye"));
    // If no score display came within 180 frames, the medal is 0.
    medal_at_clear_ = score ? score->medal : 0;
    return;
  }
  if (status_ == Status::kFlying && h && h->thrust_allowed == 0) status_ = Status::kCaught;
}

double Sim::stars() const {
  return g_->state.staryeniden;
}
double Sim::coins() const {
  return g_->state.oyunicicoin;
}
int Sim::stars_left() const {
  return static_cast<int>(rt_->count("o_19"));
}
int Sim::coins_left() const {
  return static_cast<int>(rt_->count("o_30"));
}
double Sim::limit() const {
  return g_->state.toplam_level_sure;
}

double Sim::seconds_used() const {
  if (status_ == Status::kCleared) return used_at_clear_;
  return limit() - g_->state.level_sure;
}

int Sim::medal() const {
  if (status_ == Status::kCleared) return medal_at_clear_;
  game::SectorClock* clock = game::find_clock(*rt_);
  return clock ? game::medal_of_frame(clock->clock_frame()) : 0;
}

bool Sim::hero_position(double& x, double& y) const {
  game::Hero* h = game::find_hero(*rt_);
  // On false, x and y keep the values the caller gave them.
  if (!h) return false;
  engine::Vec2 p = h->position();
  x = p.x;
  y = p.y;
  return true;
}

// Press frames are absolute: from frame 0, {10, 25} steps 10 frames, presses, steps 15 more and
// releases.
void Sim::play(const std::vector<Press>& presses, long tail) {
  auto done = [&] { return status_ == Status::kCleared || status_ == Status::kDied; };
  for (const Press& p : presses) {
    while (frame_ < p.down && !done()) step();
    if (done()) return;
    press();
    while (frame_ < p.up && !done()) step();
    if (done()) return;
    release();
  }
  for (long i = 0; i < tail && !done(); ++i) step();
}

std::vector<Press> read_script(const std::filesystem::path& file) {
  std::vector<Press> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    long f = 0;
    std::string what;
    if (!(s >> f >> what)) continue;
    // A press starts with up equal to down until an up line sets it: "40 down 270 700" then "65
    // up" gives {40, 65}. The coordinates are not read.
    if (what == "down") out.push_back({f, f});
    if (what == "up" && !out.empty()) out.back().up = f;
  }
  return out;
}

void write_script(const std::filesystem::path& file, int sector, const std::vector<Press>& p) {
  std::ofstream out(file);
  out << "# " << (is_bonus(sector) ? "Bonus sector " : "Sector ") << sector
      << ", recorded by tools/level_bot: press, hold, release.\n";
  for (const Press& x : p) out << x.down << " down 270 700\n" << x.up << " up\n";
}

bool add_sector_argument(const std::string& arg, std::vector<int>& out) {
  int first = 0, last = 0;
  // The range is tried first because atoi would read "6-15" as 6.
  if (std::sscanf(arg.c_str(), "%d-%d", &first, &last) == 2) {
    for (int n = first; n <= last; ++n) out.push_back(n);
    return true;
  }
  if ((first = std::atoi(arg.c_str())) > 0) {
    out.push_back(first);
    return true;
  }
  return false;
}

}  // namespace bot
