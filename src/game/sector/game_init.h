#pragma once

#include <string>

#include "game/sector/sector_content.h"

namespace game {

// The sector loader `o_game_init`: builds the sector when the `game` screen is entered or
// rebuilt, then draws the distant planet behind the play field.
class GameInit : public SectorEntity {
 public:
  // The record the sector was built from ("snapshot", "slot" or "table"), for the dump.
  std::string source;
  void on_create() override;
  // Places backdrop layer 0 against the view as it will be drawn.
  void on_end_step() override;
  void on_draw(engine::Renderer& r) override;
  void dump_vars(nlohmann::json& vars) const override;

  // The hero's place in the world as shares of its width and height: layer 0 shows its left
  // part with the hero at the world's left edge, its right part at the right edge. The last
  // shares stay when the hero is gone or out of the world, so the picture keeps covering the
  // view.
  void set_backdrop_share(double fx, double fy);

 private:
  double share_x_ = 0, share_y_ = 0;
};

// Puts layer 0 over a window 100 units wider than the view and as high, slid by the shares
// (0 to 1), and scales a picture too small for that window up to cover it.
void place_sector_backdrop(engine::Runtime& rt, double share_x, double share_y);

// The level record to build, by the table of sources: the snapshot, the editor's slot in
// level-editor mode, or the level table. `source` says which.
std::string choose_level_record(Game& g, const SectorContent& content, std::string& source);

// Backdrop image of layer 0 for a sector (a bonus sector when `bonus_level` > 0).
int backdrop_image(double sector, double bonus_level);

// The distant planet of a regular sector: picture 1 to 4 and scale; false for none.
bool distant_planet(double sector, int& picture, double& scale);

// The picture name of a backdrop image id ("s_backdrop_07").
std::string backdrop_picture(int image);

// Screen set-up of the `game` screen, once all its entities exist: the stars already
// taken in this attempt, the frame-rate setting, the coins of this sector.
void sector_screen_setup(engine::Runtime& rt);

}  // namespace game
