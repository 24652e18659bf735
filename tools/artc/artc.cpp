// artc: packs the rendered frames of every picture under assets/art into atlases and writes
// manifest.json. The SVGs are rendered to PNG beforehand (one rsvg-convert run per file, so
// the build redoes only what changed); this tool checks the source tree, loads those PNGs,
// packs them and writes the output folder.
//
//   artc --src <assets/art> --rendered <png tree> --out <data/art> [--max-size 2048]

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "groups.h"
#include "halve.h"
#include "pack.h"
#include "source_tree.h"

namespace fs = std::filesystem;

namespace {

// Lets a unique_ptr free its surface through SDL, so the early returns and skipped frames in main
// need no cleanup of their own.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Gives back the exit code 1, so that main can print and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "artc: error: %s\n", message.c_str());
  return 1;
}

// Returns null exactly when it has set the error text. The conversion gives each frame the same
// byte order as the atlas pages, so the later blits never have to change the format.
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
    // The flush brings a full disk to light while the old file is still in place. The brace below
    // then closes the stream before the rename.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

namespace {

// Copies a frame's outermost pixels into its padding, so filtering at the frame's edge
// samples the frame itself and tiled backdrops show no seams.
void extrude_edges(SDL_Surface* page, const SDL_Rect& r, int pad) {
  auto copy = [page](SDL_Rect from, SDL_Rect to) {
    // A strip that would cross the page's edge at any point is left out whole, not clipped.
    if (to.x < 0 || to.y < 0 || to.x + to.w > page->w || to.y + to.h > page->h) return;
    SDL_BlitSurface(page, &from, page, &to);
  };
  // The page is both source and target here, so blending would mix a half-transparent edge pixel
  // with what lies beneath it instead of copying it.
  SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
  for (int i = 1; i <= pad; ++i) {
    copy({r.x, r.y, r.w, 1}, {r.x, r.y - i, r.w, 1});
    copy({r.x, r.y + r.h - 1, r.w, 1}, {r.x, r.y + r.h - 1 + i, r.w, 1});
  }
  // The columns must come after the rows: they are taller than the frame by the padding at both
  // ends, so they pick up the rows just written and fill the corners too. A 10 x 10 frame at (1,
  // 1) with a padding of 1 first gets rows at y 0 and 11, then columns 12 pixels high at x 0 and
  // 11.
  for (int i = 1; i <= pad; ++i) {
    copy({r.x, r.y - pad, 1, r.h + 2 * pad}, {r.x - i, r.y - pad, 1, r.h + 2 * pad});
    copy({r.x + r.w - 1, r.y - pad, 1, r.h + 2 * pad},
         {r.x + r.w - 1 + i, r.y - pad, 1, r.h + 2 * pad});
  }
}

// Goes through a temporary name as write_text does. Whenever it returns false the error text is
// filled, which is what the page threads look at.
bool save_page(SDL_Surface* page, const fs::path& path, std::string& error) {
  fs::path tmp = path;
  tmp += ".tmp";
  if (IMG_SavePNG(page, tmp.c_str()) != 0) {
    error = "cannot write " + tmp.string() + ": " + IMG_GetError();
    return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) error = "cannot write " + path.string() + ": " + ec.message();
  return !ec;
}

const char kUsage[] =
    "usage: artc --src DIR --rendered DIR --out DIR [--groups FILE] [--rendered-scale 1|2] "
    "[--max-size N]";

}  // namespace

// Works in stages: read the arguments, scan the tree, load and measure the frames, choose groups,
// pack, write the pages, write the manifest. Errors in the input are gathered and printed together
// at the end of a stage, and the output folder is first touched after all these checks, so bad
// input leaves the earlier output as it was.
int main(int argc, char** argv) {
  fs::path src, rendered, out, groups_file;
  int max_size = 2048;
  int rendered_scale = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the option's value and moves i past it. At the end of the line it
    // gives an empty string: a required path then stays empty and a number becomes 0, both of
    // which the check after the loop refuses, while an empty --groups falls back to the default
    // file.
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
    } else if (arg == "--groups") {
      groups_file = value();
    } else if (arg == "--rendered-scale") {
      rendered_scale = std::atoi(value().c_str());
    } else if (arg == "--max-size") {
      max_size = std::atoi(value().c_str());
    } else {
      return fail("unknown argument '" + arg + "'\n" + kUsage);
    }
  }
  if (src.empty() || rendered.empty() || out.empty() || max_size < 16 ||
      (rendered_scale != 1 && rendered_scale != 2)) {
    return fail(kUsage);
  }
  if (groups_file.empty()) groups_file = src / "groups.json";

  std::vector<artc::Picture> pictures;
  std::vector<std::string> errors;
  artc::scan_source_tree(src, pictures, errors);
  const std::vector<artc::GroupRule> rules = artc::load_group_rules(groups_file, errors);
  // Both calls above add to the same list, so one run shows the errors of the tree and of the
  // group rules together.
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "artc: error: %s\n", e.c_str());
    return 1;
  }
  // Load every frame and check the sizes agree within a picture. Frames rendered at twice
  // the size give the sharp set as they are and the one-pixel-per-unit set halved.
  std::vector<Surface> surfaces, sharp;
  // items, surfaces and, at rendered scale 2, sharp grow in step: index i means the same frame in
  // each. A frame that is to be skipped must be skipped before the first of these pushes.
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
      if (rendered_scale == 2) {
        if (s->w % 2 || s->h % 2) {
          errors.push_back(png.string() + " is " + std::to_string(s->w) + "x" +
                           std::to_string(s->h) + ", not twice a whole size");
          continue;
        }
        Surface half(artc::half_size(s.get()));
        if (!half) return fail(std::string("cannot halve a frame: ") + SDL_GetError());
        // From here on s is the halved frame, so the size checks, the packing and the manifest all
        // count at one pixel per unit.
        sharp.push_back(std::move(s));
        s = std::move(half);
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
      // The 2 is one pixel of padding on either side: with the default of 2048 the longest side
      // allowed is 2046.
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
  // Grouping goes by picture size, which means nothing if a frame failed to load, so the run stops
  // before it.
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "artc: error: %s\n", e.c_str());
    return 1;
  }

  std::vector<std::string> picture_group(pictures.size());
  for (size_t p = 0; p < pictures.size(); ++p) {
    const auto& pic = pictures[p];
    // The longer side is given at one pixel per unit, so a 200 x 120 frame rendered at scale 2 is
    // judged as 100, just as it would be at scale 1.
    auto group = artc::group_of(rules, pic.group, pic.name, std::max(pic.w, pic.h));
    if (!group) {
      errors.push_back("picture '" + pic.name + "' in " + pic.group + "/ fits no atlas group of " +
                       groups_file.string());
    } else if (!artc::valid_group_name(*group)) {
      errors.push_back("picture '" + pic.name + "': group '" + *group +
                       "' is not a valid group name (letters, digits, '_', '-')");
    } else {
      picture_group[p] = *group;
    }
  }

  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "artc: error: %s\n", e.c_str());
    return 1;
  }

  // Each group is packed on its own pages, so that drawing one of its pictures never
  // brings another group's pictures into memory.
  std::map<std::string, std::vector<size_t>> by_group;
  // The map keeps the groups in name order, which fixes the order in which their pages are
  // numbered below.
  for (size_t i = 0; i < items.size(); ++i) by_group[picture_group[items[i].picture]].push_back(i);

  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return fail("cannot create " + out.string() + ": " + ec.message());

  // Packing is quick; composing and compressing the pages is most of the run, so the pages
  // are written on a few threads.
  struct PageJob {
    std::string file;
    int w = 0, h = 0, scale = 1, atlas = 0;
    // Points into by_group, which must stay unchanged until the page threads have been joined.
    const std::vector<size_t>* members = nullptr;
  };
  std::vector<PageJob> jobs;
  nlohmann::json atlases = nlohmann::json::array(), sharp_atlases = nlohmann::json::array();
  std::set<std::string> written;
  for (const auto& [group, members] : by_group) {
    std::vector<artc::PackItem> group_items;
    for (size_t i : members) group_items.push_back(items[i]);
    std::vector<artc::PageSize> pages;
    artc::pack(group_items, max_size, pages);
    // The packer sees one group at a time and numbers its pages from 0, while the manifest has one
    // list for all groups. If earlier groups filled 2 pages, this group's page 0 becomes atlas 2.
    // The count has to be read before this group's own pages are added. Copying back by k relies
    // on the packer keeping the order of group_items.
    const int first_atlas = static_cast<int>(atlases.size());
    for (size_t k = 0; k < members.size(); ++k) {
      items[members[k]] = group_items[k];
      items[members[k]].atlas += first_atlas;
    }
    for (size_t a = 0; a < pages.size(); ++a) {
      const std::string stem = group + "_" + std::to_string(a);
      for (int scale = 1; scale <= rendered_scale; scale *= 2) {
        const std::string file = stem + (scale == 1 ? ".png" : "@2x.png");
        // Both scales share one packing: a 1024 x 512 page also gives a 2048 x 1024 job under the
        // @2x name, with the same atlas number.
        jobs.push_back({file, pages[a].w * scale, pages[a].h * scale, scale,
                        first_atlas + static_cast<int>(a), &members});
        written.insert(file);
        (scale == 1 ? atlases : sharp_atlases).push_back(file);
      }
    }
  }
  std::atomic<size_t> next_job{0};
  std::mutex error_lock;
  std::vector<std::string> write_errors;
  auto worker = [&] {
    // The atomic counter hands each index to one thread only, and the job list no longer changes
    // by then, so only the error list needs a lock. A failed page does not stop the others.
    for (size_t j = next_job++; j < jobs.size(); j = next_job++) {
      const PageJob& job = jobs[j];
      std::string error;
      Surface page(SDL_CreateRGBSurfaceWithFormat(0, job.w, job.h, 32, SDL_PIXELFORMAT_RGBA32));
      if (!page) {
        error = std::string("cannot create atlas surface: ") + SDL_GetError();
      } else {
        SDL_FillRect(page.get(), nullptr, 0);
        const auto& frames = job.scale == 1 ? surfaces : sharp;
        for (size_t i : *job.members) {
          // A frame lies on one atlas, and each scale has its own set of surfaces, so no two
          // threads ever blit from the same surface.
          if (items[i].atlas != job.atlas) continue;
          SDL_Surface* frame = frames[i].get();
          SDL_Rect dst{items[i].x * job.scale, items[i].y * job.scale, frame->w, frame->h};
          SDL_BlitSurface(frame, nullptr, page.get(), &dst);
          // The padding grows with the page: one pixel at scale 1, two at scale 2, which is the
          // room the doubled positions leave.
          extrude_edges(page.get(), dst, job.scale);
        }
        save_page(page.get(), out / job.file, error);
      }
      if (!error.empty()) {
        std::lock_guard<std::mutex> hold(error_lock);
        write_errors.push_back(error);
      }
    }
  };
  // Without this, SDL would blend the frames onto the empty page and darken soft edges: a colour
  // value of 200 at half alpha would land as about 100. It is done before the threads start, so
  // they find the surfaces ready.
  for (auto& s : surfaces) SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  for (auto& s : sharp) SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  {
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
    // thread to do the work.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
  }
  // The threads are joined, so the list can be read without the lock. Leaving here keeps the old
  // pages from being cleared and the old manifest from being replaced.
  if (!write_errors.empty()) return fail(write_errors.front());
  // Pages left over from an earlier build would only confuse a reader.
  for (const auto& entry : fs::directory_iterator(out, ec)) {
    const std::string name = entry.path().filename().string();
    // Deletes each PNG in the output folder that this run did not write, whatever its name, so the
    // folder must not be shared with other pictures. For example, a group that shrinks from two
    // pages to one loses its _1 page here.
    if (entry.path().extension() == ".png" && !written.count(name)) fs::remove(entry.path(), ec);
  }

  nlohmann::json pics = nlohmann::json::object();
  for (size_t p = 0; p < pictures.size(); ++p) {
    const auto& pic = pictures[p];
    nlohmann::json frames = nlohmann::json::array();
    for (size_t f = 0; f < pic.frames.size(); ++f) {
      // Looks the frame up by its numbers, so the manifest lists frames in picture order however
      // the items are arranged.
      for (const auto& item : items) {
        if (item.picture == p && item.frame == f) {
          frames.push_back({item.atlas, item.x, item.y});
          break;
        }
      }
    }
    // Writes whole values as JSON integers, so 12.0 comes out as 12 while 12.5 stays a fraction.
    auto number = [](double v) -> nlohmann::json {
      if (v == static_cast<double>(static_cast<long long>(v))) return static_cast<long long>(v);
      return v;
    };
    nlohmann::json entry = {{"w", pic.w},
                            {"h", pic.h},
                            {"group", picture_group[p]},
                            {"origin", {number(pic.origin[0]), number(pic.origin[1])}},
                            {"bbox", {pic.bbox[0], pic.bbox[1], pic.bbox[2], pic.bbox[3]}},
                            {"frames", frames}};
    pics[pic.name] = entry;
    // An alias gets a full copy of the entry with the same page positions, so it costs no atlas
    // space. A name already present is overwritten.
    for (const auto& alias : pic.aliases) pics[alias] = entry;
  }
  // "atlases" holds the pages at one pixel per unit, where frame positions are given; a
  // page of "atlases@2x" is the same page at twice the size.
  nlohmann::json manifest = {{"atlases", atlases}, {"pictures", pics}};
  if (rendered_scale == 2) manifest["atlases@2x"] = sharp_atlases;
  // The manifest goes last, when the pages it names are already in place.
  if (!write_text(out / "manifest.json", manifest.dump() + "\n")) {
    return fail("cannot write " + (out / "manifest.json").string());
  }
  std::printf("artc: %zu pictures, %zu frames, %zu groups, %zu pages at each scale\n",
              pictures.size(), items.size(), by_group.size(), atlases.size());
  return 0;
}
