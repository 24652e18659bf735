#pragma once

#include <filesystem>
#include <string>

#include "sector_fixture.h"

namespace test {

// A sector run with the real pictures loaded (frame counts, boxes and collision sizes as in
// play), built from a fixture sector of tests/data/objects/.
class ObjectsRun : public SectorRun {
 public:
  ObjectsRun();
  // Builds the sector from a fixture file's level record, through the loader as in play.
  void build_fixture(const std::string& name);
  // Draws the current frame and writes it as a PNG; returns the file written.
  std::filesystem::path screenshot(const std::string& name);
  // Puts the resting hero at a point, facing `rotation`, flying at (vx, vy).
  void place_hero(double px, double py, double rotation = 0, double vx = 0, double vy = 0);
};

// The level record of a fixture file, its line breaks dropped.
std::string fixture_record(const std::string& name);

}  // namespace test
