#include "game/sector/sector_content.h"

#include <cstdio>

namespace game {

SectorContent::SectorContent(const std::filesystem::path& data_dir) : levels(data_dir / "levels") {
  problems = paths.load(data_dir / "paths");
  // A broken path file only stills its followers; the designer still has to hear of it.
  for (const std::string& p : problems) std::fprintf(stderr, "starlane: %s\n", p.c_str());
}

}  // namespace game
