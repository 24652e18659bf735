#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

namespace engine {

// What the software renderer keeps between frames so that it does not redo SDL's slow work
// on every draw: the pixels of large pictures, which parts of them are empty or opaque, and
// pictures already scaled, tinted and faded to the size they are drawn at. Bounded: the
// least recently drawn go first once the budget is spent.
class PictureCache {
 public:
  // Pixels a side of the blocks a picture is sorted into.
  static constexpr int kBlock = 32;
  enum Coverage : std::uint8_t { kEmpty = 0, kPartial = 1, kOpaque = 2 };

  // A picture's pixels (ARGB, row by row) and its blocks. The pixels are either held here
  // or, for a picture drawn 1:1 from a page, seen where the page itself holds them (`view`,
  // rows `stride` pixels apart), red and blue swapped when `abgr` (pages keep the bytes in
  // the file's R, G, B, A order).
  struct Pixels {
    int w = 0, h = 0;
    std::vector<Uint32> px;
    const Uint32* view = nullptr;
    int stride = 0;
    bool abgr = false;
    int cols = 0, rows = 0;
    std::vector<std::uint8_t> cover;
    // For a picture that is mostly empty: the runs of each row that show something, as
    // columns [from, to), opaque or not; row y's are runs[run_starts[y] .. run_starts[y+1]).
    struct Run {
      std::uint16_t from, to;
      bool opaque;
    };
    std::vector<Run> runs;
    std::vector<std::uint32_t> run_starts;
    Coverage at(int col, int row) const {
      return static_cast<Coverage>(cover[static_cast<std::size_t>(row * cols + col)]);
    }
    const Uint32* row(int y) const {
      return (view ? view : px.data()) +
             static_cast<std::size_t>(y) * static_cast<std::size_t>(view ? stride : w);
    }
    std::size_t bytes() const {
      return px.size() * 4 + cover.size() + runs.size() * sizeof(Run) + run_starts.size() * 4;
    }
    // Half of its blocks or more show nothing.
    bool mostly_empty() const {
      return 2 * static_cast<std::size_t>(std::count(cover.begin(), cover.end(), kEmpty)) >=
             cover.size();
    }
  };

  PictureCache(SDL_Renderer* renderer, std::size_t budget_bytes)
      : renderer_(renderer), budget_(budget_bytes) {}
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // A region of a texture as it stands; nullptr when it cannot be read or would not fit.
  // A streaming 32-bit texture (how atlas pages are made for the software renderer) is
  // seen in place, not copied: it must then outlive its use, as pages do, and not change.
  const Pixels* source(SDL_Texture* texture, const SDL_Rect& src);

  // The region scaled to dw × dh (as SDL scales), tinted and faded; nullptr while the
  // picture has not yet been drawn that way two frames running, or when it would not fit.
  const Pixels* scaled(SDL_Texture* texture, const SDL_Rect& src, int dw, int dh, SDL_Color tint,
                       Uint8 alpha);

  // A new budget; what no longer fits goes at once.
  void set_budget(std::size_t bytes) {
    budget_ = bytes;
    evict_to(budget_);
  }

  // One frame has been drawn.
  void end_frame();
  void clear();

  std::size_t bytes() const { return used_; }
  std::size_t peak_bytes() const { return peak_; }

 private:
  // What a picture is known by: the texture (by an id of its own, so that a new texture at
  // a freed one's address is never taken for it), the region of it, the drawn size, the
  // tint and the fade.
  struct Key {
    std::uint64_t texture = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int dw = 0, dh = 0;
    std::uint32_t tint_alpha = 0;  // 0xAARRGGBB
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    Pixels pixels;
    std::uint64_t used_in = 0;  // the frame it was last drawn in
  };
  // A picture not drawn for this many frames is let go: what a screen stopped drawing (a
  // picture's own pixels once it is kept at its drawn size, say) does not stay.
  static constexpr std::uint64_t kIdleFrames = 120;

  std::uint64_t id_of(SDL_Texture* texture);
  const Pixels* find(const Key& key);
  const Pixels* make(const Key& key, SDL_Texture* texture, const SDL_Rect& src, SDL_Color tint,
                     Uint8 alpha);
  const Pixels* keep(const Key& key, Pixels p);
  void evict_to(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t used_ = 0, peak_ = 0;
  std::uint64_t next_id_ = 1;
  std::uint64_t frame_ = 0;
  std::list<Entry> lru_;  // most recently drawn first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  // Regions that could not be read, not to be tried again.
  std::unordered_set<Key, KeyHash> unreadable_;
  // Ways of drawing seen this frame and the frame before: only a way seen twice running is
  // kept, so a picture that grows or fades on every frame costs the cache nothing.
  std::unordered_set<Key, KeyHash> seen_now_, seen_before_;
};

// Reads back the pixels of `src` of `texture` drawn alone onto a transparent w × h target,
// scaled, tinted and faded by SDL; the renderer's target, viewport, clip and colour are kept.
// False when SDL cannot.
bool render_alone(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                  SDL_Color tint, Uint8 alpha, std::vector<Uint32>& pixels);

}  // namespace engine
