#pragma once
// Which atlas group each picture is packed into. A screen keeps resident only the pages of
// the pictures it draws, so pictures drawn together share a group: one per hero skin, one
// per backdrop, the menu's, the map's, ...
//
// The rules live in one JSON file beside the art (assets/art/groups.json):
//   {"groups": [{"folder": "hero", "match": "sp_Hero([0-9]+)_.*", "group": "hero_$1"},
//               {"folder": "menu", "group": "menu"}, ...]}
// The first rule whose folder is the picture's folder, whose pattern (if any) matches the
// whole picture name and whose "min_side" (if any) the picture's longer side reaches gives
// the group; $1.. in "group" take the pattern's captures. Large pictures can so have pages
// of their own, so that a screen drawing a few of them keeps only those.

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace artc {

struct GroupRule {
  std::string folder;
  std::string pattern;  // empty: every picture of the folder
  std::optional<std::regex> match;
  std::string group;
  int min_side = 0;  // in pixels at one pixel per unit
};

// Reads the rules; problems are appended to `errors`, one readable line each.
std::vector<GroupRule> load_group_rules(const std::filesystem::path& file,
                                        std::vector<std::string>& errors);

// The group of a picture in `folder` named `name`, or nullopt when no rule takes it.
std::optional<std::string> group_of(const std::vector<GroupRule>& rules, const std::string& folder,
                                    const std::string& name, int longest_side);

// Group names become file names: letters, digits, '_' and '-'.
bool valid_group_name(const std::string& name);

}  // namespace artc
