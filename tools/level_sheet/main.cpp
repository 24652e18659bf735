// level_sheet [--scripts DIR] [--out DIR] SECTOR|FIRST-LAST ...
//
// Draws each whole sector small, as built by the game: every object with its own picture,
// the hero start (green), the exit (white ring), the stars (gold rings) and the flight path
// of the sector's recorded script traced over it (cyan, red where the rocket was lost).
// Writes OUT/NNN.png per sector and OUT/index.md listing them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/sprites.h"
#include "sim.h"

namespace {

namespace fs = std::filesystem;

struct Point {
  double x, y;
};

const engine::Colour kPath{74, 227, 255};
const engine::Colour kLost{255, 90, 122};
const engine::Colour kStart{124, 255, 138};
const engine::Colour kGold{255, 201, 74};
const engine::Colour kInk{11, 14, 42};
const engine::Colour kWhite{244, 246, 255};

// Plays the sector twice in separate simulations: one flies the recorded script to get the path,
// the other gives the objects to draw. The bounds of those objects fix the sheet's scale, and then
// grid, pictures, path and marks are painted in that order, later ones on top. Returns false when
// there is no renderer or the PNG cannot be saved.
bool draw_sector(int sector, const fs::path& scripts, const fs::path& out, std::string& line) {
  fs::path save = fs::temp_directory_path() / ("starlane_level_sheet_" + std::to_string(sector));
  fs::create_directories(save);
  char name[32];
  std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  std::vector<bot::Press> presses = bot::read_script(scripts / name);

  // The flight: the script replayed, the hero's position every frame.
  std::vector<Point> flight;
  bool lost = false;
  {
    // The braces end this simulation before the second one is built on the same save folder.
    bot::Sim s(sector, STARLANE_BUILD_DATA_DIR, save);
    // A frame without a hero position adds no point, so an index into `flight` is not a frame
    // number.
    auto record = [&] {
      double x, y;
      if (s.hero_position(x, y)) flight.push_back({x, y});
    };
    record();
    // Steps up to each press's down and up frames in turn. Once the hero has died both loops stop
    // at once, so no further frames are added.
    for (const bot::Press& p : presses) {
      while (s.frame() < p.down && s.status() != bot::Status::kDied) s.step(), record();
      s.press();
      while (s.frame() < p.up && s.status() != bot::Status::kDied) s.step(), record();
      s.release();
    }
    // The flight gets up to 240 more frames after the last release to reach the exit. Running out
    // of them counts as lost, just like dying.
    for (int i = 0;
         i < 240 && s.status() != bot::Status::kCleared && s.status() != bot::Status::kDied; ++i)
      s.step(), record();
    lost = s.status() != bot::Status::kCleared;
  }

  // A fresh build only two steps old, so the objects are not shown as the flight left them.
  bot::Sim s(sector, STARLANE_BUILD_DATA_DIR, save);
  s.step();
  s.step();
  engine::Runtime& rt = s.runtime();
  double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
  for (engine::Entity* e : rt.entities()) {
    // Only these objects set the bounds. The flight does not, so a path that strays beyond the
    // margin runs off the sheet.
    if (e->ui || e->kind_name() == "o_Camera_Main" || e->sprite.empty()) continue;
    min_x = std::min(min_x, e->x);
    min_y = std::min(min_y, e->y);
    max_x = std::max(max_x, e->x);
    max_y = std::max(max_y, e->y);
  }
  double margin = 320;
  double ox = min_x - margin, oy = min_y - margin;
  double w = max_x - ox + margin, h = max_y - oy + margin;
  // World units per pixel: at least 3, and more where needed to fit 540 by 2400 pixels. With w =
  // 1080 and h = 9600 the candidates are 3, 2 and 4, so the sheet is 270 by 2400.
  double scale = std::max({3.0, w / 540, h / 2400});
  int pw = static_cast<int>(std::ceil(w / scale)), ph = static_cast<int>(std::ceil(h / scale));
  engine::Renderer* r = rt.renderer();
  if (!r) return false;
  r->resize(pw, ph);
  r->set_offset(0, 0);
  auto X = [&](double x) { return (x - ox) / scale; };
  auto Y = [&](double y) { return (y - oy) / scale; };
  r->clear(kInk);
  // A faint grid every 8 cells of 64 units.
  for (double gx = std::ceil(ox / 512) * 512; gx < ox + w; gx += 512)
    r->draw_line(X(gx), 0, X(gx), ph, kWhite, 0.08);
  // Starts at the first multiple of 512 inside the sheet, so the grid follows the world and not
  // the sheet's edge: with oy = 700 the first line is at 1024.
  for (double gy = std::ceil(oy / 512) * 512; gy < oy + h; gy += 512)
    r->draw_line(0, Y(gy), pw, Y(gy), kWhite, 0.08);
  // Sorted in a copy, greatest depth first, so that lower depths are painted over it. The stable
  // sort keeps the runtime's order among equal depths.
  std::vector<engine::Entity*> all = rt.entities();
  std::stable_sort(all.begin(), all.end(), [](const engine::Entity* a, const engine::Entity* b) {
    return a->depth > b->depth;
  });
  for (engine::Entity* e : all) {
    if (e->ui || !e->visible || e->sprite.empty()) continue;
    // The hero still counted towards the bounds above; the sheet shows it by its path and start
    // dot instead.
    if (e->kind_name() == "o_Hero_v2" || e->kind_name() == "o_Camera_Main") continue;
    const engine::Picture* pic = rt.sprites().find(e->sprite);
    if (!pic) continue;
    r->draw_picture(*pic, static_cast<int>(e->image_index), X(e->x), Y(e->y),
                    e->image_xscale / scale, e->image_yscale / scale, e->image_angle);
  }
  for (std::size_t i = 1; i < flight.size(); ++i) {
    const Point& a = flight[i - 1];
    const Point& b = flight[i];
    // On a lost flight the last 29 segments are red. Adding 30 to i, rather than taking it from
    // the unsigned size, keeps this right for flights shorter than 30 points.
    r->draw_line(X(a.x), Y(a.y), X(b.x), Y(b.y), lost && i + 30 > flight.size() ? kLost : kPath,
                 0.9);
  }
  // Half the side of a mark: 40 units, but at least 6 pixels. At scale 10 the 40 units would be 4
  // pixels, so 6 is used.
  double ring = std::max(6.0, 40 / scale);
  for (engine::Entity* e : rt.all("o_19")) {
    r->draw_rect(X(e->x) - ring, Y(e->y) - ring, X(e->x) + ring, Y(e->y) + ring, kGold);
  }
  if (engine::Entity* e = rt.first("END")) {
    r->draw_rect(X(e->x) - ring - 2, Y(e->y) - ring - 2, X(e->x) + ring + 2, Y(e->y) + ring + 2,
                 kWhite);
  }
  if (!flight.empty()) r->fill_circle(X(flight.front().x), Y(flight.front().y), 5, kStart);
  char png[32];
  std::snprintf(png, sizeof png, "%03d.png", sector);
  bool ok = r->save_png(out / png);
  char text[256];
  // An empty script also leaves `lost` set, so it is tested first. The picture is named without a
  // folder because index.md lies beside it.
  std::snprintf(text, sizeof text, "| %d | ![%d](%s) | %d | %s |", sector, sector, png,
                s.object_count(),
                presses.empty() ? "no script"
                : lost          ? "script fails"
                                : "finishes");
  line = text;
  fs::remove_all(save);
  return ok;
}

}  // namespace

// Exits with 2 on bad arguments, 1 when a sector could not be drawn and 0 otherwise. A failed
// sector is left out of the index and the rest are still drawn.
int main(int argc, char** argv) {
  fs::path scripts = fs::path(STARLANE_SOURCE_DIR) / "tests" / "data" / "sector";
  fs::path out = "level_sheet";
  std::vector<int> sectors;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option given last, without its value, falls through to the sector parser.
    if (a == "--scripts" && i + 1 < argc) {
      scripts = argv[++i];
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      if (!bot::add_sector_argument(a, sectors)) {
        std::fprintf(stderr, "level_sheet: unknown argument %s\n", a.c_str());
        return 2;
      }
    }
  }
  if (sectors.empty()) {
    std::fprintf(stderr, "usage: level_sheet [--scripts DIR] [--out DIR] SECTOR|FIRST-LAST ...\n");
    return 2;
  }
  fs::create_directories(out);
  std::vector<std::string> lines;
  int failed = 0;
  for (int n : sectors) {
    std::string line;
    if (!draw_sector(n, scripts, out, line)) {
      std::fprintf(stderr, "level_sheet: cannot draw sector %d\n", n);
      ++failed;
      continue;
    }
    lines.push_back(line);
    std::printf("%s\n", line.c_str());
  }
  std::ofstream index(out / "index.md");
  index << "# Sector sheets\n\nEach sector drawn whole with the flight of its recorded script "
           "(cyan; red where the rocket is lost). Green dot: hero start; white square: exit; "
           "gold squares: stars.\n\n| sector | picture | objects | script |\n|---|---|---|---|\n";
  for (const std::string& l : lines) index << l << "\n";
  return failed == 0 ? 0 : 1;
}
