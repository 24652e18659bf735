#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

// Fonts by name, and a cache of rendered lines (white; tinted when drawn). Sizes and
// metrics are in units; lines are rasterised at the output's pixels (the raster scale), so
// that text on a large display is as sharp as the display.
class FontBank {
 public:
  FontBank();
  ~FontBank();
  FontBank(const FontBank&) = delete;
  FontBank& operator=(const FontBank&) = delete;

  void set_renderer(SDL_Renderer* r);
  // Output pixels per unit for the lines rendered from now on (1 by default).
  void set_raster_scale(double scale);
  double raster_scale() const { return raster_scale_; }
  // Registers a font face at a pixel size. Returns an error text, empty on success.
  std::string add(const std::string& name, const std::filesystem::path& file, int size,
                  bool bold = false);
  bool has(const std::string& name) const { return faces_.count(name) > 0; }
  // The face at its unit size. Faces open the first time they are asked for: a run in one
  // language never holds the others' faces.
  TTF_Font* font(const std::string& name) const;

  // A texture of one line of text (white), cached; nullptr for an unknown font or empty text.
  // `w` and `h` are the line's size in units (the texture has raster_scale() times as many
  // pixels).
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
  struct Face {
    std::filesystem::path file;
    int size = 0;
    bool bold = false;
  };
  void evict();
  void clear_cache();
  TTF_Font* open(const Face& face, int size) const;
  TTF_Font* raster(const std::string& name) const;
  SDL_Renderer* renderer_ = nullptr;
  double raster_scale_ = 1;
  // Open faces at the unit size (metrics, and lines at scale 1), and at the output's size
  // (nullptr where that cannot open: the unit face draws instead).
  mutable std::map<std::string, TTF_Font*> fonts_;
  mutable std::map<std::string, TTF_Font*> rasters_;
  std::map<std::string, Face> faces_;
  std::unordered_map<std::string, Cached> cache_;
  std::list<std::string> ages_;
};

}  // namespace engine
