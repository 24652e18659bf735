/*
 * Reads and replaces small files so that a crash or an odd file type does no harm to the data,
 * keeps copies of damaged files, and locks a folder against a second process. atomic_replace
 * resolves symlinks, clears leftovers of dead writers, then writes a temporary file and renames it
 * into place. The process id in the temporary's name links the two halves: it keeps running
 * writers apart and lets the cleanup tell which are gone.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/host.h"

namespace engine {

namespace {

// write() may take only part of the data or be interrupted by a signal, so this goes on from where
// it stopped until nothing is left.
bool write_all(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The process id of a temporary file "<name>.tmp-<pid>" beside a file named `prefix` (any
// name when `prefix` is empty); 0 when the name is not one.
long temporary_pid(const std::string& name, const std::string& prefix) {
  // For "game.sav.tmp-1234" the part before the last ".tmp-" must equal the prefix and 1234 is
  // returned. The limit of 9 digits keeps the number within a 32-bit process id.
  std::size_t at = name.rfind(".tmp-");
  if (at == std::string::npos || at == 0 || (!prefix.empty() && name.substr(0, at) != prefix))
    return 0;
  std::string pid_text = name.substr(at + 5);
  if (pid_text.empty() || pid_text.size() > 9 ||
      pid_text.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return std::strtol(pid_text.c_str(), nullptr, 10);
}

// Removes the temporaries in `dir` (of `prefix`, or of any name) whose writer is gone.
int remove_dead_writers_temporaries(const std::filesystem::path& dir, const std::string& prefix) {
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means it is
    // gone; a refusal for lack of rights means another user's process is alive, and its file
    // stays. The pid > 0 test matters because kill() takes 0 as the caller's whole process group.
    long pid = temporary_pid(entry.path().filename().string(), prefix);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH &&
        entry.is_regular_file(ec) && std::filesystem::remove(entry.path(), ec))
      ++removed;
  }
  return removed;
}

// A writer that died between writing its temporary file and renaming it leaves
// "<name>.tmp-<pid>" behind; clear those whose process is gone.
void remove_stale_temporaries(const std::filesystem::path& file) {
  remove_dead_writers_temporaries(file.has_parent_path() ? file.parent_path() : ".",
                                  file.filename().string());
}

bool write_and_rename(const std::filesystem::path& file, const std::string& data) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path tmp = file;
  tmp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // an empty or partial file.
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  // close() stands first so that it runs even when the write has failed, and its own error counts
  // as well.
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // Make the rename itself durable.
  std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  // The new file is already in place here, so a folder that cannot be opened does not turn the
  // result into a failure.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

int remove_stale_temporaries_in(const std::filesystem::path& dir) {
  return remove_dead_writers_temporaries(dir, "");
}

std::filesystem::path write_target(const std::filesystem::path& file) {
  std::filesystem::path p = file;
  std::error_code ec;
  // The hop limit ends a chain of links that points back at itself.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
    std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    // A relative link target is taken from the folder the link is in, not from the working
    // directory.
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}

bool atomic_replace(const std::filesystem::path& file, const std::string& data) {
  // Renaming over a symlink would replace the link itself, so the target is resolved first and the
  // temporary is made beside it, on the same file system, as rename() requires.
  std::filesystem::path target = write_target(file);
  remove_stale_temporaries(target);
  if (!write_and_rename(target, data)) return false;
  host::file_replaced();  // a web page copies the whole file on to IndexedDB
  return true;
}

ReadStatus read_small_file(const std::filesystem::path& file, std::uintmax_t max_bytes,
                           std::string& out) {
  out.clear();
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? ReadStatus::kMissing : ReadStatus::kUnreadable;
  struct stat st {};
  ReadStatus status = ReadStatus::kOk;
  if (::fstat(fd, &st) != 0) {
    status = ReadStatus::kUnreadable;
  } else if (!S_ISREG(st.st_mode)) {
    status = ReadStatus::kNotRegular;
  } else if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    status = ReadStatus::kTooLarge;
  } else {
    std::string data(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    char extra[4096];
    while (true) {
      // Once the size reported by fstat is filled, reading goes on into the spare buffer, so the
      // end is found by a read of 0 bytes and not assumed. A file of 100 bytes that grew by 10 is
      // read whole, as 110.
      char* into = got < data.size() ? data.data() + got : extra;
      std::size_t room = got < data.size() ? data.size() - got : sizeof extra;
      ssize_t n = ::read(fd, into, room);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        status = ReadStatus::kUnreadable;
        break;
      }
      if (n == 0) break;
      if (into == extra) data.append(extra, static_cast<std::size_t>(n));
      got += static_cast<std::size_t>(n);
      if (got > max_bytes) {
        status = ReadStatus::kTooLarge;  // it grew while it was read
        break;
      }
    }
    if (status == ReadStatus::kOk) {
      // Cuts off the unused tail when the file shrank after fstat.
      data.resize(got);
      out = std::move(data);
    }
  }
  ::close(fd);
  return status;
}

namespace {

std::string slurp(const std::filesystem::path& file) {
  std::string text;
  read_small_file(file, std::uintmax_t{1} << 30, text);
  return text;
}

}  // namespace

std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string prefix = file.filename().string() + ".damaged-";
  std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  std::vector<std::pair<long long, std::filesystem::path>> kept;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::string n = name.substr(prefix.size());
    if (n.empty() || n.size() > 15 || n.find_first_not_of("0123456789") != std::string::npos)
      continue;
    kept.emplace_back(std::stoll(n), entry.path());
  }
  // Sorted by number, not by name, so that 10 comes after 9 and the last entry is the newest.
  std::sort(kept.begin(), kept.end());
  // The same damage met again (a read-only start, a write that failed) keeps no second copy.
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::string contents;
  for (const auto& [n, path] : kept) {
    std::error_code size_ec;
    // Sizes are compared first, so contents are read only for a copy that could match.
    if (std::filesystem::file_size(path, size_ec) != size || size_ec) continue;
    if (contents.empty() && size > 0) contents = slurp(file);
    if (slurp(path) == contents) return path;
  }
  long long next = kept.empty() ? 1 : kept.back().first + 1;
  std::filesystem::path aside = file;
  aside += ".damaged-" + std::to_string(next);
  if (!std::filesystem::copy_file(file, aside, ec)) return std::nullopt;
  kept.emplace_back(next, aside);
  // With copies 1 to 3 kept and 4 just added, the list has four entries and only copy 1 is
  // removed.
  for (std::size_t i = 0; i + kKeptAside < kept.size(); ++i)
    std::filesystem::remove(kept[i].second, ec);
  return aside;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is let go before the other's is taken over; the source is left with -1
    // so that its destructor does not close the descriptor.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool FolderLock::take(const std::filesystem::path& dir, long& holder, std::string& error) {
  holder = 0;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    error = "cannot make the folder " + dir.string();
    return false;
  }
  std::filesystem::path file = dir / kFileName;
  // O_NOFOLLOW refuses a symlink in place of the lock file, and O_NONBLOCK keeps the open from
  // hanging on a FIFO. The file is not truncated here, since it may hold another process's id.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = file.string() + " is not a regular file";
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved before pread and close can change it. EWOULDBLOCK means somebody holds the
    // lock: false with the error text left alone, which lets the caller tell this from a real
    // failure.
    int e = errno;
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n > 0) holder = std::strtol(text, nullptr, 10);
    ::close(fd);
    if (e == EWOULDBLOCK) return false;
    error = "cannot lock " + file.string() + ": " + std::strerror(e);
    return false;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  // The process id is only information for others; the lock is held even if writing it fails.
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  // The earlier lock is released only now, so a take() that fails leaves it held.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return true;
}

}  // namespace engine
