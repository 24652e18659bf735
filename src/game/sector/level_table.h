#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace game {

// The built-in level table: one file per sector in `<data>/levels/`, named by the sector
// number in three digits ("001.lvl" .. "065.lvl", bonus sectors "254.lvl" .. "261.lvl"),
// each holding that sector's level record. Line breaks in a file are not part of the
// record, so designers may keep one object record per line.
class LevelTable {
 public:
  enum class Status {
    kOk,          // the file was read
    kMissing,     // no file for this number (or a number no sector can have)
    kUnreadable,  // the file exists but could not be read
    kTooLarge,    // the file is far larger than any sector; it was not read
  };

  struct Entry {
    std::string record;  // "" unless kOk
    Status status = Status::kMissing;
  };

  // Sector numbers with a file name; anything else reads as missing.
  static constexpr int kFirstNumber = 1;
  static constexpr int kLastNumber = 999;
  // The largest sectors are tens of kilobytes; anything past this is not a level file.
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  // `levels_dir` is the folder holding the files, usually `<data dir>/levels`.
  explicit LevelTable(std::filesystem::path levels_dir);

  // The level record of a sector (1..65) or bonus sector (254..261). A number without a
  // readable file gives the empty record, which builds an empty sector.
  std::string Levellar(int number) const;

  // The same, telling why a record came back empty.
  Entry load(int number) const;

  // "001.lvl" for 1; "" for a number outside kFirstNumber..kLastNumber.
  static std::string file_name(int number);

  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace game
