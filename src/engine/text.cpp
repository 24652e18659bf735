#include "engine/text.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kCacheLimit = 600;
}

FontBank::FontBank() {
  if (!TTF_WasInit()) TTF_Init();
}

FontBank::~FontBank() {
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
  for (auto& [n, f] : fonts_) TTF_CloseFont(f);
}

void FontBank::set_renderer(SDL_Renderer* r) {
  if (r == renderer_) return;
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
  cache_.clear();
  ages_.clear();
  renderer_ = r;
}

std::string FontBank::add(const std::string& name, const std::filesystem::path& file, int size,
                          bool bold) {
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) return "cannot open font " + file.string() + ": " + TTF_GetError();
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  auto it = fonts_.find(name);
  if (it != fonts_.end()) TTF_CloseFont(it->second);
  fonts_[name] = f;
  return "";
}

TTF_Font* FontBank::font(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : it->second;
}

SDL_Texture* FontBank::line(const std::string& font_name, const std::string& text, int* w, int* h) {
  if (text.empty() || !renderer_) return nullptr;
  std::string key = font_name + '\x1f' + text;
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    *w = it->second.w;
    *h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* f = font(font_name);
  if (!f) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  *w = s->w;
  *h = s->h;
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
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
    std::string line = text.substr(start, hash == std::string::npos ? hash : hash - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  return widest;
}

}  // namespace engine
