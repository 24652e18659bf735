/*
 * Turns a JSON rule file into an ordered list of rules and picks a picture's group from that list.
 * Loading goes on after a faulty rule, so one run can report problems in several of them, and a
 * rule with a problem is left out of the result. Lookup walks the list in file order and stops at
 * the first rule that fits, so narrow rules have to stand before broad ones for the same folder.
 */
#include "groups.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

namespace artc {

bool valid_group_name(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

std::vector<GroupRule> load_group_rules(const std::filesystem::path& file,
                                        std::vector<std::string>& errors) {
  std::vector<GroupRule> rules;
  const std::string where = file.string();
  std::ifstream in(file);
  if (!in) {
    errors.push_back(where + ": cannot read the atlas group rules");
    return rules;
  }
  // With exceptions switched off, a syntax error gives a discarded value, so broken JSON and JSON
  // of the wrong shape share one message.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("groups") ||
      !doc["groups"].is_array()) {
    errors.push_back(where + ": expected {\"groups\": [rules]}");
    return rules;
  }
  for (const auto& [key, value] : doc.items()) {
    if (key != "groups") errors.push_back(where + ": unknown key \"" + key + "\"");
  }
  int index = 0;
  for (const auto& r : doc["groups"]) {
    // Rules count from 0, and a skipped rule still uses up its number, so the message names the
    // true array position.
    const std::string at = where + ": rule " + std::to_string(index++);
    if (!r.is_object()) {
      errors.push_back(at + " is not an object");
      continue;
    }
    GroupRule rule;
    bool ok = true;
    for (const auto& [key, value] : r.items()) {
      if (key == "min_side") {
        if (!value.is_number_integer() || value.get<int>() < 1) {
          errors.push_back(at + ": \"min_side\" must be a whole number of pixels");
          ok = false;
        } else {
          rule.min_side = value.get<int>();
        }
      } else if (!value.is_string()) {
        errors.push_back(at + ": \"" + key + "\" must be a string");
        ok = false;
      } else if (key == "folder") {
        rule.folder = value.get<std::string>();
      } else if (key == "match") {
        rule.pattern = value.get<std::string>();
      } else if (key == "group") {
        rule.group = value.get<std::string>();
      } else {
        errors.push_back(at + ": unknown key \"" + key +
                         "\" (expected folder, match, min_side, group)");
        ok = false;
      }
    }
    if (rule.folder.empty() || rule.group.empty()) {
      errors.push_back(at + " needs a \"folder\" and a \"group\"");
      ok = false;
    }
    if (!rule.pattern.empty()) {
      try {
        // Compiled once here and reused for each lookup; an empty pattern leaves match unset,
        // which group_of reads as the whole folder.
        rule.match.emplace(rule.pattern, std::regex::ECMAScript);
      } catch (const std::regex_error& e) {
        errors.push_back(at + ": \"match\" is not a valid pattern: " + e.what());
        ok = false;
      }
    }
    if (ok) rules.push_back(std::move(rule));
  }
  return rules;
}

std::optional<std::string> group_of(const std::vector<GroupRule>& rules, const std::string& folder,
                                    const std::string& name, int longest_side) {
  for (const GroupRule& rule : rules) {
    if (rule.folder != folder || longest_side < rule.min_side) continue;
    if (!rule.match) return rule.group;
    std::smatch m;
    if (!std::regex_match(name, m, *rule.match)) continue;
    // Fills in the captures: pattern "sp_Hero([0-9]+)_.*" with group "hero_$1" turns sp_Hero12_run
    // into hero_12.
    return m.format(rule.group);
  }
  return std::nullopt;
}

}  // namespace artc
