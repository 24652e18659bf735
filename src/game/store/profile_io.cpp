#include "game/store/profile_io.h"

#include <filesystem>
#include <system_error>

#include "game/store/scramble.h"

namespace game {

namespace {

// Every profile value with its save-file key, in save-file order. Visiting them through one
// list keeps the read and the write in step.
template <class P, class Number, class Text>
void for_each_value(P& p, Number&& number, Text&& text) {
  // P is deduced as Profile or const Profile, so the read gets members it can assign and the write
  // gets constant ones. The third argument is the fallback for an absent or damaged value; the
  // writers ignore it.
  number("parameter_Hero_Skin_ID", p.parameter_Hero_Skin_ID, 0.0);
  number("parameter_Hero_Fuel_Type", p.parameter_Hero_Fuel_Type, 0.0);
  number("parameter_Hero_Last_Level", p.parameter_Hero_Last_Level, 1.0);
  number("parameter_Hero_Current_Level", p.parameter_Hero_Current_Level, 1.0);
  number("parameter_Total_Score", p.parameter_Total_Score, 0.0);
  number("parameter_Stars", p.parameter_Stars, 0.0);
  number("parameter_Pref_Language", p.parameter_Pref_Language, 0.0);
  number("parameter_Pref_Sound", p.parameter_Pref_Sound, 1.0);
  number("parameter_Pref_Music", p.parameter_Pref_Music, 1.0);
  number("parameter_Pref_Battery_Friendly", p.parameter_Pref_Battery_Friendly, 0.0);
  number("parameter_Pref_FPS", p.parameter_Pref_FPS, 0.0);
  text("parameter_From_Room", p.parameter_From_Room, "Menu");
  number("parameter_Map_Location", p.parameter_Map_Location, 0.0);
  number(save::kCoin, p.parameter_Coin, 25.0);
  text("parameter_Ship_Bag", p.parameter_Ship_Bag, "");
  text("parameter_Roket_Bag", p.parameter_Roket_Bag, "");
  number("parameter_boost_magnet", p.parameter_boost_magnet, 9.0);
  number("parameter_boost_speed", p.parameter_boost_speed, 9.0);
}

}  // namespace

void read_profile(SaveFile& save, Profile& profile, const GameState& state,
                  const ApplyLanguage& apply_language, double first_run_language) {
  save.access([&](SaveAccess& a) {
    auto number = [&](std::string_view key, double& value, double fallback) {
      if (&value == &profile.parameter_Pref_Language) fallback = first_run_language;
      value = a.read_number(save::kPref, key, fallback);
      if (&value == &profile.parameter_Hero_Last_Level ||
          &value == &profile.parameter_Hero_Current_Level) {
        if (value > state.oyun_siniri) value = state.oyun_siniri;
        // Sector 0 or below would be played as "sector -1" and stored under that number.
        if (!(value >= 1)) value = 1;
      }
      if (&value == &profile.parameter_Pref_Language && apply_language) apply_language(value);
    };
    auto text = [&](std::string_view key, std::string& value, std::string_view fallback) {
      value = a.read_text(save::kPref, key, fallback);
    };
    for_each_value(profile, number, text);
    profile.daha_once_calistimi = text_number(a.read_plain(save::kPref, save::kHasRunBefore, "0"));
  });
}

bool write_profile(SaveFile& save, const Profile& profile) {
  return save.access([&](SaveAccess& a) {
    auto number = [&](std::string_view key, double value, double) {
      a.write_number(save::kPref, key, value);
    };
    auto text = [&](std::string_view key, const std::string& value, std::string_view) {
      a.write_text(save::kPref, key, value);
    };
    for_each_value(profile, number, text);
    a.write_plain(save::kPref, save::kHasRunBefore, "1");
  });
}

bool erase_game_data(SaveFile& save, Profile& profile, const GameState& state,
                     const ApplyLanguage& apply_language) {
  double coins = profile.Get_Coin();
  bool ok = save.erase_keeping_coins(coins);
  // The best runs go with the results they were flown for: a replay after the reset would
  // play a run from before it. (Achievements and leaderboards are the platform's and stay.)
  if (ok) {
    std::error_code ec;
    std::filesystem::remove_all(save.path().parent_path() / "replays", ec);
  }
  read_profile(save, profile, state, apply_language);
  return ok;
}

nlohmann::json profile_dump(const Profile& profile) {
  nlohmann::json out = nlohmann::json::object();
  auto number = [&](std::string_view key, double value, double) { out[std::string(key)] = value; };
  auto text = [&](std::string_view key, const std::string& value, std::string_view) {
    out[std::string(key)] = value;
  };
  for_each_value(profile, number, text);
  out[std::string(save::kHasRunBefore)] = profile.daha_once_calistimi;
  return out;
}

std::string number_format(double n) {
  std::string digits = number_text(n);
  std::string out;
  // The sign is set aside so it does not count as a digit: "-123" would otherwise come out as
  // "-,123".
  if (digits[0] == '-') {
    out += '-';
    digits.erase(0, 1);
  }
  // A comma before every group of three digits counted from the right.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // In "1234567" the commas fall at i = 1 and i = 4, where 6 and 3 digits remain; i > 0 prevents
    // a leading comma in "123".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace game
