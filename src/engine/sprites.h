#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/types.h"

namespace engine {

// One atlas page, decoded and uploaded the first time something on it is drawn (runs that
// never draw, most tests, never pay for it). The decoded pixels are freed once the texture
// holds them. A page not drawn on a screen can be released and comes back when next drawn.
class AtlasPage {
 public:
  // `scale`: page pixels per unit; frame positions in the manifest are in units. A sharp
  // page names its plain twin, drawn instead where the sharp one cannot be uploaded (a
  // graphics device whose textures are smaller than the page).
  // `screen` and `frame` count the bank's screens and drawn frames.
  AtlasPage(SDL_Renderer* renderer, std::filesystem::path file, int scale, const int* screen,
            const int* frame, std::filesystem::path plain = {})
      : renderer_(renderer),
        file_(std::move(file)),
        plain_(std::move(plain)),
        scale_(scale),
        screen_(screen),
        frame_(frame) {}
  // The same page of another set.
  void set_file(std::filesystem::path file, int scale, std::filesystem::path plain = {}) {
    release();
    file_ = std::move(file);
    plain_ = std::move(plain);
    scale_ = scale;
    failed_ = false;
  }
  ~AtlasPage();
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;
  // nullptr when the page cannot be read (reported once on stderr). Marks the page as
  // drawn on the current screen. Ask for it before scale(): a sharp page that cannot be
  // uploaded falls back to its plain twin.
  SDL_Texture* texture() const;
  int scale() const { return scale_; }
  const std::filesystem::path& file() const { return file_; }
  bool resident() const { return texture_ != nullptr; }
  // Bytes of the uploaded page (four per pixel), 0 when not resident.
  std::size_t bytes() const { return bytes_; }
  // The screen (as counted by the bank) it was last drawn on.
  int last_drawn() const { return drawn_on_; }
  // The frame (as counted by the bank) it was last drawn in.
  int last_drawn_frame() const { return drawn_frame_; }
  void release();
  // Another renderer draws from now on: the page is released first.
  void set_renderer(SDL_Renderer* renderer) {
    release();
    renderer_ = renderer;
  }

 private:
  SDL_Renderer* renderer_;
  mutable std::filesystem::path file_, plain_;
  mutable int scale_;
  const int* screen_;
  const int* frame_;
  mutable SDL_Texture* texture_ = nullptr;
  mutable std::size_t bytes_ = 0;
  mutable int drawn_on_ = -1;
  mutable int drawn_frame_ = -1;
  mutable bool failed_ = false;
};

// One picture of the atlases: frames of equal size, an origin and a collision box.
struct Picture {
  struct Frame {
    SDL_Texture* own = nullptr;       // pictures made in code
    const AtlasPage* page = nullptr;  // pictures of the atlases
    int x = 0, y = 0;                 // in units
    SDL_Texture* texture() const { return own ? own : page ? page->texture() : nullptr; }
    // Texture pixels per unit.
    int scale() const { return page ? page->scale() : 1; }
  };
  std::string name;
  int w = 0, h = 0;  // in units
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

  // Loads manifest.json from `dir` and names its pages at `scale` pixels per unit (1, or 2
  // when the build made a sharp set; a missing set falls back to 1). Returns an error text,
  // empty on success.
  std::string load(SDL_Renderer* renderer, const std::filesystem::path& dir, int scale = 1);
  // Adds a picture made in code (tests, generated shapes); the bank owns the texture.
  Picture& add(const std::string& name, SDL_Texture* texture, int frame_w, int frame_h, int frames,
               double origin_x, double origin_y);

  // nullptr for an unknown name (reported once on stderr).
  const Picture* find(const std::string& name) const;
  bool has(const std::string& name) const { return pictures_.count(name) > 0; }
  // Counts loads and additions. A picture found stays where it is for the bank's life, so an
  // answer of find() holds until this changes (a name unknown then may be known now).
  std::uint64_t generation() const { return generation_; }
  std::size_t size() const { return pictures_.size(); }
  int scale() const { return scale_; }
  // The set for an output of `pixel_scale` pixels per unit: the sharp one from one and a
  // half on (drawn smaller it would only cost memory).
  static int scale_for(double pixel_scale) { return pixel_scale >= 1.5 ? 2 : 1; }
  // Draws from the set of `scale` from now on (when the build made it); pages in memory are
  // released and come back from the new set when next drawn.
  void set_scale(int scale);
  // Pages are uploaded to `renderer` from now on; those in memory are released (while the
  // old renderer still stands).
  void set_renderer(SDL_Renderer* renderer);

  // A new screen starts: pages drawn from now on belong to it.
  void begin_screen() {
    ++screen_;
    screen_began_at_ = frame_;
  }
  // A frame has been drawn.
  void end_frame() { ++frame_; }
  // Releases every page not drawn since the current screen began or, with `keep_previous`,
  // in the last frames of the one before it. The runtime calls it after a new screen's
  // first frame keeping what the previous screen drew as it ended (what both draw is never
  // reloaded, even across the one-frame loading screen; what it drew only earlier, such as
  // a splash long faded, goes at once), and after its second frame without: a screen keeps
  // only what it draws.
  void release_idle(bool keep_previous = false);
  // Releases every page of the current screen not drawn in the last `frames` frames: what
  // a sector showed on the way (rocks far behind the rocket, a warning long gone) does not
  // stay for the rest of the flight. A page drawn again comes back, as on a new screen.
  // Returns how many pages went.
  int release_unseen(int frames);
  // The pages in memory now and their bytes.
  std::vector<const AtlasPage*> resident_pages() const;
  std::size_t resident_bytes() const;

 private:
  std::map<std::string, Picture> pictures_;
  std::vector<SDL_Texture*> textures_;
  std::vector<std::unique_ptr<AtlasPage>> pages_;
  std::vector<std::filesystem::path> plain_files_, sharp_files_;
  mutable std::map<std::string, bool> reported_;
  SDL_Renderer* renderer_ = nullptr;
  int screen_ = 0;
  int frame_ = 0;
  int screen_began_at_ = 0;
  int scale_ = 1;
  std::uint64_t generation_ = 1;
};

}  // namespace engine
