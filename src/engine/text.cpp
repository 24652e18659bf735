/*
 * Renders text lines to textures and keeps up to 600 of them, dropping the least recently used
 * first. line() looks in cache_ and, on a miss, measures with the unit face from font() and draws
 * with the scaled face from raster(). ages_ lists the cache keys from newest to oldest use and
 * each cache entry holds its place in that list, so the two must change together. A new renderer,
 * scale or face empties the cache.
 */
#include "engine/text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr std::size_t kCacheLimit = 600;
}

FontBank::FontBank() {
  if (!TTF_WasInit()) TTF_Init();
}

FontBank::~FontBank() {
  // Destroying an SDL renderer frees its textures too, so the bank has to go, or be given another
  // renderer, while the present one still exists.
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
  for (auto& [n, f] : fonts_) TTF_CloseFont(f);
  for (auto& [n, f] : rasters_)
    if (f) TTF_CloseFont(f);
}

void FontBank::clear_cache() {
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
  cache_.clear();
  ages_.clear();
}

void FontBank::set_renderer(SDL_Renderer* r) {
  if (r == renderer_) return;
  clear_cache();
  renderer_ = r;
}

TTF_Font* FontBank::open(const Face& face, int size) const {
  TTF_Font* f = TTF_OpenFont(face.file.c_str(), size);
  if (!f) return nullptr;
  if (face.bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  return f;
}

void FontBank::set_raster_scale(double scale) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0) || scale == raster_scale_) return;
  raster_scale_ = scale;
  clear_cache();
  for (auto& [n, f] : rasters_)
    if (f) TTF_CloseFont(f);
  rasters_.clear();
}

TTF_Font* FontBank::raster(const std::string& name) const {
  auto it = rasters_.find(name);
  if (it != rasters_.end()) return it->second;
  auto face = faces_.find(name);
  if (face == faces_.end()) return nullptr;
  // Size 15 at scale 1.5 gives 22.5, which rounds to 23.
  const int size = static_cast<int>(std::lround(face->second.size * raster_scale_));
  // A face that cannot open at that size keeps drawing at its unit size.
  TTF_Font* f = size == face->second.size ? nullptr : open(face->second, size);
  // A null is stored as well, so a size that failed to open is not tried again until the scale
  // changes or the name is added anew.
  rasters_[name] = f;
  return f;
}

std::string FontBank::add(const std::string& name, const std::filesystem::path& file, int size,
                          bool bold) {
  const Face face{file, size, bold};
  // Opened once to say now whether it can be, then closed until something draws with it.
  TTF_Font* f = open(face, size);
  // Nothing has changed yet, so on failure a face added earlier under this name stays in use.
  if (!f) return "cannot open font " + file.string() + ": " + TTF_GetError();
  TTF_CloseFont(f);
  auto it = fonts_.find(name);
  if (it != fonts_.end()) {
    TTF_CloseFont(it->second);
    fonts_.erase(it);
  }
  faces_[name] = face;
  auto raster = rasters_.find(name);
  if (raster != rasters_.end()) {
    if (raster->second) TTF_CloseFont(raster->second);
    rasters_.erase(raster);
  }
  // Lines drawn with the old face are stale.
  clear_cache();
  return "";
}

TTF_Font* FontBank::font(const std::string& name) const {
  auto it = fonts_.find(name);
  if (it != fonts_.end()) return it->second;
  auto face = faces_.find(name);
  if (face == faces_.end()) return nullptr;
  TTF_Font* f = open(face->second, face->second.size);
  if (f) fonts_[name] = f;  // a face that opened when it was added and no longer does stays out
  return f;
}

SDL_Texture* FontBank::line(const std::string& font_name, const std::string& text, int* w, int* h) {
  if (text.empty() || !renderer_) return nullptr;
  // The separator keeps font "a" with text "bc" apart from font "ab" with text "c".
  std::string key = font_name + '\x1f' + text;
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    // splice moves the list node itself, so the iterator held in the cache entry stays valid.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    *w = it->second.w;
    *h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* f = font(font_name);
  if (!f) return nullptr;
  TTF_Font* rf = raster(font_name);
  if (!rf) rf = f;
  SDL_Surface* s = TTF_RenderUTF8_Blended(rf, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  *w = s->w;
  *h = s->h;
  // A sharp line keeps the size the unit face gives it, so layout is alike at every scale.
  if (rf != f && TTF_SizeUTF8(f, text.c_str(), w, nullptr) == 0) *h = TTF_FontHeight(f);
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  // Room is made before the insert: at 600 entries one goes, leaving 599, and the new line brings
  // the count back to 600.
  evict();
  ages_.push_front(key);
  cache_[key] = {tex, *w, *h, ages_.begin()};
  return tex;
}

void FontBank::evict() {
  while (cache_.size() >= kCacheLimit && !ages_.empty()) {
    auto it = cache_.find(ages_.back());
    if (it != cache_.end()) {
      SDL_DestroyTexture(it->second.texture);
      cache_.erase(it);
    }
    ages_.pop_back();
  }
}

int FontBank::line_height(const std::string& name) const {
  TTF_Font* f = font(name);
  return f ? TTF_FontLineSkip(f) : 0;
}

int FontBank::text_width(const std::string& name, const std::string& text) const {
  TTF_Font* f = font(name);
  if (!f) return 0;
  int widest = 0;
  std::size_t start = 0;
  for (;;) {
    auto hash = text.find('#', start);
    // "ab#cde" gives "ab" from 0, then "cde" from 3; with no further '#' the count is npos, which
    // takes the rest.
    std::string line = text.substr(start, hash == std::string::npos ? hash : hash - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  return widest;
}

}  // namespace engine
