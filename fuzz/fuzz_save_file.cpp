// The INI store and the scrambled values: the input is the save file. The profile, the
// sector bests and the editor slots are read, the profile is written back, and then
// every scrambled value of the file must decode (damaged ones were dropped, the original
// kept aside once), the file must read back undamaged and the profile as written.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ini_store.h"
#include "game/store/game_state.h"
#include "game/store/profile.h"
#include "game/store/profile_io.h"
#include "game/store/save_file.h"
#include "game/store/scramble.h"

namespace {

#define require(ok) check(ok, #ok)
void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: %s does not hold\n", what);
  std::abort();
}

// A scratch folder per fuzzing process, removed when the run ends.
struct Scratch {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("starlane_fuzz_save_" + std::to_string(::getpid()));
  Scratch() { std::filesystem::create_directories(dir); }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
};

const std::filesystem::path& folder() {
  static const Scratch scratch;
  return scratch.dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // DeSecure on the raw bytes: never fails, and the checked form agrees when it decodes.
  std::optional<std::string> v = game::DeSecure_checked(text);
  if (v) require(game::DeSecure(text) == *v);

  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder(), ec))
    std::filesystem::remove(e.path(), ec);
  std::filesystem::path file = folder() / "savedata.ini";
  std::ofstream(file, std::ios::binary) << text;

  game::SaveFile save(folder(), 7);
  game::GameState state;
  game::Profile profile;
  game::read_profile(save, profile, state, nullptr);
  save.sector_best(3);
  save.star_total();
  save.level_slot(1);
  require(game::write_profile(save, profile));

  game::Profile again;
  game::read_profile(save, again, state, nullptr);
  require(again.Get_Coin() == profile.Get_Coin());
  require(again.Get_Hero_Last_Level() == profile.Get_Hero_Last_Level());

  engine::IniStore store;
  require(store.open(file));
  require(!store.damaged());
  // A second write finds nothing new to keep aside: one copy at most, whatever the input.
  require(game::write_profile(save, profile));
  int copies = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder(), ec))
    copies += e.path().filename().string().find(".damaged-") != std::string::npos;
  require(copies <= 1);
  require(!save.take_damage_notice() || copies == 1);
  for (const auto& [section, key] : store.keys()) {
    if (!game::save::is_scrambled(section, key)) continue;
    require(game::DeSecure_checked(store.read(section, key, "")).has_value());
  }
  return 0;
}
