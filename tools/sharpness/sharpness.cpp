// sharpness: how much finer a frame drawn at a display's own pixels is than the same frame
// drawn at one pixel per unit and scaled up to that display, as a phone or a fullscreen
// window would.
//
//   sharpness PLAIN.png SHARP.png
//
// PLAIN is a logical-size screenshot (`--display WxH`), SHARP the same frame at the
// display's pixels (`--display WxH --display-pixels`). PLAIN is scaled up to SHARP's size
// twice, once by nearest pixels and once bilinearly, and for each image this prints
// - the mean gradient magnitude (Sobel, on luminance 0..255): larger where edges are steep;
// - the share of its variance finer than one unit: what is lost when each unit's pixels
//   are averaged (PLAIN's pixel grid) and spread back. A frame scaled up from one pixel per
//   unit has next to none; the sharp frame's share is the detail it adds.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Grey {
  int w = 0, h = 0;
  std::vector<double> v;
  double at(int x, int y) const {
    x = x < 0 ? 0 : x >= w ? w - 1 : x;
    y = y < 0 ? 0 : y >= h ? h - 1 : y;
    return v[static_cast<size_t>(y) * w + x];
  }
};

bool load(const char* file, Grey& out) {
  SDL_Surface* raw = IMG_Load(file);
  if (!raw) {
    std::fprintf(stderr, "sharpness: cannot read %s: %s\n", file, IMG_GetError());
    return false;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  out.w = s->w;
  out.h = s->h;
  out.v.resize(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = row + 4 * x;
      out.v[static_cast<size_t>(y) * s->w + x] = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
    }
  }
  SDL_FreeSurface(s);
  return true;
}

Grey scaled(const Grey& in, int w, int h, bool bilinear) {
  Grey out{w, h, std::vector<double>(static_cast<size_t>(w) * h)};
  const double kx = static_cast<double>(in.w) / w, ky = static_cast<double>(in.h) / h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double v;
      if (!bilinear) {
        v = in.at(static_cast<int>(x * kx), static_cast<int>(y * ky));
      } else {
        const double sx = (x + 0.5) * kx - 0.5, sy = (y + 0.5) * ky - 0.5;
        const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
        const double fx = sx - x0, fy = sy - y0;
        v = (in.at(x0, y0) * (1 - fx) + in.at(x0 + 1, y0) * fx) * (1 - fy) +
            (in.at(x0, y0 + 1) * (1 - fx) + in.at(x0 + 1, y0 + 1) * fx) * fy;
      }
      out.v[static_cast<size_t>(y) * w + x] = v;
    }
  }
  return out;
}

// Averages each unit's pixels (the cells of a `cols` × `rows` grid) and spreads them back.
Grey unit_means(const Grey& g, int cols, int rows) {
  std::vector<double> sum(static_cast<size_t>(cols) * rows, 0), count(sum.size(), 0);
  auto cell = [&](int x, int y) {
    return static_cast<size_t>(y * rows / g.h) * cols + static_cast<size_t>(x * cols / g.w);
  };
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x) {
      sum[cell(x, y)] += g.at(x, y);
      count[cell(x, y)] += 1;
    }
  Grey out{g.w, g.h, std::vector<double>(g.v.size())};
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x)
      out.v[static_cast<size_t>(y) * g.w + x] = sum[cell(x, y)] / count[cell(x, y)];
  return out;
}

void measure(const char* label, const Grey& g, int cols, int rows) {
  double gradient = 0, mean = 0;
  for (int y = 0; y < g.h; ++y) {
    for (int x = 0; x < g.w; ++x) {
      const double gx = (g.at(x + 1, y - 1) + 2 * g.at(x + 1, y) + g.at(x + 1, y + 1)) -
                        (g.at(x - 1, y - 1) + 2 * g.at(x - 1, y) + g.at(x - 1, y + 1));
      const double gy = (g.at(x - 1, y + 1) + 2 * g.at(x, y + 1) + g.at(x + 1, y + 1)) -
                        (g.at(x - 1, y - 1) + 2 * g.at(x, y - 1) + g.at(x + 1, y - 1));
      gradient += std::sqrt(gx * gx + gy * gy) / 4;
      mean += g.at(x, y);
    }
  }
  const double n = static_cast<double>(g.w) * g.h;
  mean /= n;
  const Grey units = unit_means(g, cols, rows);
  double variance = 0, finer = 0;
  for (size_t i = 0; i < g.v.size(); ++i) {
    variance += (g.v[i] - mean) * (g.v[i] - mean);
    finer += (g.v[i] - units.v[i]) * (g.v[i] - units.v[i]);
  }
  std::printf("%-22s mean gradient %7.3f   variance finer than a unit %6.3f%%\n", label,
              gradient / n, variance > 0 ? 100 * finer / variance : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sharpness PLAIN.png SHARP.png\n");
    return 2;
  }
  Grey plain, sharp;
  if (!load(argv[1], plain) || !load(argv[2], sharp)) return 1;
  std::printf("%s %dx%d against %s %dx%d\n", argv[1], plain.w, plain.h, argv[2], sharp.w, sharp.h);
  measure("1x, nearest upscale", scaled(plain, sharp.w, sharp.h, false), plain.w, plain.h);
  measure("1x, bilinear upscale", scaled(plain, sharp.w, sharp.h, true), plain.w, plain.h);
  measure("sharp (display pixels)", sharp, plain.w, plain.h);
  return 0;
}
