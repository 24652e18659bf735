#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/types.h"

namespace engine {

// One atlas page, decoded and uploaded the first time something on it is drawn: runs that
// never draw (most tests) never pay for it.
class AtlasPage {
 public:
  AtlasPage(SDL_Renderer* renderer, std::filesystem::path file)
      : renderer_(renderer), file_(std::move(file)) {}
  ~AtlasPage();
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;
  // nullptr when the page cannot be read (reported once on stderr).
  SDL_Texture* texture() const;

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path file_;
  mutable SDL_Texture* texture_ = nullptr;
  mutable bool failed_ = false;
};

// One picture of the atlases: frames of equal size, an origin and a collision box.
struct Picture {
  struct Frame {
    SDL_Texture* own = nullptr;       // pictures made in code
    const AtlasPage* page = nullptr;  // pictures of the atlases
    int x = 0, y = 0;
    SDL_Texture* texture() const { return own ? own : page ? page->texture() : nullptr; }
  };
  std::string name;
  int w = 0, h = 0;
  double origin_x = 0, origin_y = 0;
  Rect bbox;  // in picture pixels, right/bottom exclusive
  std::vector<Frame> frames;
  int frame_count() const { return static_cast<int>(frames.size()); }
};

// The pictures the game draws, loaded from compiled atlases and a manifest.
class SpriteBank {
 public:
  SpriteBank() = default;
  ~SpriteBank();
  SpriteBank(const SpriteBank&) = delete;
  SpriteBank& operator=(const SpriteBank&) = delete;

  // Loads manifest.json and its atlases from `dir`. Returns an error text, empty on success.
  std::string load(SDL_Renderer* renderer, const std::filesystem::path& dir);
  // Adds a picture made in code (tests, generated shapes); the bank owns the texture.
  Picture& add(const std::string& name, SDL_Texture* texture, int frame_w, int frame_h, int frames,
               double origin_x, double origin_y);

  // nullptr for an unknown name (reported once on stderr).
  const Picture* find(const std::string& name) const;
  bool has(const std::string& name) const { return pictures_.count(name) > 0; }
  std::size_t size() const { return pictures_.size(); }

 private:
  std::map<std::string, Picture> pictures_;
  std::vector<SDL_Texture*> textures_;
  std::vector<std::unique_ptr<AtlasPage>> pages_;
  mutable std::map<std::string, bool> reported_;
};

}  // namespace engine
