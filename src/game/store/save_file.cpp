/*
 * Runs work on the save file as short accesses: each opens a store, marks damaged values, hands
 * the caller's code a SaveAccess and closes the store, whose result tells whether the commit
 * succeeded. The calls for single values, sectors, bonuses, achievements, counters and level slots
 * are layers over that access. erase_keeping_coins bypasses it and builds a replacement file
 * instead. Both routes report to note_commit, and the take_ calls hand out pending notices.
 */
#include "game/store/save_file.h"

#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "game/store/scramble.h"

namespace game {

// A section not listed here counts as plain, so damaged_values skips it; a new section written
// with write_text or write_number belongs in this list.
bool save::is_scrambled(std::string_view section, std::string_view key) {
  if (section == kPref) return key != kHasRunBefore;
  return section == kLevelYildiz || section == kLevelPlaket || section == kLevelPuan ||
         section == kBonus || section == kAchi || section == kAc;
}

namespace {

// Keeps the scrambling sequence apart from the game's own sequence of the same seed.
std::uint64_t store_seed(std::uint64_t seed) {
  // Unsigned arithmetic wraps, so a seed gives the same result on every run, and since each step
  // is reversible, two different seeds never give the same result.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Scrambled keys that hold text; all the others hold numbers.
bool holds_text(std::string_view section, std::string_view key) {
  // A new text value must be added here, or damaged_values would test it as a number and report a
  // good value as damaged.
  return section == save::kPref && (key == "parameter_From_Room" || key == "parameter_Ship_Bag" ||
                                    key == "parameter_Roket_Bag");
}

// The scrambled values of the file that do not decode to what their key holds.
std::vector<std::pair<std::string, std::string>> damaged_values(const engine::IniStore& store) {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [section, key] : store.keys()) {
    if (!save::is_scrambled(section, key)) continue;
    std::optional<std::string> v = DeSecure_checked(store.read(section, key, ""));
    // Decoding alone is not enough: a value under a number key must also read as a number.
    if (!v || (!holds_text(section, key) && !is_number_text(*v))) out.emplace_back(section, key);
  }
  return out;
}

}  // namespace

std::string SaveAccess::read_text(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
  if (!store_.has(section, key)) return std::string(fallback);
  // A value that does not decode was damaged on disk: it reads as its default, and the
  // access that opened the file has marked it (the file is kept aside before a write).
  return DeSecure_checked(store_.read(section, key, "")).value_or(std::string(fallback));
}

double SaveAccess::read_number(std::string_view section, std::string_view key,
                               double fallback) const {
  // The fallback goes in as text, so an absent or undecodable value comes back as that number;
  // text that decodes but is no number is caught by the test below.
  std::string text = read_text(section, key, number_text(fallback));
  return is_number_text(text) ? text_number(text) : fallback;
}

void SaveAccess::write_text(std::string_view section, std::string_view key,
                            std::string_view value) {
  store_.write(section, key, Secur(value, random_));
}

void SaveAccess::write_number(std::string_view section, std::string_view key, double value) {
  write_text(section, key, number_text(value));
}

std::string SaveAccess::read_plain(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
  return store_.read(section, key, fallback);
}

void SaveAccess::write_plain(std::string_view section, std::string_view key,
                             std::string_view value) {
  store_.write(section, key, value);
}

SaveFile::SaveFile(std::filesystem::path directory, std::uint64_t seed)
    : path_(std::move(directory) / save::kFileName), random_(store_seed(seed)) {}

// The body runs before this returns, so callers may capture locals by reference, but it must not
// keep the SaveAccess, which ends with the call. Several reads or writes in one body share one
// open and one close.
bool SaveFile::access(const std::function<void(SaveAccess&)>& body) {
  engine::IniStore store;
  store.open(path_);  // an unreadable file reads as defaults and refuses writes
  // Must come before the body, so the store knows of the damage before any write and the scan sees
  // the values as they were on disk.
  store.mark_damaged(damaged_values(store));
  SaveAccess a(store, random_);
  body(a);
  bool ok = store.close();
  // Told once per copy: a damage met again (a write that keeps failing) keeps no new copy.
  if (store.kept_aside() && store.kept_aside() != damage_told_)
    damage_notice_ = damage_told_ = store.kept_aside();
  // Reached by accesses that only read as well, so their close result also counts.
  note_commit(ok);
  return ok;
}

std::string SaveFile::read_text(std::string_view section, std::string_view key,
                                std::string_view fallback) {
  std::string out;
  access([&](SaveAccess& a) { out = a.read_text(section, key, fallback); });
  return out;
}

double SaveFile::read_number(std::string_view section, std::string_view key, double fallback) {
  double out = 0;
  access([&](SaveAccess& a) { out = a.read_number(section, key, fallback); });
  return out;
}

bool SaveFile::write_text(std::string_view section, std::string_view key, std::string_view value) {
  return access([&](SaveAccess& a) { a.write_text(section, key, value); });
}

bool SaveFile::write_number(std::string_view section, std::string_view key, double value) {
  return access([&](SaveAccess& a) { a.write_number(section, key, value); });
}

// Absent results read as 0, so a sector never finished gives zeros throughout.
SectorBest SaveFile::sector_best(double sector) {
  SectorBest best;
  std::string key = number_text(sector);
  access([&](SaveAccess& a) {
    best.stars = a.read_number(save::kLevelYildiz, key, 0);
    best.medal = a.read_number(save::kLevelPlaket, key, 0);
    best.score = a.read_number(save::kLevelPuan, key, 0);
  });
  return best;
}

// Stars, medal and score are compared separately, so the stored best can mix runs: 2 stars and 500
// points followed by 3 stars and 400 points leaves 3 and 500. The return value is the best before
// this attempt, here 2 and 500, so the caller can tell what improved. Equal results are not
// rewritten, and a failed commit shows only through the failure notice.
SectorBest SaveFile::record_sector_result(double sector, const SectorBest& attempt) {
  SectorBest before;
  std::string key = number_text(sector);
  access([&](SaveAccess& a) {
    before.stars = a.read_number(save::kLevelYildiz, key, 0);
    before.medal = a.read_number(save::kLevelPlaket, key, 0);
    before.score = a.read_number(save::kLevelPuan, key, 0);
    if (attempt.medal > before.medal) a.write_number(save::kLevelPlaket, key, attempt.medal);
    if (attempt.stars > before.stars) a.write_number(save::kLevelYildiz, key, attempt.stars);
    if (attempt.score > before.score) a.write_number(save::kLevelPuan, key, attempt.score);
  });
  return before;
}

double SaveFile::star_total() {
  double total = 0;
  access([&](SaveAccess& a) {
    // One access covers all 120 keys; calling read_number on the SaveFile here would open the file
    // for each.
    for (int k = 0; k <= 119; ++k) total += a.read_number(save::kLevelYildiz, number_text(k), 0);
  });
  return total;
}

// Both ends are included; a first above last gives 0.
double SaveFile::score_sum(int first, int last) {
  double total = 0;
  access([&](SaveAccess& a) {
    for (int k = first; k <= last; ++k) total += a.read_number(save::kLevelPuan, number_text(k), 0);
  });
  return total;
}

// A bonus with nothing stored returns kNoBonusCountdown rather than 0.
double SaveFile::bonus_opening(double bonus) {
  return read_number(save::kBonus, number_text(bonus), save::kNoBonusCountdown);
}

bool SaveFile::set_bonus_opening(double bonus, double second_of_year) {
  return write_number(save::kBonus, number_text(bonus), second_of_year);
}

bool SaveFile::achievement_posted(std::string_view id) {
  return read_number(save::kAchi, id, 0) != 0;
}

bool SaveFile::mark_achievement_posted(std::string_view id) {
  return write_number(save::kAchi, id, 1);
}

double SaveFile::counter(std::string_view key) {
  return read_number(save::kAc, key, 0);
}

// Returns the new count, 1 for the first, or 0 when the commit failed. Reading and writing in one
// access keeps the two on the same opened store.
double SaveFile::increment_counter(std::string_view key) {
  double count = 0;
  bool ok = access([&](SaveAccess& a) {
    count = a.read_number(save::kAc, key, 0) + 1;
    a.write_number(save::kAc, key, count);
  });
  return ok ? count : 0;
}

std::string SaveFile::level_slot_key(int slot) {
  return "B[" + std::to_string(slot) + "]";
}

// Unlike set_level_slot this does not check the range; a slot with no record gives "".
std::string SaveFile::level_slot(int slot) {
  std::string out;
  access([&](SaveAccess& a) { out = a.read_plain(save::kLevels, level_slot_key(slot), ""); });
  return out;
}

// A slot outside the range returns false without opening the file, so no failure notice arises
// from it.
bool SaveFile::set_level_slot(int slot, std::string_view record) {
  if (slot < save::kFirstLevelSlot || slot > save::kLastLevelSlot) return false;
  return access([&](SaveAccess& a) { a.write_plain(save::kLevels, level_slot_key(slot), record); });
}

bool SaveFile::erase_keeping_coins(double coins) {
  // The fresh file is written whole beside the old one and then renamed over it, so a
  // crash in between never leaves the player with no file and no coins.
  std::filesystem::path target = engine::write_target(path_);
  std::filesystem::path fresh = target;
  fresh += ".erase";
  std::error_code ec;
  // A leftover from an interrupted erase must go first, or opening it would carry its contents
  // into the new file.
  std::filesystem::remove(fresh, ec);
  engine::IniStore store;
  store.open(fresh);
  store.write(save::kPref, save::kCoin, Secur(coins, random_));
  // The rename is tried only after a successful close, so an incomplete file never replaces the
  // old one.
  bool ok = store.close() && std::rename(fresh.c_str(), target.c_str()) == 0;
  if (!ok) std::filesystem::remove(fresh, ec);
  // This path does not go through access, so it has to report its own result.
  note_commit(ok);
  return ok;
}

// Repeated failures raise one notice: the first sets it, taking it marks it as told, and later
// failures stay silent until a commit succeeds. That success also drops a notice nobody has taken.
void SaveFile::note_commit(bool ok) {
  if (ok) {
    failure_notice_ = failure_told_ = false;
  } else if (!failure_told_) {
    failure_notice_ = true;
  }
}

std::optional<std::filesystem::path> SaveFile::take_save_failure_notice() {
  if (!failure_notice_) return std::nullopt;
  failure_notice_ = false;
  failure_told_ = true;
  return path_;
}

std::optional<std::filesystem::path> SaveFile::take_damage_notice() {
  auto notice = std::move(damage_notice_);
  // Moving from an optional leaves it holding a value, so without this reset the next call would
  // return a notice again. damage_told_ stays set, which keeps access from raising the same copy
  // twice.
  damage_notice_.reset();
  return notice;
}

}  // namespace game
