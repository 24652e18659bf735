#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/types.h"

namespace engine {

// One picture of the atlases: frames of equal size, an origin and a collision box.
struct Picture {
  struct Frame {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0;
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
  mutable std::map<std::string, bool> reported_;
};

}  // namespace engine
