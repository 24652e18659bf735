#include "engine/picture_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

constexpr std::size_t kMaxSources = 4096;

std::size_t mix(std::size_t h, std::uint64_t v) {
  return h ^ (static_cast<std::size_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

PictureCache::Blocks sort_into_blocks(const std::vector<Uint32>& px, int w, int h, int block) {
  PictureCache::Blocks b;
  b.w = w;
  b.h = h;
  b.block = block;
  b.cols = (w + block - 1) / block;
  b.rows = (h + block - 1) / block;
  b.cover.assign(static_cast<std::size_t>(b.cols * b.rows), PictureCache::kEmpty);
  // Per block: whether any pixel shows, and whether every pixel covers.
  std::vector<std::uint8_t> any(b.cover.size(), 0), all(b.cover.size(), 1);
  for (int y = 0; y < h; ++y) {
    const Uint32* row = px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    std::size_t base = static_cast<std::size_t>((y / block) * b.cols);
    for (int x0 = 0; x0 < w; x0 += block) {
      int x1 = std::min(w, x0 + block);
      Uint32 lo = 0xFFFFFFFFu, hi = 0;
      for (int x = x0; x < x1; ++x) {
        Uint32 a = row[x] >> 24;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      std::size_t i = base + static_cast<std::size_t>(x0 / block);
      if (hi > 0) any[i] = 1;
      if (lo < 255) all[i] = 0;
    }
  }
  for (std::size_t i = 0; i < b.cover.size(); ++i)
    b.cover[i] = !any[i] ? PictureCache::kEmpty : all[i] ? PictureCache::kOpaque
                                                         : PictureCache::kPartial;
  return b;
}

}  // namespace

std::size_t PictureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::uint64_t>()(k.texture);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh})
    h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  return mix(h, k.tint_alpha);
}

std::size_t PictureCache::SourceKeyHash::operator()(const SourceKey& k) const {
  std::size_t h = std::hash<std::uint64_t>()(k.texture);
  for (int v : {k.x, k.y, k.w, k.h})
    h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  return h;
}

PictureCache::~PictureCache() { clear(); }

void PictureCache::clear() {
  for (Entry& e : lru_)
    if (e.scaled.texture) SDL_DestroyTexture(e.scaled.texture);
  lru_.clear();
  index_.clear();
  sources_.clear();
  seen_now_.clear();
  seen_before_.clear();
  used_ = 0;
}

std::uint64_t PictureCache::id_of(SDL_Texture* texture) {
  void* data = SDL_GetTextureUserData(texture);
  if (data) return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data));
  std::uint64_t id = next_id_++;
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  return id;
}

SDL_Texture* PictureCache::render_alone(SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                                        SDL_Color tint, Uint8 alpha,
                                        std::vector<Uint32>& pixels) {
  SDL_Texture* out =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!out) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport, clip;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetClipRect(renderer_, &clip);
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  Uint8 cr, cg, cb, ca;
  SDL_GetRenderDrawColor(renderer_, &cr, &cg, &cb, &ca);
  SDL_BlendMode draw_blend;
  SDL_GetRenderDrawBlendMode(renderer_, &draw_blend);

  bool ok = SDL_SetRenderTarget(renderer_, out) == 0;
  if (ok) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Scaled straight into a target of its own size: the same pixels SDL picks when it
    // scales the picture onto the screen.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopy(renderer_, texture, &src, nullptr);
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                              w * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetRenderDrawColor(renderer_, cr, cg, cb, ca);
  SDL_SetRenderDrawBlendMode(renderer_, draw_blend);
  if (!ok) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  return out;
}

const PictureCache::Blocks* PictureCache::source_blocks(SDL_Texture* texture, const SDL_Rect& src,
                                                       bool fine) {
  SourceKey key{id_of(texture), src.x, src.y, src.w, src.h};
  auto it = sources_.find(key);
  if (it == sources_.end()) {
    if (sources_.size() >= kMaxSources) sources_.clear();
    std::vector<Uint32> px;
    SourceBlocks blocks;
    if (SDL_Texture* alone = render_alone(texture, src, src.w, src.h,
                                          SDL_Color{255, 255, 255, 255}, 255, px)) {
      SDL_DestroyTexture(alone);
      blocks.coarse = sort_into_blocks(px, src.w, src.h, kBlock);
      blocks.fine = sort_into_blocks(px, src.w, src.h, kFineBlock);
      if (getenv("PCDBG")) { int ne = 0, op = 0; for (auto c : blocks.fine.cover) { ne += c != 0; op += c == 2; }
        long nz = 0; for (auto p : px) nz += (p >> 24) != 0;
        fprintf(stderr, "src %d %d %d %d fine nonempty %d/%zu opaque %d, pixels shown %.3f%%\n", src.x, src.y, src.w, src.h, ne, blocks.fine.cover.size(), op, 100.0 * nz / px.size()); }
    }
    it = sources_.emplace(key, std::move(blocks)).first;
  }
  const Blocks& b = fine ? it->second.fine : it->second.coarse;
  return b.cols > 0 ? &b : nullptr;
}

const PictureCache::Scaled* PictureCache::scaled(SDL_Texture* texture, const SDL_Rect& src, int dw,
                                                 int dh, SDL_Color tint, Uint8 alpha) {
  std::size_t bytes = static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh) * 4;
  if (dw <= 0 || dh <= 0 || bytes > budget_ / 3) return nullptr;
  Key key{id_of(texture), src.x, src.y, src.w, src.h, dw, dh,
          (static_cast<std::uint32_t>(alpha) << 24) | (static_cast<std::uint32_t>(tint.r) << 16) |
              (static_cast<std::uint32_t>(tint.g) << 8) | tint.b};
  auto it = index_.find(key);
  if (it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->scaled;
  }
  seen_now_.insert(key);
  if (!seen_before_.count(key)) return nullptr;

  std::vector<Uint32> px;
  if (getenv("PCDBG")) fprintf(stderr, "make %d %d %d %d -> %d %d a%08x used %zu\n", src.x, src.y, src.w, src.h, dw, dh, key.tint_alpha, used_);
  SDL_Texture* made = render_alone(texture, src, dw, dh, tint, alpha, px);
  if (!made) return nullptr;
  evict_to(budget_ - bytes);
  lru_.push_front(Entry{key, Scaled{made, sort_into_blocks(px, dw, dh, kBlock), bytes}});
  index_[key] = lru_.begin();
  used_ += bytes;
  peak_ = std::max(peak_, used_);
  return &lru_.front().scaled;
}

void PictureCache::evict_to(std::size_t bytes) {
  while (used_ > bytes && !lru_.empty()) {
    Entry& last = lru_.back();
    used_ -= last.scaled.bytes;
    SDL_DestroyTexture(last.scaled.texture);
    index_.erase(last.key);
    lru_.pop_back();
  }
}

void PictureCache::end_frame() {
  std::swap(seen_before_, seen_now_);
  seen_now_.clear();
}

}  // namespace engine
