#pragma once
// The art source tree: assets/art/<group>/<picture>.svg for a still picture,
// assets/art/<group>/<picture>/00.svg ... for an animated one, and an optional sidecar
// <picture>.json with origin, bbox and extra names.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace artc {

struct Frame {
  std::filesystem::path relative;  // SVG path relative to the source root
};

struct Picture {
  std::string name;
  std::string group;
  std::vector<Frame> frames;
  std::filesystem::path sidecar;  // empty when the picture has none
  std::vector<std::string> aliases;
  std::optional<std::array<double, 2>> sidecar_origin;
  std::optional<std::array<int, 4>> sidecar_bbox;
  int w = 0, h = 0;
  std::array<double, 2> origin{};
  std::array<int, 4> bbox{};
};

// Collects every picture under `root`, sorted by name. Problems (gaps in a frame folder,
// stray files, duplicate names, unreadable sidecars, SVGs without a pixel size) are
// appended to `errors`, one readable line each.
void scan_source_tree(const std::filesystem::path& root, std::vector<Picture>& pictures,
                      std::vector<std::string>& errors);

// Fills origin and bbox from the sidecar, or the defaults (centre, whole picture), once
// the picture's size is known. Returns false with a message when the sidecar's values do
// not fit the picture.
bool apply_sidecar(Picture& picture, std::string& error);

}  // namespace artc
