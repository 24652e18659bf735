#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A level record is the text form of a sector: object records joined by "#", each object
// record being its fields joined by "|". The level table, the editor's slots and the
// station snapshot all use it.

// Splits `text` at `delim`, keeping empty pieces, and always appends one extra empty piece:
// "a#b" gives {"a", "b", ""}, "" gives {"", ""}. Record and field loops visit every piece but
// the last, so every caller counts on that extra piece.
std::vector<std::string> explode(char delim, std::string_view text);
// The same pieces, as views into `text`.
std::vector<std::string_view> explode_views(char delim, std::string_view text);

// Writes a number the way records store it: whole values without a fraction ("704", "-11"),
// anything else with exactly two decimals ("0.57", and "320.00" for 319.999). Values that are
// not finite are written "0" so a record never carries "nan" or "inf".
std::string format_record_number(double value);

// Reads a record number: any decimal number, surrounding blanks allowed. Empty text, text
// that is not a number, and numbers out of range or not finite read as 0.
double parse_record_number(std::string_view text);
// The same, but nothing for blank text and for text that does not read as a finite number.
std::optional<double> try_parse_record_number(std::string_view text);

// True when `text` is only blanks (the snapshot writes a single space in the editor fields).
bool is_blank_field(std::string_view text);

inline constexpr int kObjectRecordFields = 18;
inline constexpr int kOldObjectRecordFields = 17;  // written before the animation frame

// One thing placed in a sector, field by field.
struct ObjectRecord {
  std::string kind;               // 1: `o_15`, `o_3_buz`, the markers `o_20` / `o_21`
  double x = 0, y = 0;            // 2, 3: anchor position
  double vx = 0, vy = 0;          // 4, 5: velocity, units per frame
  std::string path;               // 6: path number as written; "" and "0" mean path 0
  double pos = 0;                 // 7: fraction of the path already travelled
  double path_hiz = 0;            // 8: path speed
  double rotasyon_hiz = 0;        // 9: spin speed
  double rotation = 0;            // 10: degrees, clockwise, 0 up
  double body_x = 0, body_y = 0;  // 11, 12: where the physics body actually was
  // 13..16: the editor's phone frame and view. Empty in snapshots, written as " ".
  std::optional<double> phone_x, phone_y, view_x, view_y;
  double time = 0;              // 17: seconds (time limit, or seconds left)
  std::optional<double> frame;  // 18: animation frame; absent in old 17-field records

  // The number of "|" fields the record was read with (0 for a record built in code).
  int field_count = 0;

  // The path as an entity stores it: "0" becomes "", anything else as written.
  std::string entity_path() const { return path == "0" ? std::string() : path; }

  bool operator==(const ObjectRecord&) const = default;
};

// Reads one object record. Missing fields read as 0 (or empty), extra fields are ignored,
// fields that are not numbers read as 0; the result's field_count says how many fields
// there were. Never fails.
ObjectRecord read_object_record(std::string_view text);

// Writes the 18 fields (17 when `frame` is absent), joined by "|".
std::string write_object_record(const ObjectRecord& record);

// Reads every object record of a level record in order, skipping empty pieces (an empty
// record, or two "#" side by side). Records whose kind names no kind are kept: the loader
// skips them itself, after they have counted towards the sector's size.
std::vector<ObjectRecord> read_level_record(std::string_view text);

// Joins the object records with "#", none before the first or after the last.
std::string write_level_record(const std::vector<ObjectRecord>& records);

// The ice rule: a complete (18-field) record of a rock `o_3`..`o_8` whose frame is exactly 1
// stands for the rock's ice twin `o_3_buz`..`o_8_buz`. Returns the kind the loader creates.
std::string created_kind(const ObjectRecord& record);

}  // namespace game
