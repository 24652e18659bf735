#include "engine/ini_store.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#define SI_NO_CONVERSION
// Debian ships the template bodies behind this switch; this is the one unit that uses them.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

struct IniStore::Impl {
  // Section and key names are case-sensitive: "Pref" and "pref" are different sections.
  CSimpleIniCaseA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
  Impl() { ini.SetSpaces(false); }
};

namespace {

// A line is readable when it is blank, a comment, a section header or holds a '='.
bool all_lines_readable(const std::string& text) {
  if (text.find('\0') != std::string::npos) return false;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    char c = line[first];
    if (c == ';' || c == '#') continue;
    if (c == '[' && line.find(']', first) != std::string::npos) continue;
    if (line.find('=') != std::string::npos && line[first] != '=') continue;
    return false;
  }
  return true;
}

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

// Writes data to a sibling temporary file, flushes it and renames it over `file`.
bool atomic_replace(const std::filesystem::path& file, const std::string& data) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path tmp = file;
  tmp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // Make the rename itself durable.
  std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// A writer that died between writing its temporary file and renaming it leaves
// "<name>.tmp-<pid>" behind; clear those whose process is gone.
void remove_stale_temporaries(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string prefix = file.filename().string() + ".tmp-";
  std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::string pid_text = name.substr(prefix.size());
    if (pid_text.empty() || pid_text.find_first_not_of("0123456789") != std::string::npos) continue;
    long pid = std::strtol(pid_text.c_str(), nullptr, 10);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      std::filesystem::remove(entry.path(), ec);
  }
}

std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    if (std::filesystem::copy_file(file, aside, ec)) return aside;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

IniStore::IniStore() : impl_(std::make_unique<Impl>()) {}
IniStore::~IniStore() = default;

bool IniStore::open(const std::filesystem::path& file) {
  impl_->ini.Reset();
  file_ = file;
  open_ = true;
  dirty_ = false;
  lost_write_ = false;
  damaged_ = false;
  kept_aside_.reset();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file, std::ios::binary);
  if (!in || std::filesystem::is_directory(file, ec)) {
    // Reads give their fallbacks; writes are refused, so a file we could not read is never
    // replaced by one that lacks its contents.
    open_ = false;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  damaged_ = !all_lines_readable(text);
  // SimpleIni stops at a NUL byte: a NUL ends its line instead, so what follows still reads.
  std::replace(text.begin(), text.end(), '\0', '\n');
  impl_->ini.LoadData(text.c_str(), text.size());
  return true;
}

std::string IniStore::read(std::string_view section, std::string_view key,
                           std::string_view fallback) const {
  std::string s(section), k(key), f(fallback);
  const char* v = impl_->ini.GetValue(s.c_str(), k.c_str(), nullptr);
  return v ? std::string(v) : f;
}

bool IniStore::has(std::string_view section, std::string_view key) const {
  std::string s(section), k(key);
  return impl_->ini.GetValue(s.c_str(), k.c_str(), nullptr) != nullptr;
}

void IniStore::write(std::string_view section, std::string_view key, std::string_view value) {
  if (!open_) {
    lost_write_ = true;
    return;
  }
  std::string s(section), k(key), v(value);
  // Line breaks would split the value into lines of their own on the next read.
  for (char& c : v)
    if (c == '\n' || c == '\r') c = ' ';
  impl_->ini.SetValue(s.c_str(), k.c_str(), v.c_str());
  dirty_ = true;
}

bool IniStore::close() {
  if (!open_) {
    bool ok = !lost_write_;
    lost_write_ = false;
    return ok;
  }
  open_ = false;
  if (!dirty_) return true;
  dirty_ = false;
  std::error_code ec;
  if (damaged_ && !kept_aside_ && std::filesystem::exists(file_, ec)) {
    kept_aside_ = keep_aside(file_);
    if (!kept_aside_) return false;  // never overwrite what we could not keep
  }
  std::string data;
  if (impl_->ini.Save(data) < 0) return false;
  remove_stale_temporaries(file_);
  return atomic_replace(file_, data);
}

bool IniStore::remove_file(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return !std::filesystem::exists(file, ec);
}

}  // namespace engine
