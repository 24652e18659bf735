/*
 * Turns a sector number into a file name and reads that file into a single-line record. Each load
 * goes to the disk again, as nothing is cached. The entry starts out as missing and empty, and the
 * record is filled in just before the status becomes kOk, so a failed load cannot return partial
 * text.
 */
#include "game/sector/level_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace game {

LevelTable::LevelTable(std::filesystem::path levels_dir) : dir_(std::move(levels_dir)) {}

std::string LevelTable::file_name(int number) {
  if (number < kFirstNumber || number > kLastNumber) return {};
  char name[16];
  // Pads to three digits: 7 gives "007.lvl".
  std::snprintf(name, sizeof name, "%03d.lvl", number);
  return name;
}

LevelTable::Entry LevelTable::load(int number) const {
  Entry entry;
  std::string name = file_name(number);
  if (name.empty()) return entry;

  std::filesystem::path file = dir_ / name;
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) return entry;
  // A folder that happens to bear a level file's name ends here.
  if (!std::filesystem::is_regular_file(status)) {
    entry.status = Status::kUnreadable;
    return entry;
  }
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    entry.status = Status::kUnreadable;
    return entry;
  }
  // The size is checked before reading, so an oversized file is not pulled into memory. Exactly 4
  // MiB still passes.
  if (size > kMaxFileBytes) {
    entry.status = Status::kTooLarge;
    return entry;
  }

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    entry.status = Status::kUnreadable;
    return entry;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    entry.status = Status::kUnreadable;
    return entry;
  }
  // A byte-order mark from a text editor would otherwise glue itself to the first kind.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  // No field holds a line break, so they only lay the file out for people.
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  entry.record = std::move(text);
  entry.status = Status::kOk;
  return entry;
}

std::string LevelTable::Levellar(int number) const {
  return load(number).record;
}

}  // namespace game
