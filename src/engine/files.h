#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where a write to `file` lands: a symlink (a save file kept on another disk, or in a synced
// folder) is followed to its final target, so that the link stays and the target updates.
std::filesystem::path write_target(const std::filesystem::path& file);

// Writes `data` to a temporary file beside `file` (beside its target, for a symlink), flushes it to
// disk and renames it over `file`, so a crash at any moment leaves either the old or the new file
// whole. Clears temporaries that writers which died before their rename left behind. False on
// failure, with the old file untouched.
bool atomic_replace(const std::filesystem::path& file, const std::string& data);

// Copies a file the game could not read to "<name>.damaged-<n>" (the first free n) and
// returns where it went; nothing when the copy failed.
std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file);

}  // namespace engine
