/*
 * Turns texture regions into CPU-readable pixels and keeps them for later frames. A request builds
 * a key and looks it up. On a miss the pixels are rendered alone through SDL or seen in place,
 * sorted into blocks, and put at the front of the list after older entries make room. `lru_`,
 * `index_` and `used_` must change together. end_frame() has to run once a frame, as both the
 * two-frame rule and ageing count by it. A returned pointer lasts until its entry is evicted or
 * cleared.
 */
#include "engine/picture_cache.h"

#include <algorithm>

namespace engine {

namespace {

std::size_t mix(std::size_t h, std::uint64_t v) {
  return h ^ (static_cast<std::size_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

// Sorts the pixels into blocks: empty (nothing shows), opaque (every pixel covers) or partial.
void sort_into_blocks(PictureCache::Pixels& p) {
  const int B = PictureCache::kBlock;
  // Rounded up, so edge blocks may be narrower: 540 pixels give 17 columns, the last 28 wide.
  p.cols = (p.w + B - 1) / B;
  p.rows = (p.h + B - 1) / B;
  const std::size_t n = static_cast<std::size_t>(p.cols) * static_cast<std::size_t>(p.rows);
  std::vector<std::uint8_t> any(n, 0), all(n, 1);
  for (int y = 0; y < p.h; ++y) {
    const Uint32* row = p.row(y);
    const std::size_t base = static_cast<std::size_t>((y / B) * p.cols);
    for (int x0 = 0; x0 < p.w; x0 += B) {
      const int x1 = std::min(p.w, x0 + B);
      Uint32 lo = 255, hi = 0;
      for (int x = x0; x < x1; ++x) {
        // Alpha is the top byte in ARGB and ABGR alike, so pages seen in place need no swap here.
        Uint32 a = row[x] >> 24;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      const std::size_t i = base + static_cast<std::size_t>(x0 / B);
      // The flags gather over all the block's rows: one visible pixel rules out empty, one pixel
      // below 255 rules out opaque.
      if (hi > 0) any[i] = 1;
      if (lo < 255) all[i] = 0;
    }
  }
  p.cover.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    p.cover[i] = !any[i]  ? PictureCache::kEmpty
                 : all[i] ? PictureCache::kOpaque
                          : PictureCache::kPartial;
  // A mostly empty picture is scaled as it is drawn: its rows' runs spare it the empty
  // parts of the blocks that are not.
  if (!p.mostly_empty() || p.w > 65535) return;
  // A run's end may equal the width, hence the 16-bit limit above. Leaving `run_starts` empty
  // makes Renderer::stretch() go by blocks.
  p.run_starts.reserve(static_cast<std::size_t>(p.h) + 1);
  for (int y = 0; y < p.h; ++y) {
    p.run_starts.push_back(static_cast<std::uint32_t>(p.runs.size()));
    const Uint32* row = p.row(y);
    int x = 0;
    while (x < p.w) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      // A run also ends where opacity changes: alphas 0, 255, 255, 128, 0 give [1, 3) opaque and
      // [3, 4) not.
      const bool opaque = (row[x] >> 24) == 255;
      int e = x + 1;
      while (e < p.w && (row[e] >> 24) != 0 && ((row[e] >> 24) == 255) == opaque) ++e;
      p.runs.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(e), opaque});
      x = e;
    }
  }
  // Closes the last row, whose end is read from run_starts[h].
  p.run_starts.push_back(static_cast<std::uint32_t>(p.runs.size()));
}

}  // namespace

bool render_alone(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                  SDL_Color tint, Uint8 alpha, std::vector<Uint32>& pixels) {
  SDL_Texture* out =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!out) return false;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_Rect viewport, clip;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  Uint8 cr, cg, cb, ca;
  SDL_GetRenderDrawColor(renderer, &cr, &cg, &cb, &ca);
  SDL_BlendMode draw_blend;
  SDL_GetRenderDrawBlendMode(renderer, &draw_blend);

  bool ok = SDL_SetRenderTarget(renderer, out) == 0;
  if (ok) {
    // The copy below replaces pixels instead of blending, so the picture's own alpha is what gets
    // read back.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Scaled straight into a target of its own size: the pixels SDL picks when it scales
    // the picture onto the screen.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // The texture's mods and blend mode are not put back; the renderer's draws set them before
    // each copy.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopy(renderer, texture, &src, nullptr);
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) ==
         0;
  }
  // The target goes back first, because viewport and clip apply to the current target. This runs
  // after a failure too.
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  SDL_SetRenderDrawColor(renderer, cr, cg, cb, ca);
  SDL_SetRenderDrawBlendMode(renderer, draw_blend);
  SDL_DestroyTexture(out);
  return ok;
}

std::size_t PictureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::uint64_t>()(k.texture);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh})
    h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  return mix(h, k.tint_alpha);
}

void PictureCache::clear() {
  // `next_id_` is left alone: textures still carry their ids, and restarting could give one id to
  // two textures.
  lru_.clear();
  index_.clear();
  unreadable_.clear();
  seen_now_.clear();
  seen_before_.clear();
  used_ = 0;
}

std::uint64_t PictureCache::id_of(SDL_Texture* texture) {
  // Null user data means no id yet, which is why ids start at 1. Nothing else may use a texture's
  // user data.
  if (void* data = SDL_GetTextureUserData(texture))
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data));
  const std::uint64_t id = next_id_++;
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  return id;
}

const PictureCache::Pixels* PictureCache::find(const Key& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing keeps the iterator in `index_` valid. With the stamp below it keeps the list ordered
  // by last use, which end_frame() relies on.
  lru_.splice(lru_.begin(), lru_, it->second);
  it->second->used_in = frame_;
  return &it->second->pixels;
}

const PictureCache::Pixels* PictureCache::make(const Key& key, SDL_Texture* texture,
                                               const SDL_Rect& src, SDL_Color tint, Uint8 alpha) {
  const std::size_t bytes = static_cast<std::size_t>(key.dw) * static_cast<std::size_t>(key.dh) * 4;
  // With a 16 MiB budget the limit is 5592405 bytes: 540 × 960 (2073600) fits, 1200 × 1200
  // (5760000) does not. A size refusal is not remembered, so a larger budget can admit the picture
  // later.
  if (bytes > budget_ / 3 || unreadable_.count(key)) return nullptr;
  Pixels p;
  p.w = key.dw;
  p.h = key.dh;
  if (!render_alone(renderer_, texture, src, p.w, p.h, tint, alpha, p.px)) {
    unreadable_.insert(key);
    return nullptr;
  }
  return keep(key, std::move(p));
}

const PictureCache::Pixels* PictureCache::keep(const Key& key, Pixels p) {
  // Must come before bytes() is read, which counts the blocks and runs.
  sort_into_blocks(p);
  // The min() stops the unsigned subtraction wrapping: a picture larger than the budget empties
  // the cache and is still kept.
  evict_to(budget_ - std::min(budget_, p.bytes()));
  // Counted before the move below empties `p`.
  used_ += p.bytes();
  peak_ = std::max(peak_, used_);
  lru_.push_front(Entry{key, std::move(p), frame_});
  index_[key] = lru_.begin();
  return &lru_.front().pixels;
}

const PictureCache::Pixels* PictureCache::source(SDL_Texture* texture, const SDL_Rect& src) {
  // The same key scaled() builds for an untinted, unfaded 1:1 draw, so the two can share an entry.
  Key key{id_of(texture), src.x, src.y, src.w, src.h, src.w, src.h, 0xFFFFFFFFu};
  if (const Pixels* p = find(key)) return p;
  // The software renderer keeps a texture as a surface of its own and hands out a pointer
  // into it when a streaming texture is locked, without copying; the pointer stays good
  // for the texture's life, and pages are never written again once loaded.
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) == 0 &&
      (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) &&
      access == SDL_TEXTUREACCESS_STREAMING && src.x >= 0 && src.y >= 0 && src.x + src.w <= tw &&
      src.y + src.h <= th) {
    void* at = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &src, &at, &pitch) == 0) {
      SDL_UnlockTexture(texture);
      Pixels p;
      p.w = src.w;
      p.h = src.h;
      p.view = static_cast<const Uint32*>(at);
      // The pitch is the whole page's, in bytes; rows of a region lie that far apart, not `w`.
      p.stride = pitch / 4;
      p.abgr = format == SDL_PIXELFORMAT_ABGR8888;
      return keep(key, std::move(p));
    }
  }
  // Anything not viewable in place is copied, at the first request and without waiting for a
  // second frame.
  return make(key, texture, src, SDL_Color{255, 255, 255, 255}, 255);
}

const PictureCache::Pixels* PictureCache::scaled(SDL_Texture* texture, const SDL_Rect& src, int dw,
                                                 int dh, SDL_Color tint, Uint8 alpha) {
  if (dw <= 0 || dh <= 0) return nullptr;
  Key key{id_of(texture),
          src.x,
          src.y,
          src.w,
          src.h,
          dw,
          dh,
          (static_cast<std::uint32_t>(alpha) << 24) | (static_cast<std::uint32_t>(tint.r) << 16) |
              (static_cast<std::uint32_t>(tint.g) << 8) | tint.b};
  if (const Pixels* p = find(key)) return p;
  // First asked for in frame 5, a picture gives nullptr; asked again in frame 6, it is made. Hits
  // return earlier and are not noted, so an evicted picture has to qualify anew.
  seen_now_.insert(key);
  if (!seen_before_.count(key)) return nullptr;
  return make(key, texture, src, tint, alpha);
}

void PictureCache::evict_to(std::size_t bytes) {
  // `bytes` is what may remain, not what to free.
  while (used_ > bytes && !lru_.empty()) {
    used_ -= lru_.back().pixels.bytes();
    index_.erase(lru_.back().key);
    lru_.pop_back();
  }
}

void PictureCache::end_frame() {
  std::swap(seen_before_, seen_now_);
  seen_now_.clear();
  ++frame_;
  // An entry last used in frame 10 goes when `frame_` reaches 131. Adding on the left avoids
  // wrapping below zero in early frames, and the first recent entry ends the search.
  while (!lru_.empty() && lru_.back().used_in + kIdleFrames < frame_) {
    used_ -= lru_.back().pixels.bytes();
    index_.erase(lru_.back().key);
    lru_.pop_back();
  }
}

}  // namespace engine
