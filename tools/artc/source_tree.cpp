/*
 * Walks a two-level folder tree into a name-sorted list of pictures and checks the sources on the
 * way. Within a group the pictures are gathered first and the JSON sidecars held back, because a
 * sidecar can only be attached once its picture is known. Most problems are appended to the error
 * list while the scan goes on, so a faulty picture can still be in the result and the caller has
 * to look at the errors. The scan only stores a sidecar's origin and bbox; apply_sidecar settles
 * the final values once the caller has filled in the pixel size.
 */
#include "source_tree.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace artc {
namespace {

bool valid_name(const std::string& name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Reads at most limit bytes. The buffer is cut to the count that arrived, so a short file gives a
// short string and one that cannot be opened gives an empty one.
std::string read_head(const fs::path& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  std::string text(limit, '\0');
  in.read(text.data(), static_cast<std::streamsize>(limit));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// Value of attribute `name` inside one start tag, or nullopt.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // The name must follow white space, so a search for width passes over stroke-width and tries
    // the next hit.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    // A hit with no = behind it, such as the same word inside another attribute's value, is passed
    // over as well.
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string::npos) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

// A plain pixel length: digits with an optional fraction and an optional "px".
bool pixel_length(std::string v) {
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.pop_back();
  // 64px becomes 64 and passes. 100% and 4em keep characters that strtod does not use up, so they
  // fail the end check below. A bare "px" is left whole by the size test and fails there too.
  if (v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0) v.resize(v.size() - 2);
  if (v.empty()) return false;
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  return end && *end == '\0' && d > 0;
}

// The pixel size comes from the root element's width and height; without them librsvg
// guesses, and the picture would not have the size its author meant.
void check_svg(const fs::path& root, const fs::path& relative, std::vector<std::string>& errors) {
  // Only the first 8192 bytes are searched, so the root tag has to begin and close within them.
  const std::string head = read_head(root / relative, 8192);
  size_t start = head.find("<svg");
  // Skips elements whose names merely begin with svg: the real one is followed by white space or
  // >.
  while (start != std::string::npos && start + 4 < head.size() &&
         !std::isspace(static_cast<unsigned char>(head[start + 4])) && head[start + 4] != '>') {
    start = head.find("<svg", start + 1);
  }
  // A missing element and a tag left open both come out as npos, so one error covers the two.
  const size_t end = start == std::string::npos ? start : head.find('>', start);
  if (end == std::string::npos) {
    errors.push_back(relative.string() + ": not an SVG file (no <svg> element near the start)");
    return;
  }
  const std::string element = head.substr(start, end - start);
  for (const char* attr : {"width", "height"}) {
    auto value = attribute(element, attr);
    if (!value || !pixel_length(*value)) {
      errors.push_back(relative.string() + ": the <svg> element needs a pixel " + attr +
                       " attribute (for example " + attr + "=\"64\")");
    }
  }
}

// "00.svg" .. "999.svg": the frame number and its digit count, or -1.
int frame_number(const std::string& file, size_t& digits) {
  // Six characters is the shortest fit, two digits and the extension. 007.svg gives 7 with digits
  // set to 3, while 7.svg and 0007.svg give -1 and leave digits untouched.
  if (file.size() < 6 || file.compare(file.size() - 4, 4, ".svg") != 0) return -1;
  const std::string stem = file.substr(0, file.size() - 4);
  if (stem.size() < 2 || stem.size() > 3) return -1;
  for (char c : stem) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  }
  digits = stem.size();
  return std::stoi(stem);
}

// Copies the sidecar's values into the picture. A bad value is reported and skipped while the
// other keys are still read, so a picture can keep a good origin beside a refused bbox.
void read_sidecar(Picture& pic, const fs::path& root, std::vector<std::string>& errors) {
  const std::string where = pic.sidecar.string();
  std::ifstream in(root / pic.sidecar);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    errors.push_back(where + ": not a JSON object");
    return;
  }
  for (const auto& [key, value] : j.items()) {
    if (key == "origin") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
          !value[1].is_number()) {
        errors.push_back(where + ": \"origin\" must be [x, y]");
        continue;
      }
      pic.sidecar_origin = std::array<double, 2>{value[0].get<double>(), value[1].get<double>()};
    } else if (key == "bbox") {
      bool ok = value.is_array() && value.size() == 4;
      // Testing ok in the loop condition keeps value from being indexed when it is not an array of
      // four.
      for (size_t i = 0; ok && i < 4; ++i) ok = value[i].is_number_integer();
      if (!ok) {
        errors.push_back(where + ": \"bbox\" must be [left, top, right, bottom] in whole pixels");
        continue;
      }
      pic.sidecar_bbox = std::array<int, 4>{value[0].get<int>(), value[1].get<int>(),
                                            value[2].get<int>(), value[3].get<int>()};
    } else if (key == "aliases") {
      if (!value.is_array()) {
        errors.push_back(where + ": \"aliases\" must be a list of names");
        continue;
      }
      for (const auto& a : value) {
        if (!a.is_string() || !valid_name(a.get<std::string>())) {
          errors.push_back(where + ": alias " + a.dump() + " is not a valid picture name");
          continue;
        }
        pic.aliases.push_back(a.get<std::string>());
      }
    } else {
      errors.push_back(where + ": unknown key \"" + key + "\" (expected origin, bbox or aliases)");
    }
  }
}

// Gathers a folder's frames in numeric order, whatever order the directory lists them in. At a gap
// the frames before it stay in pic and those after it are dropped.
void scan_frames(Picture& pic, const fs::path& root, const fs::path& dir_rel,
                 std::vector<std::string>& errors) {
  std::map<int, fs::path> numbered;
  // Has one entry per digit width seen, so more than one entry means that widths are mixed.
  std::map<size_t, int> digit_counts;
  for (const auto& entry : fs::directory_iterator(root / dir_rel)) {
    const std::string file = entry.path().filename().string();
    if (file[0] == '.') continue;
    size_t digits = 0;
    const int n = frame_number(file, digits);
    if (!entry.is_regular_file() || n < 0) {
      errors.push_back((dir_rel / file).string() +
                       ": unexpected entry in a frame folder (frames are 00.svg, 01.svg, ...)");
      continue;
    }
    ++digit_counts[digits];
    numbered[n] = dir_rel / file;
  }
  if (numbered.empty()) {
    errors.push_back(dir_rel.string() + ": frame folder holds no frames");
    return;
  }
  const size_t count = numbered.size();
  // The width follows from the number of frames: up to 99 take two digits, 100 or more take three.
  // A folder running from 00.svg to 99.svg holds 100 frames and is therefore reported.
  const size_t digits = count > 99 ? 3 : 2;
  if (digit_counts.size() != 1 || digit_counts.begin()->first != digits) {
    errors.push_back(dir_rel.string() + ": frame files must be numbered with " +
                     std::to_string(digits) + " digits for " + std::to_string(count) + " frames");
  }
  int expected = 0;
  // The map iterates by rising frame number, so the first mismatch is the first gap: 0, 1, 3 stops
  // with expected at 2.
  for (const auto& [n, path] : numbered) {
    if (n != expected) {
      std::ostringstream msg;
      msg << dir_rel.string() << ": frame " << std::string(digits - 1, '0') << expected
          << " is missing (frames must run from 0 without gaps; next found is "
          << path.filename().string() << ")";
      errors.push_back(msg.str());
      return;
    }
    pic.frames.push_back({path});
    ++expected;
  }
}

}  // namespace

void scan_source_tree(const fs::path& root, std::vector<Picture>& pictures,
                      std::vector<std::string>& errors) {
  // With an error code passed in, a root that cannot be examined is reported below instead of
  // throwing.
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    errors.push_back(root.string() + ": art source folder not found");
    return;
  }
  std::vector<fs::path> groups;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.is_directory() && entry.path().filename().string()[0] != '.') {
      groups.push_back(entry.path().filename());
    }
  }
  // Directory order is unspecified. Sorting fixes the order of the messages and which of two
  // duplicates counts as the first.
  std::sort(groups.begin(), groups.end());

  std::map<std::string, std::string> owner;  // name -> where it was defined
  // Registers a name for one place. emplace leaves an existing entry alone, so a third use is
  // still reported against the first. Picture names and aliases go through the same map, so an
  // alias can clash with a picture in another group.
  auto claim = [&](const std::string& name, const std::string& where) {
    auto [it, fresh] = owner.emplace(name, where);
    if (!fresh) {
      errors.push_back("duplicate picture name '" + name + "': " + it->second + " and " + where +
                       " (names must be unique across all groups)");
    }
  };

  for (const auto& group : groups) {
    // Keyed by picture name for the sidecar lookup. If a group holds both run/ and run.svg, claim
    // reports the clash and the later entry replaces the earlier one here.
    std::map<std::string, Picture> in_group;
    std::vector<fs::path> sidecars;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(root / group)) entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    for (const auto& path : entries) {
      const std::string file = path.filename().string();
      if (file[0] == '.') continue;
      const fs::path rel = group / file;
      if (fs::is_directory(path)) {
        Picture pic;
        pic.name = file;
        pic.group = group.string();
        scan_frames(pic, root, rel, errors);
        for (const auto& f : pic.frames) check_svg(root, f.relative, errors);
        if (!valid_name(file)) errors.push_back(rel.string() + ": not a valid picture name");
        claim(file, rel.string() + "/");
        in_group[file] = std::move(pic);
      } else if (path.extension() == ".svg") {
        Picture pic;
        pic.name = path.stem().string();
        pic.group = group.string();
        pic.frames.push_back({rel});
        check_svg(root, rel, errors);
        if (!valid_name(pic.name)) errors.push_back(rel.string() + ": not a valid picture name");
        claim(pic.name, rel.string());
        in_group[pic.name] = std::move(pic);
      } else if (path.extension() == ".json") {
        sidecars.push_back(rel);
      } else {
        errors.push_back(rel.string() + ": unexpected file (art sources are .svg, frame folders" +
                         " and .json sidecars)");
      }
    }
    for (const auto& rel : sidecars) {
      // Only this group's pictures are searched, so a sidecar has to lie in the same group folder
      // as its picture.
      auto it = in_group.find(rel.stem().string());
      if (it == in_group.end()) {
        errors.push_back(rel.string() + ": sidecar without a picture of the same name");
        continue;
      }
      it->second.sidecar = rel;
      read_sidecar(it->second, root, errors);
      for (const auto& alias : it->second.aliases) {
        claim(alias, rel.string() + " (alias)");
      }
    }
    for (auto& [name, pic] : in_group) pictures.push_back(std::move(pic));
  }
  // Pictures were appended group by group, so the whole list needs one more sort to be in name
  // order.
  std::sort(pictures.begin(), pictures.end(),
            [](const Picture& a, const Picture& b) { return a.name < b.name; });
}

// Needs pic.w and pic.h to be set first. Without sidecar values a 64 × 33 picture gets origin (32,
// 16.5) and bbox [0, 0, 64, 33].
bool apply_sidecar(Picture& pic, std::string& error) {
  pic.origin = pic.sidecar_origin.value_or(std::array<double, 2>{pic.w / 2.0, pic.h / 2.0});
  pic.bbox = pic.sidecar_bbox.value_or(std::array<int, 4>{0, 0, pic.w, pic.h});
  const auto& b = pic.bbox;
  // Tests the defaults too, so a picture with a zero side is refused even without a sidecar.
  if (b[0] >= b[2] || b[1] >= b[3]) {
    error = pic.sidecar.string() + ": bbox [" + std::to_string(b[0]) + ", " + std::to_string(b[1]) +
            ", " + std::to_string(b[2]) + ", " + std::to_string(b[3]) +
            "] is empty (right and bottom are exclusive and must exceed left and top)";
    return false;
  }
  return true;
}

}  // namespace artc
