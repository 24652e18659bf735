#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

// Fonts by name, and a cache of rendered lines (white; tinted when drawn).
class FontBank {
 public:
  FontBank();
  ~FontBank();
  FontBank(const FontBank&) = delete;
  FontBank& operator=(const FontBank&) = delete;

  void set_renderer(SDL_Renderer* r);
  // Registers a font face at a pixel size. Returns an error text, empty on success.
  std::string add(const std::string& name, const std::filesystem::path& file, int size,
                  bool bold = false);
  bool has(const std::string& name) const { return fonts_.count(name) > 0; }
  TTF_Font* font(const std::string& name) const;

  // A texture of one line of text (white), cached; nullptr for an unknown font or empty text.
  SDL_Texture* line(const std::string& font, const std::string& text, int* w, int* h);
  int line_height(const std::string& font) const;
  // Width of the widest line of a '#'-separated text.
  int text_width(const std::string& font, const std::string& text) const;

 private:
  struct Cached {
    SDL_Texture* texture;
    int w, h;
    std::list<std::string>::iterator age;
  };
  void evict();
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::string, TTF_Font*> fonts_;
  std::unordered_map<std::string, Cached> cache_;
  std::list<std::string> ages_;
};

}  // namespace engine
