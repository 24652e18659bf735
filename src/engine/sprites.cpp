/*
 * Serves pictures out of atlas pages and limits the texture memory those pages hold. load() turns
 * the manifest into pictures whose frames point at pages, but a page gets its texture only when
 * texture() is called. That call also stamps the page with the bank's screen and frame counters,
 * and the two release calls compare these stamps to pick the pages to drop.
 */
#include "engine/sprites.h"

#include "engine/png_bands.h"

#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

namespace engine {

AtlasPage::~AtlasPage() {
  if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* AtlasPage::texture() const {
  // Stamped before the early return, so a page already in memory counts as drawn too; otherwise
  // the release calls would drop pages still in use.
  drawn_on_ = *screen_;
  if (frame_) drawn_frame_ = *frame_;
  // A missing renderer is not marked as a failure, so the page can still load later; after a real
  // failure, failed_ saves a file read on every draw.
  if (texture_ || failed_ || !renderer_) return texture_;
  // Decoded only for the upload: the texture keeps the pixels from then on.
  auto upload = [this] {
    texture_ = load_png_texture_in_bands(renderer_, file_, bytes_);
    if (texture_) return;
    SDL_Surface* decoded = IMG_Load(file_.c_str());
    if (!decoded) return;
    texture_ = SDL_CreateTextureFromSurface(renderer_, decoded);
    // The cast comes first so that the product is computed in size_t: a 2048 by 2048 page counts
    // 16777216 bytes.
    if (texture_) bytes_ = static_cast<std::size_t>(decoded->w) * decoded->h * 4;
    SDL_FreeSurface(decoded);
  };
  upload();
  if (!texture_ && !plain_.empty()) {
    std::fprintf(stderr, "starlane: cannot upload %s (%s); drawing its 1x page\n", file_.c_str(),
                 SDL_GetError());
    // Path and scale change together, because a frame at x = 100 units sits at pixel 200 on the
    // sharp page and at 100 on the plain one.
    file_ = plain_;
    plain_.clear();
    scale_ = 1;
    upload();
  }
  if (!texture_) {
    failed_ = true;
    std::fprintf(stderr, "starlane: cannot load %s: %s\n", file_.c_str(), SDL_GetError());
  }
  return texture_;
}

void AtlasPage::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  bytes_ = 0;
}

SpriteBank::~SpriteBank() {
  // Destroys the textures handed to add(), so each may be added just once; pages free their own.
  for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
}

std::string SpriteBank::load(SDL_Renderer* renderer, const std::filesystem::path& dir, int scale) {
  std::ifstream in(dir / "manifest.json");
  if (!in) return "cannot read " + (dir / "manifest.json").string();
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object())
    return "malformed " + (dir / "manifest.json").string();
  // The sharp set has the same pages at twice the size; frame positions stay in units.
  const auto& plain = doc.value("atlases", nlohmann::json::array());
  const auto& sharp = doc.value("atlases@2x", nlohmann::json::array());
  for (const auto& name : plain)
    if (!name.is_string()) return "malformed atlas list";
  for (const auto& name : sharp)
    if (!name.is_string()) return "malformed atlas list";
  plain_files_.clear();
  sharp_files_.clear();
  for (const auto& name : plain) plain_files_.push_back(dir / name.get<std::string>());
  // The two sets pair up by index, so a sharp list of another length is ignored and the scale
  // stays 1.
  if (sharp.size() == plain.size())
    for (const auto& name : sharp) sharp_files_.push_back(dir / name.get<std::string>());
  scale_ = scale >= 2 && !sharp_files_.empty() ? 2 : 1;
  renderer_ = renderer;
  ++generation_;
  std::vector<const AtlasPage*> atlases;
  for (std::size_t i = 0; i < plain_files_.size(); ++i) {
    const auto& path = scale_ == 2 ? sharp_files_[i] : plain_files_[i];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return "cannot load " + path.string();
    // Pictures keep raw pointers to pages, so each page has its own allocation that stays put as
    // pages_ grows.
    pages_.push_back(
        std::make_unique<AtlasPage>(renderer, path, scale_, &screen_, &frame_,
                                    scale_ == 2 ? plain_files_[i] : std::filesystem::path{}));
    atlases.push_back(pages_.back().get());
  }
  const auto& pictures = doc.value("pictures", nlohmann::json::object());
  for (auto it = pictures.begin(); it != pictures.end(); ++it) {
    const auto& p = it.value();
    Picture pic;
    pic.name = it.key();
    pic.w = p.value("w", 0);
    pic.h = p.value("h", 0);
    auto origin = p.value("origin", nlohmann::json::array({pic.w / 2.0, pic.h / 2.0}));
    auto bbox = p.value("bbox", nlohmann::json::array({0, 0, pic.w, pic.h}));
    if (origin.size() != 2 || bbox.size() != 4) return "malformed picture " + pic.name;
    pic.origin_x = origin[0].get<double>();
    pic.origin_y = origin[1].get<double>();
    pic.bbox = {bbox[0].get<double>(), bbox[1].get<double>(), bbox[2].get<double>(),
                bbox[3].get<double>()};
    for (const auto& f : p.value("frames", nlohmann::json::array())) {
      if (f.size() != 3) return "malformed frame of " + pic.name;
      auto atlas = f[0].get<std::size_t>();
      if (atlas >= atlases.size()) return "frame of " + pic.name + " names a missing atlas";
      pic.frames.push_back({nullptr, atlases[atlas], f[1].get<int>(), f[2].get<int>()});
    }
    pictures_[pic.name] = std::move(pic);
  }
  return "";
}

Picture& SpriteBank::add(const std::string& name, SDL_Texture* texture, int frame_w, int frame_h,
                         int frames, double origin_x, double origin_y) {
  ++generation_;
  textures_.push_back(texture);
  Picture pic;
  pic.name = name;
  pic.w = frame_w;
  pic.h = frame_h;
  pic.origin_x = origin_x;
  pic.origin_y = origin_y;
  pic.bbox = {0, 0, static_cast<double>(frame_w), static_cast<double>(frame_h)};
  int tw = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, nullptr);
  // Frames run left to right, then down: a texture 256 wide with frames of 64 by 32 holds 4 per
  // row, so frame 5 starts at (64, 32). The inner max avoids a division by zero.
  int per_row = std::max(1, tw / std::max(1, frame_w));
  for (int i = 0; i < frames; ++i)
    pic.frames.push_back({texture, nullptr, (i % per_row) * frame_w, (i / per_row) * frame_h});
  return pictures_[name] = std::move(pic);
}

void SpriteBank::set_renderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  renderer_ = renderer;
  for (auto& page : pages_) page->set_renderer(renderer);
}

void SpriteBank::set_scale(int scale) {
  const int to = scale >= 2 && !sharp_files_.empty() ? 2 : 1;
  // After a load that stopped part way, pages and files no longer match by index, so nothing is
  // switched.
  if (to == scale_ || pages_.size() != plain_files_.size()) return;
  scale_ = to;
  const auto& files = to == 2 ? sharp_files_ : plain_files_;
  for (std::size_t i = 0; i < pages_.size(); ++i)
    pages_[i]->set_file(files[i], to, to == 2 ? plain_files_[i] : std::filesystem::path{});
}

void SpriteBank::release_idle(bool keep_previous) {
  // The previous screen's last two frames (a one-frame loading screen and the frame before).
  constexpr int kEndingFrames = 2;
  for (auto& page : pages_) {
    if (!page->resident() || page->last_drawn() == screen_) continue;
    // If the screen began at frame 100, a page the previous screen last drew in frame 98 or 99 is
    // kept and one from frame 97 goes.
    const bool ending = keep_previous && page->last_drawn() == screen_ - 1 &&
                        page->last_drawn_frame() >= screen_began_at_ - kEndingFrames;
    if (!ending) page->release();
  }
}

// Pages last drawn on other screens are left to release_idle(). At frame 500 with frames = 120, a
// page last drawn in frame 380 stays and one from 379 goes.
int SpriteBank::release_unseen(int frames) {
  int released = 0;
  for (auto& page : pages_)
    if (page->resident() && page->last_drawn() == screen_ &&
        page->last_drawn_frame() < frame_ - frames) {
      page->release();
      ++released;
    }
  return released;
}

std::vector<const AtlasPage*> SpriteBank::resident_pages() const {
  std::vector<const AtlasPage*> out;
  for (const auto& page : pages_)
    if (page->resident()) out.push_back(page.get());
  return out;
}

std::size_t SpriteBank::resident_bytes() const {
  std::size_t sum = 0;
  for (const auto& page : pages_) sum += page->bytes();
  return sum;
}

const Picture* SpriteBank::find(const std::string& name) const {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return &it->second;
  // Indexing reported_ adds a false entry for a new name, so its message prints once; an empty
  // name gives nullptr silently.
  if (!name.empty() && !reported_[name]) {
    reported_[name] = true;
    std::fprintf(stderr, "starlane: no picture named '%s'\n", name.c_str());
  }
  return nullptr;
}

}  // namespace engine
