#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/picture_cache.h"
#include "engine/types.h"

namespace engine {

struct Picture;
class FontBank;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Drawing onto the logical screen (en × boy units). World drawing goes through the
// current offset (minus the view position); overlay drawing uses offset 0.
//
// Headless runs draw with SDL's software renderer onto a surface, so screenshots need no
// display and are the same on every run. The software renderer keeps pictures it draws
// scaled, tinted or faded at the size it draws them, skips the empty parts of pictures and
// cuts what it hands SDL to the screen, so that SDL's slow paths stay out of a frame.
class Renderer {
 public:
  // A renderer drawing onto an off-screen surface of w × h units, at `pixel_scale` pixels
  // per unit (1: one pixel per unit; a display's own pixels for sharp screenshots).
  static std::unique_ptr<Renderer> create_software(int w, int h, double pixel_scale = 1);
  // A renderer for a window; the logical size letterboxes into it. Without a graphics
  // device (SDL_RENDER_DRIVER "software", or no accelerated renderer) the frame is drawn
  // on our own software surface, the fast path headless runs take, and each present
  // scales it onto the window's surface.
  static std::unique_ptr<Renderer> create_for_window(SDL_Window* window, int w, int h);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // Output pixels per unit: what a software renderer was made with, or a window's fit.
  double pixel_scale() const { return pixel_scale_; }
  // A window's output changed size (resized, fullscreen): measures its pixel scale again.
  void update_pixel_scale();
  // Changes the logical size (the game calls this when it applies its screen geometry).
  void resize(int w, int h);
  // Where a logical screen of w × h units sits in a window of ww × wh pixels: as large as
  // fits, centred, its aspect kept.
  static SDL_Rect letterbox(int w, int h, int ww, int wh);
  // Where a point of the window (in window coordinates) lies on the logical screen.
  void window_to_logical(int wx, int wy, float& lx, float& ly) const;
  // True when a window is shown from the software surface.
  bool shows_surface_on_window() const { return window_ != nullptr; }
  // False when resize(w, h) would make a new SDL renderer (a software surface too small),
  // which takes every texture made so far with the old one.
  bool keeps_textures_at(int w, int h) const;

  // World drawing: screen = (world - offset) × zoom. The overlay uses offset 0, zoom 1.
  void set_offset(double ox, double oy, double zoom = 1) {
    ox_ = ox;
    oy_ = oy;
    zoom_ = zoom > 0 ? zoom : 1;
  }

  // The exact path turns the software renderer's shortcuts off: every picture is scaled,
  // tinted and turned by SDL on every draw, as a window's renderer does. Tests compare the
  // two.
  void set_exact(bool exact);
  bool exact() const { return exact_; }
  // Bytes held by the software renderer's picture cache now and at most so far.
  std::size_t cache_bytes() const;
  std::size_t cache_peak_bytes() const;

  void clear(Colour c);
  // Draws one frame of a picture with its origin at (x, y); angle counter-clockwise.
  void draw_picture(const Picture& pic, int frame, double x, double y, double xscale = 1,
                    double yscale = 1, double angle = 0, Colour tint = kWhite, double alpha = 1,
                    bool additive = false);
  // Draws a region of a picture's frame stretched to w × h at (x, y) top-left.
  void draw_picture_part(const Picture& pic, int frame, int sx, int sy, int sw, int sh, double x,
                         double y, double w, double h, Colour tint = kWhite, double alpha = 1);
  void draw_texture(SDL_Texture* tex, const SDL_Rect* src, double cx, double cy, double w, double h,
                    double angle, SDL_FPoint centre, Colour tint, double alpha, bool additive,
                    SDL_RendererFlip flip = SDL_FLIP_NONE);
  void fill_rect(double x1, double y1, double x2, double y2, Colour c, double alpha = 1);
  void draw_rect(double x1, double y1, double x2, double y2, Colour c, double alpha = 1);
  void draw_line(double x1, double y1, double x2, double y2, Colour c, double alpha = 1);
  void fill_circle(double cx, double cy, double r, Colour c, double alpha = 1);
  // Text through a font of the bank; '#' starts a new line.
  void draw_text(FontBank& fonts, const std::string& font, const std::string& text, double x,
                 double y, HAlign h, VAlign v, Colour c, double alpha = 1, double xscale = 1,
                 double yscale = 1);

  // The off-screen copy of the frame: while capturing, everything is drawn into a texture
  // that present_capture() then draws tinted and offset.
  void begin_capture();
  void present_capture(Colour tint, double alpha, double ox, double oy);
  bool capturing() const { return capturing_; }
  // One copy of the captured frame for split_channels(): moved by (dx, dy), turned `angle`
  // degrees clockwise about the screen's centre, keeping r, g and b 255ths of its channels.
  struct ChannelCopy {
    float dx, dy;
    double angle;
    Uint8 r, g, b;
  };
  // While capturing, the frame drawn so far becomes the sum of the copies (black where no
  // copy falls).
  void split_channels(const ChannelCopy* copies, int n);

  // Shows the frame in the window (no-op for software renderers).
  void present();
  // What the software renderer has drawn on the logical screen (at its pixels when it
  // draws at more than one pixel per unit), row by row (ARGB); empty for a window's.
  std::vector<Uint32> read_pixels();
  // Writes what has been drawn as a PNG of the logical screen (of its pixels when a software
  // renderer draws at more than one pixel per unit).
  bool save_png(const std::filesystem::path& file);

 private:
  Renderer();
  bool make_surface();
  void set_software_viewport();
  int pixel_width() const;
  int pixel_height() const;
  // The shortcuts work on a software surface at one pixel per unit.
  bool fast() const { return cache_ && !exact_ && pixel_scale_ == 1; }
  // The screen's clear waits for the first drawing, which may cover the whole screen.
  void flush_clear();
  // The software shortcuts of draw_texture() for an unturned picture; false leaves the
  // drawing to SDL.
  bool draw_fast(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, Colour tint,
                 Uint8 alpha, bool additive);
  // A filled rectangle blended on the CPU as SDL blends it.
  bool fill_fast(const SDL_FRect& r, Colour c, Uint8 alpha);
  // The same for a turned or mirrored picture (not additive).
  bool turn_fast(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, double degrees,
                 SDL_FPoint centre, SDL_RendererFlip flip, Colour tint, Uint8 alpha);
  void split_channels_sdl(const ChannelCopy* copies, int n);
  void split_channels_software(const ChannelCopy* copies, int n);
  // The software surface: its rows, whether drawing goes onto it now, and a copy of the
  // logical screen on it.
  Uint32* screen_row(int y) const;
  // The part of a viewport of `vp`'s size that drawing may touch, cut by the clip when one
  // is set; false when nothing is left.
  bool drawable_area(const SDL_Rect& vp, SDL_Rect& area) const;
  bool draws_on_surface() const;
  void copy_screen(std::vector<Uint32>& out) const;
  // Copies a kept picture 1:1 onto the surface at `d`, only `seen` of it.
  void compose(const PictureCache::Pixels& p, const SDL_Rect& d, const SDL_Rect& seen,
               const SDL_Rect& clip);
  // Scales a picture's pixels onto the surface at `d` as SDL scales, only `seen` of it
  // (within `clip`), its empty blocks skipped and its opaque ones copied.
  void stretch(const PictureCache::Pixels& p, const SDL_Rect& d, const SDL_Rect& seen, Colour tint,
               Uint8 alpha, const SDL_Rect& clip);
  // Scales the software frame onto the window's surface and shows it.
  void show_on_window();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // software only
  SDL_Window* window_ = nullptr;    // a window shown from the software surface
  SDL_Texture* capture_ = nullptr;
  SDL_Texture* split_copy_ = nullptr;  // reused by every frame of split_channels()
  std::vector<Uint32> frame_pixels_, split_pixels_;
  std::unique_ptr<PictureCache> cache_;  // software only
  std::vector<int> stretch_starts_;
  std::vector<Uint32> stretch_line_;
  // A run of source blocks of one coverage in a block row of a picture stretch() scales:
  // its source columns, where it lands along the line, and whether it is copied (opaque,
  // not faded) or blended.
  struct StretchRun {
    int c_from, c_to;
    int x_from, x_to;
    bool copy;
  };
  std::vector<StretchRun> stretch_runs_;
  std::vector<Uint32> source_line_;  // a row of a page seen in place, red and blue swapped
  bool direct_capture_ = false;      // capturing on the software surface itself
  bool clear_pending_ = false;
  Colour clear_colour_;
  bool capturing_ = false;
  bool windowed_ = false;
  bool exact_ = false;
  int w_ = 0, h_ = 0;
  double ox_ = 0, oy_ = 0;
  double zoom_ = 1;
  double pixel_scale_ = 1;
};

}  // namespace engine
