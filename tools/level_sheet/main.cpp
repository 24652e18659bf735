// level_sheet [--scripts DIR] [--figures FILE] [--out DIR] SECTOR|FIRST-LAST ...
//
// Draws each whole sector small, as built by the game: every object with its own picture,
// the hero start (green), the exit (white square), the stars (gold squares) and the flight of
// the sector's human-like run (DIR/human_NNN.txt, else the bot's DIR/sector_NNN.txt) traced
// over it, leg by leg as the measure found them (FILE, default
// tools/level_design/bot_figures.json): a free leg in grey, a timed leg coloured by its widest
// window (red under 12 frames, orange under 20, yellow under 40, cyan wider), each labelled
// at its start with its number and its window in frames ("3: 18f", "R" where only a release
// finishes it, "free"). Red at the end where the rocket was lost. Writes OUT/NNN.png per
// sector and OUT/index.md listing them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/render.h"
#include "engine/sprites.h"
#include "engine/text.h"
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
const engine::Colour kFree{150, 156, 180};
const engine::Colour kNarrow{255, 70, 70};
const engine::Colour kTight{255, 150, 60};
const engine::Colour kFair{250, 230, 90};

// A leg of the measure: where it starts (frame), its widest window, free, release.
struct Leg {
  long start = 0;
  long widest = 0;
  bool free = false, release = false;
};

// Free is tested first because a free leg may carry no width and would then count as 0 and turn
// red. The bounds are strict: 12 is already orange, 20 yellow and 40 cyan.
engine::Colour colour_of(const Leg& l) {
  if (l.free) return kFree;
  if (l.widest < 12) return kNarrow;
  if (l.widest < 20) return kTight;
  if (l.widest < 40) return kFair;
  return kPath;
}

// Gives an empty list when the figures are not an array or when the sector has no measured entry,
// and the sheet is then drawn without legs.
std::vector<Leg> legs_of(const nlohmann::json& figures, int sector) {
  std::vector<Leg> out;
  if (!figures.is_array()) return out;
  for (const auto& f : figures) {
    if (f.value("sector", 0) != sector || !f.contains("measure")) continue;
    for (const auto& l : f["measure"]["legs"])
      out.push_back({l.value("start", 0L), l.value("widest", 0L), l.value("free", false),
                     l.value("needs_release", false)});
  }
  return out;
}

// Flies the script in one simulation to collect the path, then builds a second one whose renderer
// draws the sheet. Returns false without a renderer or when the PNG can't be saved; `line`
// receives the sector's table row for the index.
bool draw_sector(int sector, const fs::path& scripts, const nlohmann::json& figures,
                 const fs::path& out, std::string& line) {
  fs::path save = fs::temp_directory_path() / ("starlane_level_sheet_" + std::to_string(sector));
  fs::create_directories(save);
  char name[32];
  std::snprintf(name, sizeof name, "human_%03d.txt", sector);
  bool human = fs::exists(scripts / name);
  if (!human) std::snprintf(name, sizeof name, "sector_%03d.txt", sector);
  std::vector<bot::Press> presses = bot::read_script(scripts / name);
  // The figures describe the human-like run, so the bot's run gets no legs: its path is plain cyan
  // and its row says "not measured".
  std::vector<Leg> legs = human ? legs_of(figures, sector) : std::vector<Leg>();

  // The flight: the script replayed, the hero's position every frame.
  std::vector<Point> flight;
  // Filled together with `flight`, so one index serves both. A frame without a hero position adds
  // to neither, so the index is not itself a frame number.
  std::vector<long> frames;  // the frame of each point of the flight
  bool lost = false;
  {
    // The enclosing block ends this simulation before the second one opens on the same save
    // folder.
    bot::Sim s(sector, STARLANE_BUILD_DATA_DIR, save);
    auto record = [&] {
      double x, y;
      if (s.hero_position(x, y)) {
        flight.push_back({x, y});
        frames.push_back(s.frame());
      }
    };
    record();
    // Down and up are absolute frame numbers, and each step is followed by a record. After a death
    // the remaining presses are still sent, but no more frames are stepped.
    for (const bot::Press& p : presses) {
      while (s.frame() < p.down && s.status() != bot::Status::kDied) s.step(), record();
      s.press();
      while (s.frame() < p.up && s.status() != bot::Status::kDied) s.step(), record();
      s.release();
    }
    // Allows up to 240 more frames after the last release for the rocket to reach the exit.
    for (int i = 0;
         i < 240 && s.status() != bot::Status::kCleared && s.status() != bot::Status::kDied; ++i)
      s.step(), record();
    // Running out of those frames counts as lost too, not just dying.
    lost = s.status() != bot::Status::kCleared;
  }

  // A fresh simulation, so objects are drawn as the sector opens and not as the flight left them.
  bot::Sim s(sector, STARLANE_BUILD_DATA_DIR, save);
  s.step();
  s.step();
  engine::Runtime& rt = s.runtime();
  // The bounds use object positions, not picture sizes; the margin below leaves room for pictures
  // that reach past them.
  double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
  for (engine::Entity* e : rt.entities()) {
    if (e->ui || e->kind_name() == "o_Camera_Main" || e->sprite.empty()) continue;
    min_x = std::min(min_x, e->x);
    min_y = std::min(min_y, e->y);
    max_x = std::max(max_x, e->x);
    max_y = std::max(max_y, e->y);
  }
  double margin = 320;
  double ox = min_x - margin, oy = min_y - margin;
  double w = max_x - ox + margin, h = max_y - oy + margin;
  // World units per pixel: at least 3, and more where needed to keep the sheet near 540 by 2400
  // pixels. Objects spanning 500 by 3000 units give w 1140 and h 3640, so the scale stays 3 and
  // the sheet is 380 by 1214.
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
  // Lines sit on world multiples of 512, not on the sheet's edge: with oy at -320 the first is at
  // y 0.
  for (double gy = std::ceil(oy / 512) * 512; gy < oy + h; gy += 512)
    r->draw_line(0, Y(gy), pw, Y(gy), kWhite, 0.08);
  // Sorted in a separate vector, so the runtime's own order is untouched. Greater depth is drawn
  // first and lower depth lands on top; the stable sort keeps the runtime's order among equals.
  std::vector<engine::Entity*> all = rt.entities();
  std::stable_sort(all.begin(), all.end(), [](const engine::Entity* a, const engine::Entity* b) {
    return a->depth > b->depth;
  });
  for (engine::Entity* e : all) {
    if (e->ui || !e->visible || e->sprite.empty()) continue;
    // The hero's picture is left out; the green dot at the first flight point stands for it.
    if (e->kind_name() == "o_Hero_v2" || e->kind_name() == "o_Camera_Main") continue;
    const engine::Picture* pic = rt.sprites().find(e->sprite);
    if (!pic) continue;
    r->draw_picture(*pic, static_cast<int>(e->image_index), X(e->x), Y(e->y),
                    e->image_xscale / scale, e->image_yscale / scale, e->image_angle);
  }
  // The leg a frame of the flight belongs to.
  auto leg_at = [&](long frame) -> const Leg* {
    const Leg* at = nullptr;
    // The last match wins, so legs must be in order of start: with starts 0, 50 and 90, frame 60
    // gets the second. A frame before the first leg gets null.
    for (const Leg& l : legs)
      if (l.start <= frame) at = &l;
    return at;
  };
  for (std::size_t i = 1; i < flight.size(); ++i) {
    const Point& a = flight[i - 1];
    const Point& b = flight[i];
    const Leg* l = leg_at(frames[i]);
    // Red overrides the leg's colour on the last 29 segments of a lost flight: with 100 points, i
    // from 71 to 99. Adding 30 to i, rather than taking it from the size, avoids unsigned
    // wrap-around on short flights.
    engine::Colour c = lost && i + 30 > flight.size() ? kLost : l ? colour_of(*l) : kPath;
    r->draw_line(X(a.x), Y(a.y), X(b.x), Y(b.y), c, 0.9);
    // A second line one pixel to the right makes timed legs thicker than free ones.
    if (l && !l->free) r->draw_line(X(a.x) + 1, Y(a.y), X(b.x) + 1, Y(b.y), c, 0.9);
  }
  // Each leg's number and window where it starts.
  for (std::size_t k = 0; k < legs.size(); ++k) {
    const Leg& l = legs[k];
    // Stops at the first point at or after the leg's start, or at the last point if the flight
    // ended sooner.
    std::size_t i = 0;
    while (i + 1 < frames.size() && frames[i] < l.start) ++i;
    if (flight.empty()) break;
    std::string label = std::to_string(k + 1) + ": " +
                        (l.free ? std::string("free") : std::to_string(l.widest) + "f") +
                        (l.release ? " R" : "");
    double lx = X(flight[i].x) + 8, ly = Y(flight[i].y);
    // The backing's width is estimated at 3.85 pixels a character: "3: 18f" has six, about 23
    // pixels plus the padding.
    r->fill_rect(lx - 2, ly - 7, lx + 7.0 * static_cast<double>(label.size()) * 0.55 + 2, ly + 7,
                 kInk, 0.7);
    r->draw_text(rt.fonts(), "fnt_def", label, lx, ly, engine::HAlign::Left, engine::VAlign::Middle,
                 colour_of(l), 1, 0.45, 0.45);
  }
  // Half the side of a marker in pixels: 40 world units, but at least 6, so a scale of 8 gives 6
  // instead of 5.
  double ring = std::max(6.0, 40 / scale);
  for (engine::Entity* e : rt.all("o_19")) {
    r->draw_rect(X(e->x) - ring, Y(e->y) - ring, X(e->x) + ring, Y(e->y) + ring, kGold);
  }
  // Two pixels larger than a star's square, so both show if they coincide.
  if (engine::Entity* e = rt.first("END")) {
    r->draw_rect(X(e->x) - ring - 2, Y(e->y) - ring - 2, X(e->x) + ring + 2, Y(e->y) + ring + 2,
                 kWhite);
  }
  if (!flight.empty()) r->fill_circle(X(flight.front().x), Y(flight.front().y), 5, kStart);
  char png[32];
  std::snprintf(png, sizeof png, "%03d.png", sector);
  bool ok = r->save_png(out / png);
  char text[256];
  int free = 0, narrow = 0;
  for (const Leg& l : legs) {
    free += l.free ? 1 : 0;
    // Counts the red and orange legs together.
    narrow += !l.free && l.widest < 20 ? 1 : 0;
  }
  std::string legs_text = legs.empty()
                              ? "not measured"
                              : std::to_string(legs.size()) + " legs, " + std::to_string(free) +
                                    " free, " + std::to_string(narrow) + " under 20 frames";
  // The cells must follow the column order of the header in main. An empty script is reported as
  // such before the outcome of the flight is considered.
  std::snprintf(text, sizeof text, "| %d | ![%d](%s) | %d | %s, %s | %s |", sector, sector, png,
                s.object_count(), human ? "human-like run" : "bot's run",
                presses.empty() ? "no script"
                : lost          ? "script fails"
                                : "finishes",
                legs_text.c_str());
  line = text;
  fs::remove_all(save);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path scripts = fs::path(STARLANE_SOURCE_DIR) / "tests" / "data" / "sector";
  fs::path out = "level_sheet";
  fs::path figures_file = fs::path(STARLANE_SOURCE_DIR) / "tools/level_design/bot_figures.json";
  std::vector<int> sectors;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option given last, without its value, falls through to the sector parser.
    if (a == "--scripts" && i + 1 < argc) {
      scripts = argv[++i];
    } else if (a == "--figures" && i + 1 < argc) {
      figures_file = argv[++i];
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
  nlohmann::json figures;
  // Parsing without exceptions yields a discarded value for bad JSON, and a missing file leaves
  // null. Neither is an array, so the sheets are still drawn, without legs.
  if (std::ifstream in(figures_file); in) figures = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> lines;
  int failed = 0;
  for (int n : sectors) {
    std::string line;
    // One failure doesn't stop the others: the sector is left out of the index and the exit code
    // becomes 1.
    if (!draw_sector(n, scripts, figures, out, line)) {
      std::fprintf(stderr, "level_sheet: cannot draw sector %d\n", n);
      ++failed;
      continue;
    }
    lines.push_back(line);
    std::printf("%s\n", line.c_str());
  }
  // Rewritten whole on each run, so it lists this run's sectors and drops rows from earlier ones.
  std::ofstream index(out / "index.md");
  index << "# Sector sheets\n\nEach sector drawn whole with the flight of its human-like run "
           "(the bot's where none is recorded), leg by leg: grey where the leg is free (any "
           "press gets through), else coloured by the leg's widest window: red under 12 "
           "frames, orange under 20, yellow under 40, cyan wider; each leg is labelled at its "
           "start with its number and window (R: only a release finishes it). Red at the end "
           "where the rocket is lost. Green dot: hero start; white square: exit; gold "
           "squares: stars.\n\n| sector | picture | objects | script | legs |\n"
           "|---|---|---|---|---|\n";
  for (const std::string& l : lines) index << l << "\n";
  return failed == 0 ? 0 : 1;
}
