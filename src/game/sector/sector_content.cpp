#include "game/sector/sector_content.h"

namespace game {

SectorContent::SectorContent(const std::filesystem::path& data_dir) : levels(data_dir / "levels") {
  problems = paths.load(data_dir / "paths");
}

}  // namespace game
