#include "engine/sprites.h"

#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Decoded atlases, kept for the whole process: every screen change of a test run or a
// benchmark builds a new runtime, and decoding the atlases is most of its start-up.
// A file is decoded again when its size or time stamp changes.
struct DecodedAtlas {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type stamp;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
};

SDL_Surface* decoded_atlas(const std::filesystem::path& path) {
  static std::map<std::string, DecodedAtlas> cache;
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  auto stamp = std::filesystem::last_write_time(path, ec);
  if (ec) return nullptr;
  DecodedAtlas& d = cache[path.string()];
  if (!d.surface || d.size != size || d.stamp != stamp) {
    d.surface.reset(IMG_Load(path.c_str()));
    d.size = size;
    d.stamp = stamp;
  }
  return d.surface.get();
}

}  // namespace

AtlasPage::~AtlasPage() {
  if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* AtlasPage::texture() const {
  if (texture_ || failed_) return texture_;
  SDL_Surface* decoded = decoded_atlas(file_);
  texture_ = decoded ? SDL_CreateTextureFromSurface(renderer_, decoded) : nullptr;
  if (!texture_) {
    failed_ = true;
    std::fprintf(stderr, "starlane: cannot load %s: %s\n", file_.c_str(), IMG_GetError());
  }
  return texture_;
}

SpriteBank::~SpriteBank() {
  for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
}

std::string SpriteBank::load(SDL_Renderer* renderer, const std::filesystem::path& dir) {
  std::ifstream in(dir / "manifest.json");
  if (!in) return "cannot read " + (dir / "manifest.json").string();
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object())
    return "malformed " + (dir / "manifest.json").string();
  std::vector<const AtlasPage*> atlases;
  for (const auto& name : doc.value("atlases", nlohmann::json::array())) {
    if (!name.is_string()) return "malformed atlas list";
    auto path = dir / name.get<std::string>();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return "cannot load " + path.string();
    pages_.push_back(std::make_unique<AtlasPage>(renderer, path));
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
  int per_row = std::max(1, tw / std::max(1, frame_w));
  for (int i = 0; i < frames; ++i)
    pic.frames.push_back({texture, nullptr, (i % per_row) * frame_w, (i / per_row) * frame_h});
  return pictures_[name] = std::move(pic);
}

const Picture* SpriteBank::find(const std::string& name) const {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return &it->second;
  if (!name.empty() && !reported_[name]) {
    reported_[name] = true;
    std::fprintf(stderr, "starlane: no picture named '%s'\n", name.c_str());
  }
  return nullptr;
}

}  // namespace engine
