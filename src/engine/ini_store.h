#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An INI file opened for one access: read and write texts, then close to commit.
//
// Closing writes atomically: a new file beside the old one, flushed to disk, then renamed
// over it, so a crash at any moment leaves either the old or the new file whole.
// Values are returned exactly as stored (everything after the first '=', blanks included),
// so level records with '#', '|', '=' and brackets survive. Keys may contain brackets
// ("B[12]"). What a commit writes reads back exactly as it was written.
//
// A file with lines that are neither sections, keys, comments nor blank, or with names that
// could not be written back as they read, is "damaged": what can be read is read, and
// before the first commit the original is copied aside to "<name>.damaged-<n>" (once per
// distinct damage, the newest few kept) so the player's data is never silently thrown away.
class IniStore {
 public:
  // Files larger than this open as unreadable: reads give their fallbacks, writes are refused.
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

  IniStore();
  ~IniStore();
  IniStore(const IniStore&) = delete;
  IniStore& operator=(const IniStore&) = delete;

  // Opens (and reads) the file; a missing file opens as empty. Returns false only when the
  // file exists but cannot be read (permissions, a directory, a FIFO or a device, or larger
  // than kMaxFileBytes).
  bool open(const std::filesystem::path& file);
  bool is_open() const { return open_; }

  std::string read(std::string_view section, std::string_view key, std::string_view fallback) const;
  bool has(std::string_view section, std::string_view key) const;
  void write(std::string_view section, std::string_view key, std::string_view value);

  // Commits the writes (if any) and closes. Returns false if the commit failed, or if
  // writes were made while the store was not open (open() failed, or never called); the
  // old file is then untouched.
  bool close();

  // Every (section, key) of the file, in file order.
  std::vector<std::pair<std::string, std::string>> keys() const;

  // The caller found these values unusable: the file counts as damaged (it is copied aside
  // before the first commit) and the keys are left out of what the commit writes, as
  // unreadable lines are. Reads until then still see them.
  void mark_damaged(std::vector<std::pair<std::string, std::string>> keys);

  // True when the last opened file had unreadable lines or values marked damaged.
  bool damaged() const { return damaged_; }
  // Where the damaged original was kept, once it has been copied aside.
  const std::optional<std::filesystem::path>& kept_aside() const { return kept_aside_; }

  // Deletes the file. Returns true if it no longer exists.
  static bool remove_file(const std::filesystem::path& file);

  // Names a commit can write and read back unchanged: no control characters, no blanks at
  // either end; a section without ']', a key without '=' that does not start a comment or a
  // header. Writes under other names are refused (close() then returns false).
  static bool valid_section(std::string_view name);
  static bool valid_key(std::string_view key);

 private:
  void parse(const std::string& text);
  std::string serialize() const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::filesystem::path file_;
  bool open_ = false;
  bool dirty_ = false;
  bool lost_write_ = false;
  bool damaged_ = false;
  std::optional<std::filesystem::path> kept_aside_;
  std::vector<std::pair<std::string, std::string>> damaged_keys_;
  std::set<std::pair<std::string, std::string>> written_;
};

}  // namespace engine
