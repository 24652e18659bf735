#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class ReadStatus { kOk, kMissing, kNotRegular, kTooLarge, kUnreadable };

// Reads a whole file of at most `max_bytes` into `out`. Links are followed; what is then not a
// regular file (a FIFO, a device, a folder) is refused without waiting on it, and so is a file
// larger than the cap, however it grows while it is read. `out` is left empty unless kOk.
ReadStatus read_small_file(const std::filesystem::path& file, std::uintmax_t max_bytes,
                           std::string& out);

// Where a write to `file` lands: a symlink (a save file kept on another disk, or in a synced
// folder) is followed to its final target, so that the link stays and the target updates.
std::filesystem::path write_target(const std::filesystem::path& file);

// Writes `data` to a temporary file beside `file` (beside its target, for a symlink), flushes it to
// disk and renames it over `file`, so a crash at any moment leaves either the old or the new file
// whole. Clears temporaries that writers which died before their rename left behind. False on
// failure, with the old file untouched.
bool atomic_replace(const std::filesystem::path& file, const std::string& data);

// Removes every "<name>.tmp-<pid>" in `dir` whose writer is gone (a writer killed between
// writing and renaming), whatever file it was for. Returns how many went.
int remove_stale_temporaries_in(const std::filesystem::path& dir);

// Copies a file the game could not read to "<name>.damaged-<n>" (n one past the highest kept)
// and returns where it went; nothing when the copy failed. A copy with the same contents
// already kept is returned instead of a new one, and only the newest kKeptAside copies stay.
inline constexpr int kKeptAside = 3;
std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file);

// An advisory lock on a folder, held from take() to the end of the object (or the process:
// the system lets go of a killed process's lock, so a stale lock file never blocks). The lock
// file holds the holder's process id, for the message of the one that is refused.
class FolderLock {
 public:
  static constexpr const char* kFileName = "starlane.lock";
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Creates the folder (and its parents) when missing and takes its lock. False when another
  // process holds it (`holder` then gets its process id, 0 when unknown) or the folder cannot
  // be made or locked (`error` says why).
  bool take(const std::filesystem::path& dir, long& holder, std::string& error);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
