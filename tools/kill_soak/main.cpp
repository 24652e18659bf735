// starlane_kill_soak [--kills N] [--seed N] [--dir DIR]
//
// A child process writes the save folder the way the game does, round after round: the
// profile as a shop purchase and a garage choice leave it, a level-editor slot, the best run
// of a sector, an export of the slot to a level file and an exhaust style. The parent kills it
// with SIGKILL after a random moment and checks every file: the save file reads undamaged,
// each of its values decodes, the profile is one generation and never older than before, the
// slots and the export are level records, the best run parses and the styles file reads
// undamaged. Prints the kills, the rounds the children got through and any torn file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/files.h"
#include "engine/ini_store.h"
#include "engine/input.h"
#include "game/editor/level_file.h"
#include "game/exhaust_editor/exhaust_editor.h"
#include "game/sector/replay.h"
#include "game/store/game_state.h"
#include "game/store/profile.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"
#include "game/store/scramble.h"

namespace {

namespace fs = std::filesystem;

// Every profile value of generation `gen` is `gen` (the bags name it too), so a file that
// mixes two writes is caught.
game::Profile generation(int gen, bool garage) {
  game::Profile p;
  for (double* v :
       {&p.parameter_Hero_Fuel_Type, &p.parameter_Hero_Last_Level, &p.parameter_Hero_Current_Level,
        &p.parameter_Total_Score, &p.parameter_Stars, &p.parameter_Map_Location, &p.parameter_Coin})
    *v = gen;
  // The garage choice: the ship; the shop purchase: the bags.
  p.parameter_Hero_Skin_ID = garage ? gen % 15 : 0;
  p.parameter_Ship_Bag = "|0|" + std::to_string(gen);
  p.parameter_Roket_Bag = "|0|" + std::to_string(gen);
  return p;
}

// A level of a few hundred objects whose rocks stand at x = gen.
std::string level(int gen) {
  std::string r =
      "o_20|320|900|0|0||0|2|2|0|320|900|0|0|0|0|30|0#o_21|320|100|0|0||0|2|2|0|320|100|0|0|0|0|30|"
      "0";
  for (int i = 0; i < 300; ++i) {
    std::string x = std::to_string(gen % 5000), y = std::to_string(200 + 64 * i);
    r += "#o_4|" + x + "|" + y + "|0|0|0|0|2|2|0|" + x + "|" + y + "|0|0|0|0|30|0";
  }
  return r;
}

game::Replay run_of(int gen) {
  game::Replay r;
  r.sector = 3;
  r.level_hash = 0x1234;
  r.random_state = "1 2 3 4";
  r.stars = 3;
  r.finish_frame = 2000 + gen % 1000;
  for (int f = 0; f < 600; f += 3) {
    engine::InputEvent e;
    e.type = f % 6 ? engine::InputEvent::Type::Up : engine::InputEvent::Type::Down;
    e.x = 270;
    e.y = 600;
    r.events.push_back({f, e});
  }
  return r;
}

[[noreturn]] void writer(const fs::path& dir, int first, unsigned seed) {
  game::SaveFile save(dir, seed);
  const fs::path exported = dir.parent_path() / "exported.lvl";
  for (int gen = first;; ++gen) {
    game::write_profile(save, generation(gen, false));  // a shop purchase
    game::write_profile(save, generation(gen, true));   // a garage choice
    save.set_level_slot(1 + gen % 20, level(gen));      // the level editor's save
    engine::atomic_replace(game::replay_file(dir, 3), game::format_replay(run_of(gen)));
    game::export_slot(save, 1 + gen % 20, exported);
    game::ExhaustParams style;
    style.size1 = gen % 7;
    game::save_style(dir / "particuler.ini", "style" + std::to_string(gen % 50), style);
  }
}

struct Check {
  int generation = 0;
  std::string torn;  // what was found torn, empty when every file is whole
};

Check check(const fs::path& dir, int previous) {
  Check out;
  auto fail = [&](const std::string& why) {
    if (out.torn.empty()) out.torn = why;
  };
  engine::IniStore ini;
  if (!ini.open(dir / "savedata.ini")) fail("savedata.ini cannot be read");
  if (ini.damaged()) fail("savedata.ini has damaged lines");
  for (const auto& [section, key] : ini.keys()) {
    if (!game::save::is_scrambled(section, key)) continue;
    if (!game::DeSecure_checked(ini.read(section, key, "")))
      fail(section + "/" + key + " does not decode");
  }
  for (int slot = 1; slot <= 20; ++slot) {
    std::string record = ini.read("Levels", game::SaveFile::level_slot_key(slot), "");
    if (!record.empty() && !game::check_level_text(record).ok())
      fail("slot " + std::to_string(slot) + " is not a level record");
  }
  ini.close();
  game::SaveFile save(dir, 1);
  game::GameState state;
  state.oyun_siniri = 1e12;
  game::Profile p;
  game::read_profile(save, p, state);
  out.generation = static_cast<int>(p.Get_Coin());
  if (out.generation < previous) fail("the profile went back to an older generation");
  game::Profile want = generation(out.generation, p.parameter_Hero_Skin_ID != 0);
  if (p.Get_Hero_Current_Level() != want.Get_Hero_Current_Level() ||
      p.Get_Total_Score() != want.Get_Total_Score() || p.Get_Ship_Bag() != want.Get_Ship_Bag() ||
      p.Get_Fuel_Bag() != want.Get_Fuel_Bag())
    fail("the profile mixes two writes");
  if (save.take_damage_notice()) fail("the save file was kept aside as damaged");
  std::string text;
  if (engine::read_small_file(game::replay_file(dir, 3), game::kMaxReplayBytes, text) ==
          engine::ReadStatus::kOk &&
      !game::parse_replay(text, nullptr))
    fail("the best run does not parse");
  if (engine::read_small_file(dir.parent_path() / "exported.lvl", 4u << 20, text) ==
          engine::ReadStatus::kOk &&
      !game::check_level_text(text).ok())
    fail("the exported level is not a level record");
  engine::IniStore styles;
  if (!styles.open(dir / "particuler.ini") || styles.damaged()) fail("particuler.ini is damaged");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int kills = 300;
  unsigned seed = 1;
  fs::path root;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--kills")
      kills = std::atoi(argv[i + 1]);
    else if (a == "--seed")
      seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    else if (a == "--dir")
      root = argv[i + 1];
  }
  bool own_root = root.empty();
  if (own_root)
    root = fs::temp_directory_path() / ("starlane_kill_soak_" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path dir = root / "save";
  fs::create_directories(dir);
  std::mt19937 pick(seed);
  int previous = 0, torn = 0;
  auto started = std::chrono::steady_clock::now();
  for (int k = 0; k < kills; ++k) {
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) writer(dir, previous + 1, seed * 7919u + static_cast<unsigned>(k));
    // Mostly within a few writes, sometimes after many.
    int us = k % 10 == 0 ? std::uniform_int_distribution<int>(20000, 300000)(pick)
                         : std::uniform_int_distribution<int>(100, 20000)(pick);
    usleep(static_cast<useconds_t>(us));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    Check c = check(dir, previous);
    if (!c.torn.empty()) {
      ++torn;
      std::fprintf(stderr, "kill %d after %d us: %s\n", k + 1, us, c.torn.c_str());
    }
    previous = std::max(previous, c.generation);
    // As a start does: what the killed writer left half written goes.
    engine::remove_stale_temporaries_in(dir);
    engine::remove_stale_temporaries_in(dir / "replays");
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("starlane_kill_soak: %d kills in %.1f s, %d generations written, %d torn files\n",
              kills, seconds, previous, torn);
  if (own_root) fs::remove_all(root);
  return torn == 0 ? 0 : 1;
}
