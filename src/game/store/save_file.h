#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ini_store.h"
#include "engine/random.h"

namespace game {

// Sections and plain keys of savedata.ini.
namespace save {
inline constexpr std::string_view kFileName = "savedata.ini";
inline constexpr std::string_view kPref = "Pref";
inline constexpr std::string_view kLevelYildiz = "Level_Yildiz";  // best stars per sector
inline constexpr std::string_view kLevelPlaket = "Level_Plaket";  // best time medal per sector
inline constexpr std::string_view kLevelPuan = "Level_Puan";      // best score per sector
inline constexpr std::string_view kBonus = "Bonus";    // second of the year a bonus sector reopens
inline constexpr std::string_view kAchi = "Achi";      // achievements already posted
inline constexpr std::string_view kAc = "ac";          // counters that feed achievements
inline constexpr std::string_view kLevels = "Levels";  // the level editor's slots, plain
inline constexpr std::string_view kHasRunBefore = "daha_once_calistimi";  // plain, in Pref
inline constexpr std::string_view kCoin = "parameter_Coin";  // the one key an erase keeps
inline constexpr int kFirstLevelSlot = 1;
inline constexpr int kLastLevelSlot = 276;
// Read before the first countdown of a bonus sector was ever recorded.
inline constexpr double kNoBonusCountdown = -1;
// True for the keys whose values the game scrambles; sections it does not know are not.
bool is_scrambled(std::string_view section, std::string_view key);
}  // namespace save

// One open of the save file, handed to the body of SaveFile::access. Scrambled reads pass
// the scrambled default as the store's fallback, so an absent key gives the default's text.
class SaveAccess {
 public:
  std::string read_text(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  double read_number(std::string_view section, std::string_view key, double fallback) const;
  void write_text(std::string_view section, std::string_view key, std::string_view value);
  void write_number(std::string_view section, std::string_view key, double value);

  // Plain keys (daha_once_calistimi, Levels) are stored as they are.
  std::string read_plain(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  void write_plain(std::string_view section, std::string_view key, std::string_view value);

 private:
  friend class SaveFile;
  SaveAccess(engine::IniStore& store, engine::Random& random) : store_(store), random_(random) {}
  engine::IniStore& store_;
  engine::Random& random_;
};

// Best results of one sector.
struct SectorBest {
  double stars = 0;  // 0 to 3
  double medal = 0;  // 3 gold, 2 silver, 1 bronze, 0 none
  double score = 0;  // time left in microseconds
};

// savedata.ini in the save directory. Every call opens the file, reads or writes, and
// closes it, which commits; a writer of one key leaves every other key alone. Write calls
// return false when the commit failed (the file on disk is then unchanged).
class SaveFile {
 public:
  // `seed` is the game seed; scrambling draws from a generator of its own, so saving never
  // shifts the game's random sequence.
  SaveFile(std::filesystem::path directory, std::uint64_t seed);

  const std::filesystem::path& path() const { return path_; }

  // Opens the file once for several reads and writes.
  bool access(const std::function<void(SaveAccess&)>& body);

  // Single-key shortcuts (scrambled).
  std::string read_text(std::string_view section, std::string_view key, std::string_view fallback);
  double read_number(std::string_view section, std::string_view key, double fallback);
  bool write_text(std::string_view section, std::string_view key, std::string_view value);
  bool write_number(std::string_view section, std::string_view key, double value);

  // Sector results, keyed by the sector number.
  SectorBest sector_best(double sector);
  // Stores each part of `attempt` that beats the stored best; returns the bests as they
  // were before.
  SectorBest record_sector_result(double sector, const SectorBest& attempt);
  // Sum of the best stars under the keys "0" to "119".
  double star_total();
  // Sum of the best scores of sectors first..last.
  double score_sum(int first, int last);

  // Bonus countdowns: the second of the year from which the bonus sector opens again, or
  // save::kNoBonusCountdown when none was ever recorded.
  double bonus_opening(double bonus);
  bool set_bonus_opening(double bonus, double second_of_year);

  // Posted-achievement marks (section Achi, keyed by the platform identifier).
  bool achievement_posted(std::string_view id);
  bool mark_achievement_posted(std::string_view id);

  // Counters of section ac (cutebut, kl_l_arti, to_carp_say, mayexp).
  double counter(std::string_view key);
  // Adds one and returns the new count (0 if the commit failed).
  double increment_counter(std::string_view key);

  // The level editor's slots 1 to 276, plain level records. Writes outside the slot range
  // are refused.
  static std::string level_slot_key(int slot);
  std::string level_slot(int slot);
  bool set_level_slot(int slot, std::string_view record);

  // Replaces the whole file with one that holds only the scrambled coin count. The old
  // file stays whole until the new one is in place.
  bool erase_keeping_coins(double coins);

  // Set when a save file that could not be parsed was kept aside before a fresh one was
  // written. Returned once; the next screen tells the player where it went.
  std::optional<std::filesystem::path> take_damage_notice();

  // Set when a write could not be committed (a full disk, a read-only folder, a file that
  // could not be read and so is not replaced). Returned once; it is set again only after a
  // later write has gone through. Gives the save file's path.
  std::optional<std::filesystem::path> take_save_failure_notice();

 private:
  void note_commit(bool ok);

  std::filesystem::path path_;
  engine::Random random_;
  std::optional<std::filesystem::path> damage_notice_;
  std::optional<std::filesystem::path> damage_told_;
  bool failure_notice_ = false;
  bool failure_told_ = false;  // the notice of the current run of failures was taken
};

}  // namespace game
