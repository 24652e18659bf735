#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/frame/state_dump.h"
#include "game/store/game_state.h"

namespace {

using game::GameState;
using game::StateReset;

// Counted from the list itself.
#define COUNT_DOUBLE(type, name, start, when) +(std::is_same_v<type, double> ? 1 : 0)
#define COUNT_STRING(type, name, start, when) +(std::is_same_v<type, std::string> ? 1 : 0)
constexpr int kDoubles = 0 STARLANE_GAME_STATE(COUNT_DOUBLE);
constexpr int kStrings = 0 STARLANE_GAME_STATE(COUNT_STRING);
#undef COUNT_DOUBLE
#undef COUNT_STRING

// A field written into the struct by hand, beside the list, would be neither dumped nor
// reset: the struct must be exactly the list.
TEST(GameState, HoldsNothingButTheList) {
  EXPECT_EQ(sizeof(GameState), kDoubles * sizeof(double) + kStrings * sizeof(std::string));
}

// Every variable is dumped under its own name with its own value: each is given a value no
// other has, so a dump that drops, renames or swaps one fails here.
TEST(GameState, EveryVariableIsDumpedUnderItsName) {
  GameState s;
  int n = 0;
  auto give = [&n](auto& field) {
    ++n;
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, double>)
      field = 1000 + n + 0.5;
    else
      field = "value " + std::to_string(n);
  };
#define GIVE(type, name, start, when) give(s.name);
  STARLANE_GAME_STATE(GIVE)
#undef GIVE
  nlohmann::json j = game::state_to_json(s);
  EXPECT_EQ(j.size(), static_cast<std::size_t>(kDoubles + kStrings));
  n = 0;
  auto check = [&n, &j](const char* name, const auto& field) {
    ++n;
    ASSERT_TRUE(j.contains(name)) << name;
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, double>)
      EXPECT_EQ(j[name].get<double>(), 1000 + n + 0.5) << name;
    else
      EXPECT_EQ(j[name].get<std::string>(), "value " + std::to_string(n)) << name;
  };
#define CHECK(type, name, start, when) check(#name, s.name);
  STARLANE_GAME_STATE(CHECK)
#undef CHECK
  // Five skin variables were once left out of the dump.
  for (const char* name : {"hero_select_die_ust", "hero_select_die_ust_fast", "hero_select_die_sol",
                           "hero_select_die_sag", "hero_select_die_alt", "hudmenu", "en", "boy"})
    EXPECT_TRUE(j.contains(name)) << name;
}

// Start-up gives each variable its start value at its own step and leaves the others as
// they were: the profile is read capped by oyun_siniri, so that one comes first.
TEST(GameState, StartUpResetsEachVariableAtItsStep) {
  GameState dirty;
  dirty.oyun_siniri = 3;
  dirty.reklam_timer = 7;
  dirty.level_sure = 9;
  dirty.sec_miknatis = 1;
  dirty.hero_select_idle = "skin";
  dirty.bolum_save = "snapshot";

  GameState s = dirty;
  game::reset_state(s, StateReset::kBeforeProfile);
  EXPECT_EQ(s.oyun_siniri, 65);
  EXPECT_EQ(s.reklam_timer, 7);

  s = dirty;
  game::reset_state(s, StateReset::kAfterProfile);
  EXPECT_EQ(s.oyun_siniri, 3);
  EXPECT_EQ(s.reklam_timer, 180);
  EXPECT_EQ(s.bolum_save, "");
  EXPECT_EQ(s.sec_miknatis, 0);
  EXPECT_EQ(s.level_sure, 9);

  s = dirty;
  game::reset_state(s, StateReset::kFinish);
  EXPECT_EQ(s.level_sure, 240);
  EXPECT_EQ(s.sec_miknatis, 0);
  EXPECT_EQ(s.reklam_timer, 7);
  EXPECT_EQ(s.hero_select_idle, "skin") << "set by the skin code, never by start-up";
}

}  // namespace
