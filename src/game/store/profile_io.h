#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/store/game_state.h"
#include "game/store/profile.h"
#include "game/store/save_file.h"

namespace game {

// Switches the text table to a language index; called in the middle of the profile read,
// right after the language is read.
using ApplyLanguage = std::function<void(double language)>;

// Reads the whole profile from section Pref, in save-file order. The last and the current
// sector are capped at state.oyun_siniri as they are read; an absent key reads its default.
// A save file with no language yet (a first run) reads
// `first_run_language`: the desktop's own language where it is one of the ten.
void read_profile(SaveFile& save, Profile& profile, const GameState& state,
                  const ApplyLanguage& apply_language = {}, double first_run_language = 0);

// Writes every profile value scrambled, then daha_once_calistimi = "1". Returns false if the
// commit failed.
bool write_profile(SaveFile& save, const Profile& profile);

// Erases the game data: only the coins survive. The save file is replaced by one holding
// the coin count, and the profile is read back from it (defaults everywhere else, first-run
// flag 0). Stopping the sound and going to the start-up screen are the caller's. Returns
// false if the file could not be replaced: nothing is lost then, the old file stays and the
// profile is read back from it.
bool erase_game_data(SaveFile& save, Profile& profile, const GameState& state,
                     const ApplyLanguage& apply_language = {});

// Every profile value by its save-file key, numbers as numbers and texts as texts, with
// daha_once_calistimi last: the "profile" object of the state dump.
nlohmann::json profile_dump(const Profile& profile);

// Decimal text with commas between groups of three digits: 1234567 gives "1,234,567",
// -1234 gives "-1,234".
std::string number_format(double n);

}  // namespace game
