#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

class SaveFile;

// Level files as the designers keep them beside the game (one object record per line, "#"
// at the end of every line but the last), and the moves between such a file and a slot of
// the save file.

// What reading a level file found: the record with its line breaks and byte-order mark
// dropped, or why the text is not a level record.
struct LevelFileCheck {
  std::string record;
  std::string error;  // empty when the text is a level record
  bool ok() const { return error.empty(); }
};

// Checks a level file's text: every object record has 17 or 18 fields, names a kind that
// a sector can hold, has a path that names one of the 30 paths (or none), and numbers that
// are finite decimals where numbers go (the editor's four fields may also be blank). The
// error names the line and the field.
LevelFileCheck check_level_text(std::string_view text);

// The file text of a level record: one object record per line, ending in a line break.
// The empty record gives an empty file.
std::string level_file_text(std::string_view record);

// Reads and checks a level file (at most 4 MiB).
LevelFileCheck read_level_file(const std::filesystem::path& file);

// Puts a checked level file into a slot; the slot and the save file are left alone when the
// file cannot be read or is not a level record. Returns the error, empty on success.
std::string import_slot(SaveFile& save, int slot, const std::filesystem::path& file);

// Why a level file may not be written at `file`, or "": not over one of the game's own files in
// the save folder (the save file, its kept-aside and temporary copies, the replays ...), a
// file that is not a regular one (a FIFO, a folder) or one that is read-only, and not into a
// folder that does not exist.
std::string export_target_error(const std::filesystem::path& save_dir,
                                const std::filesystem::path& file);

// Writes a slot's record to a level file, atomically. An empty slot, and a file
// export_target_error refuses, are refused (nothing is written). Returns the error, empty on
// success.
std::string export_slot(SaveFile& save, int slot, const std::filesystem::path& file);

// The command line's --import-slot / --export-slot: runs one of them on the save file in
// `save_dir` and returns the process exit code (0, or 1 with the reason on stderr).
int run_slot_command(const std::filesystem::path& save_dir, bool import, int slot,
                     const std::filesystem::path& file);

}  // namespace game
