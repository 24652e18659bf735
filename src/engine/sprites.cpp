#include "engine/sprites.h"

#include <SDL_image.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

SpriteBank::~SpriteBank() {
  for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
}

std::string SpriteBank::load(SDL_Renderer* renderer, const std::filesystem::path& dir) {
  std::ifstream in(dir / "manifest.json");
  if (!in) return "cannot read " + (dir / "manifest.json").string();
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object())
    return "malformed " + (dir / "manifest.json").string();
  std::vector<SDL_Texture*> atlases;
  for (const auto& name : doc.value("atlases", nlohmann::json::array())) {
    if (!name.is_string()) return "malformed atlas list";
    auto path = dir / name.get<std::string>();
    SDL_Texture* tex = IMG_LoadTexture(renderer, path.c_str());
    if (!tex) return "cannot load " + path.string() + ": " + IMG_GetError();
    textures_.push_back(tex);
    atlases.push_back(tex);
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
      pic.frames.push_back({atlases[atlas], f[1].get<int>(), f[2].get<int>()});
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
    pic.frames.push_back({texture, (i % per_row) * frame_w, (i / per_row) * frame_h});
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
