#include "engine/ini_store.h"

#define SI_NO_CONVERSION
// Debian ships the template bodies behind this switch; this is the one unit that uses them.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/files.h"

namespace engine {

struct IniStore::Impl {
  // Section and key names are case-sensitive: "Pref" and "pref" are different sections.
  CSimpleIniCaseA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
  Impl() { ini.SetSpaces(false); }
};

namespace {

// A line is readable when it is blank, a comment, a section header or holds a '='.
bool readable(const std::string& line) {
  auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return true;
  char c = line[first];
  if (c == ';' || c == '#') return true;
  if (c == '[') return line.find(']', first) != std::string::npos;
  return line.find('=') != std::string::npos && c != '=';
}

// The readable lines of `text`; `damaged` tells whether any other line was left out. A
// NUL byte ends its line, so what follows it still reads. Unreadable lines never reach the
// parser, which would otherwise glue them to their neighbours (a '[' without its ']' runs
// on to the next line) and write the glued text back.
std::string readable_lines(const std::string& text, bool& damaged) {
  damaged = false;
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(std::string_view("\n\0", 2), start);
    if (end == std::string::npos) end = text.size();
    if (end < text.size() && text[end] == '\0') damaged = true;
    std::string line = text.substr(start, end - start);
    if (readable(line)) {
      out += line;
      out += '\n';
    } else {
      damaged = true;
    }
    start = end + 1;
  }
  return out;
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
  damaged_keys_.clear();
  written_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file, std::ios::binary);
  // A file far larger than any save is not read at all (nor replaced).
  bool huge = std::filesystem::is_regular_file(file, ec) &&
              std::filesystem::file_size(file, ec) > kMaxFileBytes;
  if (!in || huge || std::filesystem::is_directory(file, ec)) {
    // Reads give their fallbacks; writes are refused, so a file we could not read is never
    // replaced by one that lacks its contents.
    open_ = false;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = readable_lines(buffer.str(), damaged_);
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
  written_.emplace(std::move(s), std::move(k));
  dirty_ = true;
}

std::vector<std::pair<std::string, std::string>> IniStore::keys() const {
  std::vector<std::pair<std::string, std::string>> out;
  CSimpleIniCaseA::TNamesDepend sections;
  impl_->ini.GetAllSections(sections);
  sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
  for (const auto& section : sections) {
    CSimpleIniCaseA::TNamesDepend names;
    impl_->ini.GetAllKeys(section.pItem, names);
    names.sort(CSimpleIniCaseA::Entry::LoadOrder());
    for (const auto& k : names) out.emplace_back(section.pItem, k.pItem);
  }
  return out;
}

void IniStore::mark_damaged(std::vector<std::pair<std::string, std::string>> keys) {
  if (keys.empty()) return;
  damaged_ = true;
  for (auto& k : keys) damaged_keys_.push_back(std::move(k));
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
  for (const auto& [section, key] : damaged_keys_) {
    // A key written since was given a fresh value: keep that one.
    if (written_.count({section, key})) continue;
    impl_->ini.Delete(section.c_str(), key.c_str(), true);
  }
  std::string data;
  if (impl_->ini.Save(data) < 0) return false;
  return atomic_replace(file_, data);
}

bool IniStore::remove_file(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return !std::filesystem::exists(file, ec);
}

}  // namespace engine
