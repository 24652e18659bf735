// contact_sheet: draws every picture and frame of the built art (manifest.json + atlases)
// into one PNG, labelled with its name, with its bbox (green) and origin (red cross).
//
//   contact_sheet --art <data/art> --out sheet.png [--width 1800] [--max-cell 256]
//                 [--filter REGEX] [--scale 1] [--font FILE.ttf]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <regex.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lets unique_ptr own surfaces, so the early error returns in main release them as well.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

// Names an atlas by its index and gives the frame's top left pixel in it. The size is kept in Pic,
// since a picture's frames share it.
struct FrameRef {
  int atlas, x, y;
};

struct Pic {
  std::string name;
  int w, h;
  double ox, oy;
  // Left, top, right, bottom in the frame's own pixels; right and bottom are exclusive, as the
  // drawn width is right minus left.
  int bbox[4];
  std::vector<FrameRef> frames;
  std::vector<std::string> aliases;  // other names for the very same frames
};

constexpr int kPad = 8;
// Strip kept free above a block's frames for its label.
constexpr int kLabelH = 18;
// Strip kept free below each frame for its number.
constexpr int kIndexH = 13;

int fail(const std::string& m) {
  std::fprintf(stderr, "contact_sheet: error: %s\n", m.c_str());
  return 1;
}

void fill(SDL_Surface* s, int x, int y, int w, int h, Uint32 c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, c);
}

// The border lies inside the rectangle, hence the - 1 on the far sides; a 1 × 1 rectangle becomes
// a single pixel.
void outline(SDL_Surface* s, int x, int y, int w, int h, Uint32 c) {
  fill(s, x, y, w, 1, c);
  fill(s, x, y + h - 1, w, 1, c);
  fill(s, x, y, 1, h, c);
  fill(s, x + w - 1, y, 1, h, c);
}

void text(SDL_Surface* dst, TTF_Font* font, const std::string& t, int x, int y, SDL_Color c) {
  Surface s(TTF_RenderUTF8_Blended(font, t.c_str(), c));
  // Text that cannot be rendered is left out, and the sheet is still made.
  if (!s) return;
  SDL_Rect r{x, y, s->w, s->h};
  SDL_BlitSurface(s.get(), nullptr, dst, &r);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path art, out;
  int width = 1800, max_cell = 256;
  double scale = 1.0;
  std::string filter = ".*";
  std::string font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Every option takes a value.
  for (int i = 1; i < argc; i += 2) {
    std::string a = argv[i];
    // A last option without a value gets an empty string. For the numeric options that converts to
    // 0, which the range check below turns into the usage message.
    std::string v = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--art")
      art = v;
    else if (a == "--out")
      out = v;
    else if (a == "--width")
      width = std::atoi(v.c_str());
    else if (a == "--max-cell")
      max_cell = std::atoi(v.c_str());
    else if (a == "--scale")
      scale = std::atof(v.c_str());
    else if (a == "--filter")
      filter = v;
    else if (a == "--font")
      font_path = v;
    else
      return fail("unknown argument '" + a + "'");
  }
  if (art.empty() || out.empty() || width < 200 || max_cell < 16 || scale <= 0) {
    return fail(
        "usage: contact_sheet --art DIR --out FILE.png [--width N] [--max-cell N] "
        "[--filter REGEX] [--scale S] [--font FILE]");
  }

  std::ifstream in(art / "manifest.json");
  nlohmann::json m = nlohmann::json::parse(in, nullptr, false);
  if (m.is_discarded() || !m.contains("atlases") || !m.contains("pictures")) {
    return fail((art / "manifest.json").string() + " is missing or not a manifest");
  }
  std::vector<Surface> atlases;
  // A frame refers to its atlas by position in this list, so the manifest's order has to be kept.
  for (const auto& name : m["atlases"]) {
    fs::path p = art / name.get<std::string>();
    Surface s(IMG_Load(p.c_str()));
    if (!s) return fail("cannot load " + p.string() + ": " + IMG_GetError());
    atlases.emplace_back(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  regex_t re;
  if (regcomp(&re, filter.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
    return fail("bad --filter expression '" + filter + "'");
  }
  std::vector<Pic> pics;
  // Names that share one picture's frames (aliases) are drawn once, listed on its label.
  std::map<std::string, size_t> by_frames;
  for (const auto& [name, p] : m["pictures"].items()) {
    // The expression is not anchored, so "hero" takes each name that contains it; ^ and $ narrow
    // it.
    if (regexec(&re, name.c_str(), 0, nullptr, 0) != 0) continue;
    // The frame list's JSON text serves as identity: names with equal lists show the same atlas
    // pixels. The filter has already run, so an alias is listed only when its own name matches
    // too.
    const std::string key = p["frames"].dump();
    if (auto it = by_frames.find(key); it != by_frames.end()) {
      pics[it->second].aliases.push_back(name);
      continue;
    }
    Pic pic{name, p["w"], p["h"], p["origin"][0], p["origin"][1], {}, {}, {}};
    for (int k = 0; k < 4; ++k) pic.bbox[k] = p["bbox"][k];
    for (const auto& f : p["frames"]) pic.frames.push_back({f[0], f[1], f[2]});
    by_frames[key] = pics.size();
    pics.push_back(pic);
  }
  regfree(&re);
  if (pics.empty()) return fail("no picture matches '" + filter + "'");

  if (TTF_Init() != 0) return fail(std::string("TTF_Init: ") + TTF_GetError());
  std::unique_ptr<TTF_Font, FontDeleter> font(TTF_OpenFont(font_path.c_str(), 13));
  std::unique_ptr<TTF_Font, FontDeleter> small(TTF_OpenFont(font_path.c_str(), 10));
  if (!font || !small) return fail("cannot open font " + font_path);

  // Layout: each picture starts a block with its label; its frames flow left to right.
  struct Placed {
    size_t pic;
    size_t frame;
    int x, y, w, h;
    int page;
  };
  std::vector<Placed> placed;
  struct Label {
    size_t pic;
    int x, y;
    int page;
  };
  // Long sheets are split into pages: sheet.png, sheet_2.png, ...
  constexpr int kPageH = 8000;
  int page = 0;
  std::vector<int> page_heights;
  std::vector<Label> labels;
  // Pictures flow left to right like words; a picture with many frames wraps inside its
  // own block. Each block is at least as wide as its label.
  int x0 = kPad, y = kPad, row_h = 0;
  for (size_t p = 0; p < pics.size(); ++p) {
    const Pic& pic = pics[p];
    // Shrinks a picture until its longer side is max_cell, never enlarging it, and then applies
    // --scale. With max_cell 256 and scale 1, 512 × 128 becomes 256 × 64; with scale 2 it stays
    // 512 × 128.
    double s = scale * std::min(1.0, double(max_cell) / std::max(pic.w, pic.h));
    int cw = std::max(1, int(std::lround(pic.w * s)));
    int ch = std::max(1, int(std::lround(pic.h * s)));
    // Very narrow frames still get 22 pixels, which leaves room for the number below each one.
    const int step = std::max(cw, 22) + kPad;
    const int label_w = int(pics[p].name.size()) * 7 + 90;
    const int avail = width - 2 * kPad;
    // The last cell in a row needs no gap after it, so one kPad is added before dividing. At width
    // 1800 a 256 pixel cell gives (1784 + 8) / 264 = 6 per row. The lower bound of 1 keeps the
    // next division from hitting zero when a cell is wider than the sheet.
    const int per_row = std::max(1, std::min(int(pic.frames.size()), (avail + kPad) / step));
    // Rounds up: 14 frames at 6 per row need (14 + 5) / 6 = 3 rows.
    const int rows = (int(pic.frames.size()) + per_row - 1) / per_row;
    const int block_w = std::max(per_row * step, label_w);
    const int block_h = kLabelH + rows * (ch + kIndexH + kPad) + kPad;
    // A block already at the left edge stays there however wide it is, since wrapping would gain
    // no room.
    if (x0 + block_w > width - kPad && x0 > kPad) {
      x0 = kPad;
      y += row_h;
      row_h = 0;
    }
    // Pages break only before the first block of a row, so a row is never split; a taller block
    // later in the row can push the page past kPageH. The test on y keeps an over-tall block from
    // leaving an empty page in front of it.
    if (x0 == kPad && y > kPad && y + block_h > kPageH) {
      page_heights.push_back(y);
      ++page;
      y = kPad;
    }
    labels.push_back({p, x0, y, page});
    for (size_t f = 0; f < pic.frames.size(); ++f) {
      const int col = int(f) % per_row, row = int(f) / per_row;
      placed.push_back(
          {p, f, x0 + col * step, y + kLabelH + row * (ch + kIndexH + kPad), cw, ch, page});
    }
    x0 += block_w + kPad;
    row_h = std::max(row_h, block_h);
  }
  // The last row has not been added to y yet, and the last page is still missing from the list.
  y += row_h;
  page_heights.push_back(y);

  size_t frames_drawn = 0;
  for (int pg = 0; pg < int(page_heights.size()); ++pg) {
    const int height = page_heights[pg];

    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return fail(std::string("cannot create sheet: ") + SDL_GetError());
    const SDL_PixelFormat* fmt = sheet->format;
    fill(sheet.get(), 0, 0, width, height, SDL_MapRGB(fmt, 0x0b, 0x0e, 0x2a));
    const Uint32 cell_a = SDL_MapRGB(fmt, 0x1b, 0x1f, 0x4b),
                 cell_b = SDL_MapRGB(fmt, 0x24, 0x29, 0x5a);
    const Uint32 green = SDL_MapRGB(fmt, 0x30, 0xff, 0x60), red = SDL_MapRGB(fmt, 0xff, 0x30, 0x30);
    const SDL_Color white{235, 240, 255, 255}, grey{150, 155, 190, 255};

    for (const auto& label_at : labels) {
      if (label_at.page != pg) continue;
      const Pic& pic = pics[label_at.pic];
      std::string label = pic.name + "   " + std::to_string(pic.w) + "x" + std::to_string(pic.h) +
                          "  " + std::to_string(pic.frames.size()) + "f";
      if (!pic.aliases.empty()) {
        label += "   = " + pic.aliases[0];
        if (pic.aliases.size() > 1) label += " +" + std::to_string(pic.aliases.size() - 1);
      }
      text(sheet.get(), font.get(), label, label_at.x, label_at.y, white);
    }
    for (const auto& pl : placed) {
      if (pl.page != pg) continue;
      ++frames_drawn;
      const Pic& pic = pics[pl.pic];
      const FrameRef& fr = pic.frames[pl.frame];
      // Checkerboard behind the frame shows its transparent parts.
      for (int cy = 0; cy < pl.h; cy += 8) {
        for (int cx = 0; cx < pl.w; cx += 8) {
          // Squares at the right and bottom edges are trimmed so that they stay within the frame's
          // cell.
          fill(sheet.get(), pl.x + cx, pl.y + cy, std::min(8, pl.w - cx), std::min(8, pl.h - cy),
               ((cx + cy) / 8) % 2 ? cell_a : cell_b);
        }
      }
      // A frame whose atlas index is out of range shows as bare checkerboard, yet it has already
      // been counted as drawn.
      if (fr.atlas < 0 || fr.atlas >= int(atlases.size())) continue;
      SDL_Surface* atlas = atlases[fr.atlas].get();
      SDL_SetSurfaceBlendMode(atlas, SDL_BLENDMODE_BLEND);
      SDL_Rect src{fr.x, fr.y, pic.w, pic.h};
      SDL_Rect dst{pl.x, pl.y, pl.w, pl.h};
      if (pl.w == pic.w && pl.h == pic.h) {
        SDL_BlitSurface(atlas, &src, sheet.get(), &dst);
      } else {
        SDL_BlitScaled(atlas, &src, sheet.get(), &dst);
      }
      // Taken from the rounded cell width rather than from the layout's factor, so the marks
      // follow the frame as it is drawn.
      const double s = double(pl.w) / pic.w;
      const int bl = pl.x + int(pic.bbox[0] * s), bt = pl.y + int(pic.bbox[1] * s);
      // At least one pixel, so a thin bbox stays visible after shrinking.
      const int bw = std::max(1, int((pic.bbox[2] - pic.bbox[0]) * s));
      const int bh = std::max(1, int((pic.bbox[3] - pic.bbox[1]) * s));
      outline(sheet.get(), bl, bt, bw, bh, green);
      const int ox = pl.x + int(std::lround(pic.ox * s)), oy = pl.y + int(std::lround(pic.oy * s));
      // Each arm reaches 4 pixels to both sides of the origin, so the cross is 9 pixels across and
      // centred on it.
      fill(sheet.get(), ox - 4, oy, 9, 1, red);
      fill(sheet.get(), ox, oy - 4, 1, 9, red);
      text(sheet.get(), small.get(), std::to_string(pl.frame), pl.x, pl.y + pl.h + 1, grey);
    }

    fs::path file = out;
    if (pg > 0) {
      file = out.parent_path() /
             (out.stem().string() + "_" + std::to_string(pg + 1) + out.extension().string());
    }
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) {
      return fail("cannot write " + file.string() + ": " + IMG_GetError());
    }
    std::printf("contact_sheet: %s (%dx%d)\n", file.c_str(), width, height);
  }
  std::printf("contact_sheet: %zu pictures, %zu frames\n", pics.size(), frames_drawn);
  // The fonts have to be closed before TTF_Quit; left to the end of main, their deleters would run
  // after the library had shut down.
  font.reset();
  small.reset();
  TTF_Quit();
  return 0;
}
