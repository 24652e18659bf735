// level_bot SECTOR [OUT_SCRIPT]
//
// Plays a sector of the level table without a window, one leg at a time: it waits some
// frames, presses, and holds until a station catches the hero, the sector is cleared or the
// hero dies. A death makes it try the leg again with a longer wait. The legs found are
// written as a harness input script; the bot says how many stars the run collected.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "game/frame/screens.h"
#include "game/game.h"
#include "game/sector/hero.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"

namespace {

struct Press {
  long down, up;
};

enum class End { kCaught, kCleared, kDied, kTimeout };

struct Run {
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

class Bot {
 public:
  Bot(int sector, std::filesystem::path data, std::filesystem::path save)
      : sector_(sector), data_(std::move(data)), save_(std::move(save)) {}

  // Replays `presses`, then presses once more after `wait` frames and holds.
  End attempt(const std::vector<Press>& presses, long wait, Press& made, double& stars) {
    Run r = start();
    long f = 0;
    auto step = [&] {
      r.rt->step();
      ++f;
    };
    for (const Press& p : presses) {
      while (f < p.down) step();
      push(*r.rt, true);
      while (f < p.up) step();
      push(*r.rt, false);
    }
    long from = f;
    while (f < from + wait) step();
    made.down = f;
    push(*r.rt, true);
    step();
    for (int i = 0; i < 900; ++i) {
      step();
      game::Hero* h = game::find_hero(*r.rt);
      stars = r.g->state.staryeniden;
      if (r.rt->first("o_complete")) {
        made.up = f;
        return End::kCleared;
      }
      if (!h || h->died) return End::kDied;
      if (h->gitizin == 0) {
        made.up = f;
        return End::kCaught;
      }
    }
    return End::kTimeout;
  }

 private:
  Run start() {
    Run r;
    engine::RuntimeConfig c;
    c.headless = true;
    c.seed = 1;
    r.rt = std::make_unique<engine::Runtime>(c);
    r.rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = data_;
    cfg.save_dir = save_;
    r.g = std::make_unique<game::Game>(*r.rt, cfg);
    r.g->load_content();
    r.g->profile.Set_Hero_Current_Level(sector_);
    game::SaveFile save(save_, 1);
    game::Pref_Yaz(save, r.g->profile);
    game::register_screens(*r.g);
    game::start(*r.g, game::kGame);
    return r;
  }

  static void push(engine::Runtime& rt, bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::Down : engine::InputEvent::Type::Up;
    e.x = 270;
    e.y = 700;
    rt.push_input(e);
  }

  int sector_;
  std::filesystem::path data_, save_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: level_bot SECTOR [OUT_SCRIPT]\n");
    return 2;
  }
  int sector = std::atoi(argv[1]);
  std::filesystem::path save = std::filesystem::temp_directory_path() / "starlane_level_bot";
  std::filesystem::create_directories(save);
  Bot bot(sector, STARLANE_BUILD_DATA_DIR, save);
  std::vector<Press> presses;
  double stars = 0;
  for (int leg = 0; leg < 40; ++leg) {
    bool done = false, found = false;
    for (long wait = 10; wait < 600 && !found; wait += 3) {
      Press p{};
      End e = bot.attempt(presses, wait, p, stars);
      if (e == End::kCaught || e == End::kCleared) {
        presses.push_back(p);
        found = true;
        done = e == End::kCleared;
        std::printf("leg %d: wait %ld, down %ld, up %ld%s\n", leg, wait, p.down, p.up,
                    done ? " (cleared)" : "");
      }
    }
    if (!found) {
      std::fprintf(stderr, "no timing finishes leg %d\n", leg);
      return 1;
    }
    if (done) break;
  }
  std::printf("stars: %g\n", stars);
  if (argc > 2) {
    std::ofstream out(argv[2]);
    out << "# Sector " << sector << ", recorded by tools/level_bot: press, hold until the\n"
        << "# next station catches the rocket (or the exit), release.\n";
    for (const Press& p : presses) out << p.down << " down 270 700\n" << p.up << " up\n";
  }
  return stars >= 3 ? 0 : 1;
}
