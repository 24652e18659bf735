#include "game/sector/record_check.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <unordered_map>

#include "game/sector/objects/kind_table.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/paths.h"

namespace game {

namespace {

std::string number_for_message(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Shows a piece of raw text in a message: printable ASCII, at most 24 characters.
std::string shown(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 24)) {
    auto u = static_cast<unsigned char>(c);
    out += u >= 0x20 && u < 0x7f ? c : '?';
  }
  if (text.size() > 24) out += "...";
  return out;
}

// Beyond a million degrees an angle has lost its meaning (and most of its precision).
constexpr double kUsableRotation = 1e6;

struct NumberField {
  int field;
  const char* name;
  double limit;
};

// Numbers held to ±limit. Rotation is handled on its own.
constexpr NumberField kLimited[] = {
    {2, "x", record_limits::kCoordinate},
    {3, "y", record_limits::kCoordinate},
    {4, "velocity x", record_limits::kVelocity},
    {5, "velocity y", record_limits::kVelocity},
    {8, "path speed", record_limits::kPathSpeed},
    {9, "rotation speed", record_limits::kRotationSpeed},
    {11, "body x", record_limits::kCoordinate},
    {12, "body y", record_limits::kCoordinate},
    {13, "phone frame x", record_limits::kCoordinate},
    {14, "phone frame y", record_limits::kCoordinate},
    {15, "view x", record_limits::kCoordinate},
    {16, "view y", record_limits::kCoordinate},
    {17, "time", record_limits::kTime},
    {18, "animation frame", record_limits::kFrame},
};

double* field_value(ObjectRecord& r, int field) {
  switch (field) {
    case 2:
      return &r.x;
    case 3:
      return &r.y;
    case 4:
      return &r.vx;
    case 5:
      return &r.vy;
    case 7:
      return &r.pos;
    case 8:
      return &r.path_hiz;
    case 9:
      return &r.rotasyon_hiz;
    case 10:
      return &r.rotation;
    case 11:
      return &r.body_x;
    case 12:
      return &r.body_y;
    case 13:
      return r.phone_x ? &*r.phone_x : nullptr;
    case 14:
      return r.phone_y ? &*r.phone_y : nullptr;
    case 15:
      return r.view_x ? &*r.view_x : nullptr;
    case 16:
      return r.view_y ? &*r.view_y : nullptr;
    case 17:
      return &r.time;
    case 18:
      return r.frame ? &*r.frame : nullptr;
    default:
      return nullptr;
  }
}

// True when the kind reads its path field (the others ignore whatever it holds).
bool follows_path(const KindInfo& k) {
  return k.motion == Motion::kFollowPath || k.motion == Motion::kCollectible;
}

// Two objects are copies when their kind, place, motion and rotation read the same as
// written (numbers to two decimals).
std::string spot_key(const ObjectRecord& r) {
  std::string key = r.kind;
  for (double v : {r.x, r.y, r.vx, r.vy, r.pos, r.path_hiz, r.rotasyon_hiz, r.rotation}) {
    key += '|';
    // As written and read back: 0.001 is written "0.00", which reads as 0, and 11.999 is
    // written "12.00", which reads as 12 and is written "12". A number written with two
    // decimals reads back as itself, so dropping ".00" (and the sign of a zero) is the
    // whole of the round trip.
    std::string n = format_record_number(v);
    if (n.size() > 3 && n.compare(n.size() - 3, 3, ".00") == 0) n.resize(n.size() - 3);
    key += n == "-0" ? "0" : n;
  }
  key += '|';
  key += r.entity_path();
  return key;
}

}  // namespace

std::string describe(const RecordProblem& p) {
  if (p.record == 0) return p.message;
  std::string out = "record " + std::to_string(p.record);
  if (!p.kind.empty()) out += " (" + shown(p.kind) + ")";
  return out + ": " + p.message;
}

CheckedLevel read_checked_level_record(std::string_view text) {
  CheckedLevel out;
  std::vector<std::string_view> pieces = explode_views('#', text);
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>>
      spots;  // first record, copies left out
  std::size_t index = 0;
  std::size_t refused_over_count = 0;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (is_blank_field(pieces[i])) continue;
    ++index;
    if (out.records.size() >= record_limits::kObjects) {
      ++refused_over_count;
      continue;
    }
    ObjectRecord r = read_object_record(pieces[i]);
    auto problem = [&](std::string message, bool held = false) {
      out.problems.push_back({index, r.kind, std::move(message), held});
    };

    // A kind that names no kind still sizes the sector; the loader skips it.
    const KindInfo* kind = find_kind(r.kind);
    bool marker = r.kind == kind::hero_start || r.kind == kind::exit_marker;
    if (!marker && (!kind || !kind->in_records)) {
      if (r.kind.size() > record_limits::kKindName) r.kind.resize(record_limits::kKindName);
      problem("names no kind of object; it is skipped");
    }
    if (r.field_count < kOldObjectRecordFields)
      problem("has " + std::to_string(r.field_count) +
              " fields, 17 or 18 expected; the missing ones read as 0");

    // Fields that hold text where a number belongs read as 0; say so. The piece is walked in
    // place: a copy of every field of every record is most of a large sector's load.
    std::string_view rest = pieces[i];
    for (int f = 1; f <= std::min<int>(r.field_count, kObjectRecordFields); ++f) {
      std::size_t bar = rest.find('|');
      std::string_view raw = rest.substr(0, bar);
      rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
      if (f == 1 || f == 6 || is_blank_field(raw)) continue;
      if (!try_parse_record_number(raw))
        problem("field " + std::to_string(f) + " \"" + shown(raw) +
                "\" is not a usable number; read as 0");
    }

    for (const NumberField& nf : kLimited) {
      double* v = field_value(r, nf.field);
      if (!v || std::fabs(*v) <= nf.limit) continue;
      double held = std::copysign(nf.limit, *v);
      problem(std::string(nf.name) + " " + number_for_message(*v) + " is outside -" +
                  number_for_message(nf.limit) + ".." + number_for_message(nf.limit) + "; set to " +
                  number_for_message(held),
              true);
      *v = held;
    }
    if (r.pos < 0 || r.pos > 1) {
      double held = r.pos < 0 ? 0 : 1;
      problem("path position " + number_for_message(r.pos) + " is outside 0..1; set to " +
                  number_for_message(held),
              true);
      r.pos = held;
    }
    // Snapshots of long-spinning objects carry many turns; only absurd values are reported.
    if (std::fabs(r.rotation) > kUsableRotation) {
      problem("rotation " + number_for_message(r.rotation) + " is not a usable angle; set to 0");
      r.rotation = 0;
    } else if (std::fabs(r.rotation) > 360) {
      r.rotation = std::fmod(r.rotation, 360.0);
    }
    if (r.path.size() > record_limits::kPathField) {
      problem("the path field is " + std::to_string(r.path.size()) +
              " characters long; path 0 is used");
      r.path.clear();
    } else if (kind && follows_path(*kind)) {
      std::optional<int> n = PathSet::number_of(r.path);
      if (!n || *n >= PathSet::kCount)
        problem("path \"" + shown(r.path) + "\" names no path (0 to " +
                std::to_string(PathSet::kCount - 1) + "); the object holds still");
    }

    auto [it, fresh] = spots.try_emplace(spot_key(r), index, 0);
    if (!fresh) {
      ++it->second.second;
      continue;
    }
    out.records.push_back(std::move(r));
  }
  // Reported in the order of their keys, whatever order the table holds them in.
  std::map<std::string_view, std::pair<std::size_t, std::size_t>> copied;
  for (const auto& [key, seen] : spots)
    if (seen.second > 0) copied.emplace(key, seen);
  for (const auto& [key, seen] : copied) {
    out.problems.push_back({seen.first, std::string(key.substr(0, key.find('|'))),
                            std::to_string(seen.second) +
                                " exact copies of this object on the same spot were left out"});
  }
  if (refused_over_count > 0)
    out.problems.push_back({0, "",
                            "the level holds more than " + std::to_string(record_limits::kObjects) +
                                " objects; the last " + std::to_string(refused_over_count) +
                                " were left out"});
  return out;
}

std::vector<RecordProblem> check_level_record(std::string_view text) {
  return read_checked_level_record(text).problems;
}

}  // namespace game
