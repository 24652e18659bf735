/*
 * Builds the state dump by expanding the state's variable list once per variable, with one
 * overload for numbers and one for strings so that a single macro line serves both kinds.
 */
#include "game/frame/state_dump.h"

#include <string>

namespace game {

nlohmann::json number(double v) {
  if (v == static_cast<double>(static_cast<long long>(v)) && v > -9e15 && v < 9e15)
    return static_cast<long long>(v);
  return v;
}

namespace {

nlohmann::json value(double v) {
  return number(v);
}
nlohmann::json value(const std::string& v) {
  return v;
}

}  // namespace

nlohmann::json state_to_json(const GameState& s) {
  nlohmann::json j = nlohmann::json::object();
#define STARLANE_STATE_DUMP(type, name, start, when) j[#name] = value(s.name);
  STARLANE_GAME_STATE(STARLANE_STATE_DUMP)
#undef STARLANE_STATE_DUMP
  return j;
}

}  // namespace game
