#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

namespace engine {

// What the software renderer keeps between frames so that it does not redo SDL's slow work
// on every draw: which parts of a picture are empty or opaque, and pictures already scaled,
// tinted and faded to the size they are drawn at. Bounded: the least recently drawn scaled
// pictures go first once the budget is spent.
class PictureCache {
 public:
  // Pixels a side of the blocks a picture is sorted into: pictures copied 1:1 in blocks of
  // kBlock, pictures SDL scales on the fly in finer ones (a stretched block is large).
  static constexpr int kBlock = 32;
  static constexpr int kFineBlock = 8;
  enum Coverage : std::uint8_t { kEmpty = 0, kPartial = 1, kOpaque = 2 };

  // A picture sorted into blocks, row by row.
  struct Blocks {
    int w = 0, h = 0;  // pixels
    int block = kBlock;
    int cols = 0, rows = 0;
    std::vector<std::uint8_t> cover;
    Coverage at(int col, int row) const {
      return static_cast<Coverage>(cover[static_cast<std::size_t>(row * cols + col)]);
    }
  };

  // What a scaled picture is known by: the texture (by an id of its own, so that a new
  // texture at a freed one's address is never taken for it), the region of it, the drawn
  // size, the tint and the fade.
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

  struct Scaled {
    SDL_Texture* texture = nullptr;
    Blocks blocks;
    std::size_t bytes = 0;
  };

  explicit PictureCache(SDL_Renderer* renderer, std::size_t budget_bytes)
      : renderer_(renderer), budget_(budget_bytes) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The id the cache knows a texture by, given on first sight.
  std::uint64_t id_of(SDL_Texture* texture);

  // The blocks of a region of a texture as it stands, of kBlock or of kFineBlock pixels
  // (nullptr when it cannot be read).
  const Blocks* source_blocks(SDL_Texture* texture, const SDL_Rect& src, bool fine);

  // The region scaled to dw × dh, tinted and faded; nullptr while the picture has not yet
  // been drawn that way two frames running, or when it is too large to keep.
  const Scaled* scaled(SDL_Texture* texture, const SDL_Rect& src, int dw, int dh, SDL_Color tint,
                       Uint8 alpha);

  // One frame has been drawn.
  void end_frame();
  void clear();

  std::size_t bytes() const { return used_; }
  std::size_t peak_bytes() const { return peak_; }
  std::size_t budget() const { return budget_; }

 private:
  struct Entry {
    Key key;
    Scaled scaled;
  };
  struct SourceKey {
    std::uint64_t texture;
    int x, y, w, h;
    bool operator==(const SourceKey&) const = default;
  };
  struct SourceKeyHash {
    std::size_t operator()(const SourceKey& k) const;
  };

  // Draws `src` of `texture` alone into a new w × h target texture, tinted and faded, and
  // reads its pixels back; the renderer's target, viewport and clip are kept.
  SDL_Texture* render_alone(SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                            SDL_Color tint, Uint8 alpha, std::vector<Uint32>& pixels);
  void evict_to(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t used_ = 0, peak_ = 0;
  std::uint64_t next_id_ = 1;
  std::list<Entry> lru_;  // most recently drawn first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  struct SourceBlocks {
    Blocks coarse, fine;
  };
  std::unordered_map<SourceKey, SourceBlocks, SourceKeyHash> sources_;
  // Ways of drawing seen this frame and the frame before: only a way seen twice running is
  // kept, so a picture that grows or fades on every frame costs nothing to the cache.
  std::unordered_set<Key, KeyHash> seen_now_, seen_before_;
};

}  // namespace engine
