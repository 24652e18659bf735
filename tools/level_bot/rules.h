#pragma once
// The rules every sector of the level table meets, checked on the figures of the measure
// (measure.h) and on the level records. The rules file (tools/level_design/rules.json) holds
// the limits, the planets, the rest sectors, the coins marked as decoys and the sectors still
// awaiting rework, each with its reason.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/sector/level_record.h"

namespace bot {

struct Breach {
  std::string rule;  // window, introduction, free-share, free-choice, gold, layout, ...
  std::string text;
};

// The first regular sector each object kind appears in, from the level files of `levels`
// (ice rocks count as their own kinds, `o_3_buz` ...). Markers are left out.
std::map<std::string, int> introductions(const std::filesystem::path& levels);

// The rules one sector breaks. `figures` is the measure's JSON (to_json).
std::vector<Breach> check_sector(const nlohmann::json& rules, int sector,
                                 const nlohmann::json& figures,
                                 const std::vector<game::ObjectRecord>& records,
                                 const std::map<std::string, int>& introduced);

// The rules of the table as a whole: `figures` holds every shipped sector's measure by
// number. Rules of a planet are checked once none of its sectors awaits rework.
std::vector<Breach> check_table(const nlohmann::json& rules,
                                const std::map<int, nlohmann::json>& figures);

// The planet of the rules a sector belongs to, or null.
const nlohmann::json* planet_of(const nlohmann::json& rules, int sector);

// The reason a sector awaits rework, or "" when it does not.
std::string awaiting(const nlohmann::json& rules, int sector);

// The median widest window of a sector's timed (not free) legs; 0 without one.
double median_timed_window(const nlohmann::json& figures);

}  // namespace bot
