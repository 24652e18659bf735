// artc: packs the rendered frames of every picture under assets/art into atlases and writes
// manifest.json. The SVGs are rendered to PNG beforehand (one rsvg-convert run per file, so
// the build redoes only what changed); this tool checks the source tree, loads those PNGs,
// packs them and writes the output folder.
//
//   artc --src <assets/art> --rendered <png tree> --out <data/art> [--max-size 2048]

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pack.h"
#include "source_tree.h"

namespace fs = std::filesystem;

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int fail(const std::string& message) {
  std::fprintf(stderr, "artc: error: %s\n", message.c_str());
  return 1;
}

Surface load_rgba(const fs::path& path, std::string& error) {
  Surface raw(IMG_Load(path.c_str()));
  if (!raw) {
    error = "cannot load rendered frame " + path.string() + ": " + IMG_GetError();
    return nullptr;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) error = "cannot convert " + path.string() + ": " + SDL_GetError();
  return rgba;
}

// Writes to a temporary name and renames, so a failed run never leaves half a file that a
// later incremental build would take for finished output.
bool write_text(const fs::path& path, const std::string& text) {
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    if (!out) return false;
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

namespace {

// Copies a frame's outermost pixels into its 1 px padding, so filtering at the frame's
// edge samples the frame itself and tiled backdrops show no seams.
void extrude_edges(SDL_Surface* page, const SDL_Rect& r) {
  auto copy = [page](SDL_Rect from, SDL_Rect to) {
    if (to.x < 0 || to.y < 0 || to.x + to.w > page->w || to.y + to.h > page->h) return;
    SDL_BlitSurface(page, &from, page, &to);
  };
  SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
  copy({r.x, r.y, r.w, 1}, {r.x, r.y - 1, r.w, 1});
  copy({r.x, r.y + r.h - 1, r.w, 1}, {r.x, r.y + r.h, r.w, 1});
  copy({r.x, r.y - 1, 1, r.h + 2}, {r.x - 1, r.y - 1, 1, r.h + 2});
  copy({r.x + r.w - 1, r.y - 1, 1, r.h + 2}, {r.x + r.w, r.y - 1, 1, r.h + 2});
}

}  // namespace

int main(int argc, char** argv) {
  fs::path src, rendered, out;
  int max_size = 2048;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) return {};
      return argv[++i];
    };
    if (arg == "--src") {
      src = value();
    } else if (arg == "--rendered") {
      rendered = value();
    } else if (arg == "--out") {
      out = value();
    } else if (arg == "--max-size") {
      max_size = std::atoi(value().c_str());
    } else {
      return fail("unknown argument '" + arg +
                  "'\nusage: artc --src DIR --rendered DIR --out DIR [--max-size N]");
    }
  }
  if (src.empty() || rendered.empty() || out.empty() || max_size < 16) {
    return fail("usage: artc --src DIR --rendered DIR --out DIR [--max-size N]");
  }

  std::vector<artc::Picture> pictures;
  std::vector<std::string> errors;
  artc::scan_source_tree(src, pictures, errors);
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "artc: error: %s\n", e.c_str());
    return 1;
  }

  // Load every frame and check the sizes agree within a picture.
  std::vector<Surface> surfaces;
  std::vector<artc::PackItem> items;
  for (size_t p = 0; p < pictures.size(); ++p) {
    auto& pic = pictures[p];
    for (size_t f = 0; f < pic.frames.size(); ++f) {
      fs::path png = rendered / pic.frames[f].relative;
      png.replace_extension(".png");
      std::string error;
      Surface s = load_rgba(png, error);
      if (!s) {
        errors.push_back(error);
        continue;
      }
      if (f == 0) {
        pic.w = s->w;
        pic.h = s->h;
      } else if (s->w != pic.w || s->h != pic.h) {
        errors.push_back("picture '" + pic.name + "': frame " + pic.frames[f].relative.string() +
                         " is " + std::to_string(s->w) + "x" + std::to_string(s->h) +
                         " but frame 00 is " + std::to_string(pic.w) + "x" + std::to_string(pic.h) +
                         " (all frames of a picture must match)");
      }
      if (s->w + 2 > max_size || s->h + 2 > max_size) {
        errors.push_back("picture '" + pic.name + "' is " + std::to_string(s->w) + "x" +
                         std::to_string(s->h) + ", larger than an atlas of " +
                         std::to_string(max_size) + " allows with its padding");
      }
      items.push_back({p, f, s->w, s->h});
      surfaces.push_back(std::move(s));
    }
  }
  for (auto& pic : pictures) {
    std::string error;
    if (!artc::apply_sidecar(pic, error)) errors.push_back(error);
  }
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "artc: error: %s\n", e.c_str());
    return 1;
  }

  std::vector<artc::PageSize> pages;
  artc::pack(items, max_size, pages);

  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return fail("cannot create " + out.string() + ": " + ec.message());

  nlohmann::json atlases = nlohmann::json::array();
  for (size_t a = 0; a < pages.size(); ++a) {
    Surface page(
        SDL_CreateRGBSurfaceWithFormat(0, pages[a].w, pages[a].h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page) return fail(std::string("cannot create atlas surface: ") + SDL_GetError());
    SDL_FillRect(page.get(), nullptr, 0);
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].atlas != static_cast<int>(a)) continue;
      SDL_Surface* frame = surfaces[i].get();
      SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
      SDL_Rect dst{items[i].x, items[i].y, frame->w, frame->h};
      SDL_BlitSurface(frame, nullptr, page.get(), &dst);
      extrude_edges(page.get(), dst);
    }
    std::string file = "atlas_" + std::to_string(a) + ".png";
    fs::path tmp = out / (file + ".tmp");
    if (IMG_SavePNG(page.get(), tmp.c_str()) != 0) {
      return fail("cannot write " + tmp.string() + ": " + IMG_GetError());
    }
    fs::rename(tmp, out / file, ec);
    if (ec) return fail("cannot write " + (out / file).string() + ": " + ec.message());
    atlases.push_back(file);
  }
  // Atlases left over from an earlier, larger build would only confuse a reader.
  for (size_t a = pages.size();; ++a) {
    fs::path stale = out / ("atlas_" + std::to_string(a) + ".png");
    if (!fs::exists(stale)) break;
    fs::remove(stale, ec);
  }

  nlohmann::json pics = nlohmann::json::object();
  for (size_t p = 0; p < pictures.size(); ++p) {
    const auto& pic = pictures[p];
    nlohmann::json frames = nlohmann::json::array();
    for (size_t f = 0; f < pic.frames.size(); ++f) {
      for (const auto& item : items) {
        if (item.picture == p && item.frame == f) {
          frames.push_back({item.atlas, item.x, item.y});
          break;
        }
      }
    }
    auto number = [](double v) -> nlohmann::json {
      if (v == static_cast<double>(static_cast<long long>(v))) return static_cast<long long>(v);
      return v;
    };
    nlohmann::json entry = {{"w", pic.w},
                            {"h", pic.h},
                            {"origin", {number(pic.origin[0]), number(pic.origin[1])}},
                            {"bbox", {pic.bbox[0], pic.bbox[1], pic.bbox[2], pic.bbox[3]}},
                            {"frames", frames}};
    pics[pic.name] = entry;
    for (const auto& alias : pic.aliases) pics[alias] = entry;
  }
  nlohmann::json manifest = {{"atlases", atlases}, {"pictures", pics}};
  if (!write_text(out / "manifest.json", manifest.dump() + "\n")) {
    return fail("cannot write " + (out / "manifest.json").string());
  }
  size_t frame_count = items.size();
  std::printf("artc: %zu pictures, %zu frames, %zu atlas%s\n", pictures.size(), frame_count,
              pages.size(), pages.size() == 1 ? "" : "es");
  return 0;
}
