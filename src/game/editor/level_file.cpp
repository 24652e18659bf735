/*
 * Moves levels between text files and slots of the save file, refusing bad input with a message
 * before anything is written. Import reads the file, checks every object record and then the level
 * as a whole, and only then stores the joined record. Export checks the slot number and the target
 * path, reads the slot and replaces the file in one step. Errors travel as strings throughout, an
 * empty one meaning success, until run_slot_command turns them into an exit code.
 */
#include "game/editor/level_file.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/files.h"
#include "game/sector/level_record.h"
#include "game/sector/objects/kind_table.h"
#include "game/sector/objects/paths.h"
#include "game/sector/record_check.h"
#include "game/store/save_file.h"

namespace game {

namespace {

// 4,194,304 bytes. The same limit applies to reading the file and to checking text that came from
// elsewhere.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
// Sectors are a few thousand units across; anything this far out is not a placement.
constexpr double kFarthest = 1e7;

// Indexed from 0 in the order of the record's fields, while messages count from 1: index 6, the
// path position, is reported as field 7.
constexpr const char* kFieldNames[kObjectRecordFields] = {"kind",
                                                          "x",
                                                          "y",
                                                          "velocity x",
                                                          "velocity y",
                                                          "path",
                                                          "path position",
                                                          "path speed",
                                                          "spin speed",
                                                          "rotation",
                                                          "body x",
                                                          "body y",
                                                          "phone frame x",
                                                          "phone frame y",
                                                          "editor view x",
                                                          "editor view y",
                                                          "time",
                                                          "animation frame"};

// A whole decimal number: optional sign, digits with at most one point, optional exponent.
bool is_decimal(std::string_view t, double& value) {
  if (t.empty() || t.size() > 64) return false;
  std::string s(t);
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  // strtod stops at the first character it cannot use, so "12abc" ends early and is refused here,
  // as is text with an embedded null.
  if (end != s.c_str() + s.size()) return false;
  for (char c : s)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' ||
          c == 'e' || c == 'E'))
      return false;  // no "inf", "nan", hex or blanks
  // Text such as "1e999" has only allowed characters but overflows to infinity, so it is caught
  // here.
  return std::isfinite(value);
}

// Control characters become question marks and long text is cut at 40 bytes, so a damaged field
// cannot break up or flood the error message.
std::string in_quotes(std::string_view t) {
  std::string s(t.substr(0, 40));
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return "\"" + s + (t.size() > 40 ? "...\"" : "\"");
}

// The field error for one object record, or "".
std::string check_object(std::string_view piece) {
  std::vector<std::string> fields = explode('|', piece);
  // The piece after the last bar is not counted as a field, so a record of 18 fields needs 18
  // bars, the last one closing the final field.
  int count = static_cast<int>(fields.size()) - 1;
  if (count != kObjectRecordFields && count != kOldObjectRecordFields)
    return "it has " + std::to_string(count) + " fields; an object record has 18 (or 17)";
  const std::string& kind = fields[0];
  if (kind.empty()) return "the kind name is empty";
  const KindInfo* info = find_kind(kind);
  // A kind that exists but cannot be stored in records gets the same answer as an unknown name.
  if (!info || !info->in_records) return "no kind is named " + in_quotes(kind);
  for (int i = 1; i < count; ++i) {
    const std::string& f = fields[static_cast<std::size_t>(i)];
    if (i == 5) {
      // The path has its own rule because it is looked up through PathSet instead of being read as
      // a decimal. An empty field is accepted as no path.
      std::optional<int> n = PathSet::number_of(f);
      if (!f.empty() && (!n || *n >= PathSet::kCount))
        return "field 6 (path) is " + in_quotes(f) + ", not a path number from 0 to 29";
      continue;
    }
    // Indexes 12 to 15 are the phone frame and editor view positions. Only these may hold what
    // is_blank_field accepts; elsewhere a field must be truly empty or a number.
    bool editor_field = i >= 12 && i <= 15;
    if (f.empty() || (editor_field && is_blank_field(f))) continue;  // reads as 0
    double v = 0;
    if (!is_decimal(f, v))
      return "field " + std::to_string(i + 1) + " (" + kFieldNames[i] + ") is " + in_quotes(f) +
             ", not a number";
    if (std::fabs(v) > kFarthest)
      return "field " + std::to_string(i + 1) + " (" + kFieldNames[i] + ") is " + in_quotes(f) +
             ", out of range";
  }
  return {};
}

}  // namespace

LevelFileCheck check_level_text(std::string_view text) {
  LevelFileCheck out;
  if (text.size() > kMaxFileBytes) {
    out.error = "the file is larger than 4 MiB";
    return out;
  }
  // The mark has to go before splitting, or it would become part of the first record's kind name
  // and that kind would not be found.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.find('\0') != std::string_view::npos) {
    out.error = "the file holds binary data";
    return out;
  }
  // Split the text as written, so errors can name the line each record starts on.
  int line = 1;
  std::size_t start = 0;
  int index = 0;
  std::string record;
  record.reserve(text.size());
  for (;;) {
    std::size_t hash = text.find('#', start);
    std::string_view raw =
        text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
    std::string piece;
    int first_line = line;
    bool seen = false;
    for (char c : raw) {
      if (c == '\n') {
        ++line;
        continue;
      }
      if (c == '\r') continue;
      if (!seen) first_line = line;
      seen = true;
      piece += c;
    }
    // Blanks between separators are no record.
    if (piece.find_first_not_of(" \t") == std::string::npos) piece.clear();
    if (!piece.empty()) {
      // Only pieces with content are numbered, so doubled separators do not shift the record
      // number in an error.
      ++index;
      std::string why = check_object(piece);
      if (!why.empty()) {
        out.error = "line " + std::to_string(first_line) + ", object record " +
                    std::to_string(index) + ": " + why;
        return out;
      }
    }
    // The separator is added even after an empty piece, so "A##B" is kept as "A##B", while the
    // line breaks are gone.
    record += piece;
    if (hash == std::string_view::npos) break;
    record += '#';
    start = hash + 1;
  }
  // An empty file (or one of blanks, a byte-order mark or separators alone) is no level: it
  // would wipe the slot.
  if (index == 0) {
    out.error = "the file holds no object record";
    return out;
  }
  // What the sector loader would hold to its limits or leave out is refused here, so a
  // slot never holds a level that plays differently from the file.
  std::vector<RecordProblem> problems = check_level_record(record);
  if (!problems.empty()) {
    // Only the first problem is spelled out; with three problems the message ends in "(and 2
    // more)".
    out.error = describe(problems.front());
    if (problems.size() > 1) out.error += " (and " + std::to_string(problems.size() - 1) + " more)";
    return out;
  }
  // Empty pieces are skipped by every reader; keep the record as the designer wrote it.
  out.record = std::move(record);
  return out;
}

// The inverse of the joining in check_level_text: "A#B" becomes "A#" and "B" on lines of their
// own, and reading that back drops the breaks and gives "A#B" again.
std::string level_file_text(std::string_view record) {
  std::string out;
  out.reserve(record.size() + record.size() / 40 + 1);
  for (char c : record) {
    out += c;
    if (c == '#') out += '\n';
  }
  if (!out.empty()) out += '\n';
  return out;
}

LevelFileCheck read_level_file(const std::filesystem::path& file) {
  LevelFileCheck out;
  std::string text;
  switch (engine::read_small_file(file, kMaxFileBytes, text)) {
    case engine::ReadStatus::kOk:
      break;
    case engine::ReadStatus::kMissing:
    case engine::ReadStatus::kNotRegular:
      out.error = "there is no level file " + file.string();
      return out;
    case engine::ReadStatus::kTooLarge:
      out.error = file.string() + " is larger than 4 MiB";
      return out;
    case engine::ReadStatus::kUnreadable:
      out.error = "cannot read " + file.string();
      return out;
  }
  out = check_level_text(text);
  // The checker knows only the text, so the file name is put in front of its error here.
  if (!out.ok()) out.error = file.string() + ": " + out.error;
  return out;
}

std::string import_slot(SaveFile& save, int slot, const std::filesystem::path& file) {
  if (slot < save::kFirstLevelSlot || slot > save::kLastLevelSlot)
    return "there is no slot " + std::to_string(slot) + " (slots are 1 to 276)";
  // The whole check runs before the save file is touched, which is what leaves the slot's old
  // level in place when the file is refused.
  LevelFileCheck check = read_level_file(file);
  if (!check.ok()) return check.error;
  if (!save.set_level_slot(slot, check.record))
    return "the save file " + save.path().string() + " could not be written";
  return {};
}

namespace {

// `path` is `owned`, a kept-aside or temporary copy beside it ("savedata.ini.damaged-2"), or
// inside it (the replays folder).
bool is_or_beside(const std::filesystem::path& path, const std::filesystem::path& owned) {
  if (path.parent_path() == owned.parent_path()) {
    // The added dot keeps the match to copies: "savedata.ini.damaged-2" counts as the game's,
    // "savedata.ini2" does not.
    std::string name = path.filename().string(), own = owned.filename().string();
    if (name == own || name.rfind(own + ".", 0) == 0) return true;
  }
  // Seen from the replays folder, a file inside it is just its own name, while a neighbour starts
  // with "..". An empty result means no relative path exists, so the file lies outside.
  std::filesystem::path rel = path.lexically_relative(owned);
  return !rel.empty() && rel.begin()->string() != "..";
}

}  // namespace

std::string export_target_error(const std::filesystem::path& save_dir,
                                const std::filesystem::path& file) {
  std::error_code ec;
  // Where the write would land: a link is followed, as the write itself follows it.
  std::filesystem::path target = engine::write_target(file);
  // A bare name such as "level.txt" has no parent path and is taken to be in the current folder.
  std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec))
    return "there is no folder " + folder.string() + " to write " + file.string() + " into";
  // The game's own files, as named in the save folder and where their links lead.
  static constexpr const char* kOwned[] = {"savedata.ini",  "desktop.ini",    "social_login",
                                           "services.json", "particuler.ini", "starlane.lock",
                                           "replays"};
  std::vector<std::filesystem::path> owned;
  std::filesystem::path saves = std::filesystem::weakly_canonical(save_dir, ec);
  // Each name is listed twice, once as it stands in the save folder and once resolved, so a save
  // file that is itself a link is protected at both ends. weakly_canonical also accepts names that
  // do not exist yet.
  for (const char* name : kOwned) {
    owned.push_back(saves / name);
    owned.push_back(std::filesystem::weakly_canonical(engine::write_target(saves / name), ec));
  }
  std::filesystem::path named = file.has_parent_path() ? file.parent_path() : ".";
  // Only the folder is resolved here and the last name is kept. Resolving all of it would lose the
  // name of a link that stands in the save folder; the loop below tests the fully resolved target
  // as well.
  named = std::filesystem::weakly_canonical(named, ec) / file.filename();
  for (const std::filesystem::path& p : {named, std::filesystem::weakly_canonical(target, ec)})
    for (const std::filesystem::path& o : owned)
      if (!o.empty() && !p.empty() && is_or_beside(p, o))
        return file.string() + " is one of the game's own files; choose another name";
  std::filesystem::file_status st = std::filesystem::status(target, ec);
  // A target that does not exist yet skips these tests and is accepted.
  if (std::filesystem::exists(st)) {
    if (!std::filesystem::is_regular_file(st))
      return file.string() + " is not a regular file; choose another name";
    // The mode too: the superuser may write where the file says it is read-only.
    if (::access(target.c_str(), W_OK) != 0 ||
        (st.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
      return file.string() + " is read-only; it is left as it is";
  }
  return {};
}

std::string export_slot(SaveFile& save, int slot, const std::filesystem::path& file) {
  if (slot < save::kFirstLevelSlot || slot > save::kLastLevelSlot)
    return "there is no slot " + std::to_string(slot) + " (slots are 1 to 276)";
  // The target is checked before the slot is read, so a bad path is reported even when the slot is
  // empty too.
  std::string refused = export_target_error(save.path().parent_path(), file);
  if (!refused.empty()) return refused;
  std::string record = save.level_slot(slot);
  if (record.empty()) return "slot " + std::to_string(slot) + " is empty";
  // The replacement is atomic, so a failed write does not leave a half-written level in place of
  // an earlier export.
  if (!engine::atomic_replace(file, level_file_text(record)))
    return "cannot write " + file.string();
  return {};
}

int run_slot_command(const std::filesystem::path& save_dir, bool import, int slot,
                     const std::filesystem::path& file) {
  std::error_code ec;
  // The folder is made for both directions, before the save file in it is opened.
  std::filesystem::create_directories(save_dir, ec);
  SaveFile save(save_dir, 1);
  std::string error = import ? import_slot(save, slot, file) : export_slot(save, slot, file);
  if (!error.empty()) {
    std::fprintf(stderr, "starlane: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace game
