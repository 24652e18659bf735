// art_lint: measures the rendered sprite frames for the faults a review by eye keeps finding.
//
//   art_lint --rendered <build>/assets/art/rendered2x [--scale 2] [--report]
//   art_lint --self-test
//
// The rules:
//  - kept inside: hero pictures, sector objects, effects, the menu station and the far
//    planets never touch the outer pixel of their canvas (a piece cut flat by its edge);
//  - held wreck: the last frame of a hero death, which the game holds, shows a wreck;
//  - one piece: a flight frame of the hero is one connected shape (no highlight or lamp
//    floating beside the ship);
//  - ink edge: the outermost pixels of an outlined sector object or resting ship are the dark
//    outline ink, not a light line drawn across it or beside it;
//  - ice twin: a rock's ice twin keeps the rock's outline, with no facet across it;
//  - told apart: the fifteen ships differ in silhouette and colour, and each stands out
//    against the darkest sector sky.
// Renders made at N pixels per unit (--scale N) are measured at one pixel per unit, averaged
// down the way the game's 1x atlas set is. --report also prints the skin measurements; --self-test
// runs every rule on small made-up frames with and without its fault.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Image {
  int w = 0, h = 0;
  std::vector<std::array<std::uint8_t, 4>> px;  // RGBA, row by row
  const std::array<std::uint8_t, 4>& at(int x, int y) const {
    return px[static_cast<std::size_t>(y * w + x)];
  }
  int alpha(int x, int y) const { return at(x, y)[3]; }
};

// A picture: its name ("hero/sp_Hero3_die_sol") and its frames in order.
struct Picture {
  std::string name;
  std::vector<Image> frames;
};

std::vector<std::string> g_faults;
int g_scale = 1;

// Averages each k x k block into one pixel, weighting the colours by their alpha.
Image shrink(const Image& in, int k) {
  Image out;
  out.w = in.w / k;
  out.h = in.h / k;
  out.px.resize(static_cast<std::size_t>(out.w * out.h));
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) {
      double c[3] = {0, 0, 0}, a = 0;
      for (int dy = 0; dy < k; ++dy) {
        for (int dx = 0; dx < k; ++dx) {
          const auto& p = in.at(x * k + dx, y * k + dy);
          for (int i = 0; i < 3; ++i) c[i] += p[static_cast<std::size_t>(i)] * p[3];
          a += p[3];
        }
      }
      auto& o = out.px[static_cast<std::size_t>(y * out.w + x)];
      for (int i = 0; i < 3; ++i) {
        o[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(a > 0 ? c[i] / a + 0.5 : 0);
      }
      o[3] = static_cast<std::uint8_t>(a / (k * k) + 0.5);
    }
  }
  return out;
}

void fault(const std::string& where, const std::string& what) {
  g_faults.push_back(where + ": " + what);
}

bool load(const fs::path& p, Image& out) {
  SDL_Surface* raw = IMG_Load(p.c_str());
  if (!raw) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  out.w = s->w;
  out.h = s->h;
  out.px.resize(static_cast<std::size_t>(s->w * s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      for (int c = 0; c < 4; ++c)
        out.px[static_cast<std::size_t>(y * s->w + x)][c] = row[x * 4 + c];
    }
  }
  SDL_FreeSurface(s);
  if (g_scale > 1) out = shrink(out, g_scale);
  return true;
}

// Loads group/name (a still picture) or group/name/NN.png (frames) under root.
bool load_picture(const fs::path& root, const std::string& name, Picture& pic) {
  pic.name = name;
  pic.frames.clear();
  fs::path dir = root / name;
  std::vector<fs::path> files;
  if (fs::is_directory(dir)) {
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().extension() == ".png") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(root / (name + ".png"));
  }
  for (const auto& f : files) {
    Image im;
    if (!load(f, im)) return false;
    pic.frames.push_back(std::move(im));
  }
  return !pic.frames.empty();
}

// Every picture name under root/group whose file name matches the expression.
std::vector<std::string> names(const fs::path& root, const std::string& group,
                               const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  if (!fs::is_directory(root / group)) return out;
  for (const auto& e : fs::directory_iterator(root / group)) {
    std::string n = e.path().filename().string();
    if (!e.is_directory()) {
      if (e.path().extension() != ".png") continue;
      n = e.path().stem().string();
    }
    if (std::regex_match(n, re)) out.push_back(group + "/" + n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

double linear(int c8) {
  const double c = c8 / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double luminance(const std::array<std::uint8_t, 4>& p) {
  return luminance(linear(p[0]), linear(p[1]), linear(p[2]));
}

struct Lab {
  double l, a, b;
};

Lab to_lab(double r, double g, double b) {  // linear sRGB in, CIELAB (D65) out
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double contrast(double l1, double l2) {
  return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// ---------------------------------------------------------------- the rules

// Nothing may show in the outer pixel of the canvas.
void kept_inside(const Picture& p) {
  for (std::size_t k = 0; k < p.frames.size(); ++k) {
    const Image& im = p.frames[k];
    int hits = 0;
    for (int x = 0; x < im.w; ++x) hits += (im.alpha(x, 0) > 0) + (im.alpha(x, im.h - 1) > 0);
    for (int y = 1; y + 1 < im.h; ++y) hits += (im.alpha(0, y) > 0) + (im.alpha(im.w - 1, y) > 0);
    if (hits) {
      fault(p.name + " frame " + std::to_string(k),
            std::to_string(hits) + " pixels on the canvas edge: the picture is cut");
    }
  }
}

// The held last frame of a death must show a wreck, not an empty or nearly empty canvas.
constexpr int kWreckPixels = 250;  // about a 16 x 16 piece
void held_wreck(const Picture& p) {
  const Image& last = p.frames.back();
  int solid = 0;
  for (const auto& px : last.px) solid += px[3] >= 128;
  if (solid < kWreckPixels) {
    fault(p.name + " frame " + std::to_string(p.frames.size() - 1),
          "the held last frame shows " + std::to_string(solid) + " solid pixels, no wreck");
  }
}

// Sizes of the 8-connected shapes of pixels with at least the given alpha.
std::vector<int> shapes(const Image& im, int min_alpha) {
  std::vector<int> seen(im.px.size(), 0), sizes, stack;
  for (int i = 0; i < static_cast<int>(im.px.size()); ++i) {
    if (seen[static_cast<std::size_t>(i)] || im.px[static_cast<std::size_t>(i)][3] < min_alpha) {
      continue;
    }
    int n = 0;
    stack.push_back(i);
    seen[static_cast<std::size_t>(i)] = 1;
    while (!stack.empty()) {
      const int c = stack.back();
      stack.pop_back();
      ++n;
      const int cx = c % im.w, cy = c / im.w;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = cx + dx, y = cy + dy;
          if (x < 0 || y < 0 || x >= im.w || y >= im.h) continue;
          const int j = y * im.w + x;
          if (seen[static_cast<std::size_t>(j)] ||
              im.px[static_cast<std::size_t>(j)][3] < min_alpha) {
            continue;
          }
          seen[static_cast<std::size_t>(j)] = 1;
          stack.push_back(j);
        }
      }
    }
    sizes.push_back(n);
  }
  return sizes;
}

void one_piece(const Picture& p) {
  for (std::size_t k = 0; k < p.frames.size(); ++k) {
    std::vector<int> s = shapes(p.frames[k], 64);
    // Specks of a pixel or two are edge smoothing, not a shape.
    s.erase(std::remove_if(s.begin(), s.end(), [](int n) { return n < 3; }), s.end());
    if (s.size() > 1) {
      std::sort(s.rbegin(), s.rend());
      fault(p.name + " frame " + std::to_string(k),
            std::to_string(s.size() - 1) + " shape(s) apart from the ship (the largest " +
                std::to_string(s[1]) + " pixels)");
    }
  }
}

// The outermost solid pixels of an outlined object are ink: dark. A light highlight, facet or
// brace drawn across the outline shows up there as light pixels.
constexpr double kInkLuminance = 0.08;
void ink_edge(const Picture& p) {
  for (std::size_t k = 0; k < p.frames.size(); ++k) {
    const Image& im = p.frames[k];
    auto clear = [&](int x, int y) {
      return x < 0 || y < 0 || x >= im.w || y >= im.h || im.alpha(x, y) < 128;
    };
    int light = 0;
    for (int y = 0; y < im.h; ++y) {
      for (int x = 0; x < im.w; ++x) {
        if (clear(x, y)) continue;
        const bool edge = clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1);
        if (edge && luminance(im.at(x, y)) > kInkLuminance) ++light;
      }
    }
    if (light) {
      fault(p.name + " frame " + std::to_string(k),
            std::to_string(light) + " light pixels on the outline: a line crosses it");
    }
  }
}

// A rock's ice twin (frame 1) has the rock's outline (frame 0): where the rock's outline is
// solid ink, so is the twin's. Facets or glints drawn across the outline light it up.
void ice_twin(const Picture& p) {
  if (p.frames.size() < 2) {
    fault(p.name, "has no ice twin frame");
    return;
  }
  const Image &rock = p.frames[0], &ice = p.frames[1];
  if (rock.w != ice.w || rock.h != ice.h) return;  // the packer reports uneven frames
  int light = 0;
  for (std::size_t i = 0; i < rock.px.size(); ++i) {
    if (rock.px[i][3] >= 250 && luminance(rock.px[i]) < 0.012 && luminance(ice.px[i]) > 0.05) {
      ++light;
    }
  }
  if (light) {
    fault(p.name + " frame 1",
          std::to_string(light) + " pixels of the rock's outline are light on its ice twin");
  }
}

struct Skin {
  std::string name;
  std::vector<bool> mask;
  Lab lab{};
  double lum = 0;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// A ship's colour is the mean of its fill pixels, the outline ink left out: the colour it
// reads as at a glance. Its brightness is the median luminance of the same pixels, so a few
// bright seams or a lamp do not make a dark hull count as bright.
Skin measure(const std::string& name, const Image& im) {
  Skin s{name, std::vector<bool>(im.px.size()), {}, 0};
  double r = 0, g = 0, b = 0;
  std::vector<double> y;
  for (std::size_t i = 0; i < im.px.size(); ++i) {
    const auto& px = im.px[i];
    s.mask[i] = px[3] >= 128;
    if (px[3] < 128 || luminance(px) < 0.02) continue;
    r += linear(px[0]);
    g += linear(px[1]);
    b += linear(px[2]);
    y.push_back(luminance(px));
  }
  const double n = y.empty() ? 1.0 : static_cast<double>(y.size());
  s.lab = to_lab(r / n, g / n, b / n);
  s.lum = median(y);
  return s;
}

constexpr double kMaxOverlap = 0.9;    // silhouettes: shared area over joint area
constexpr double kMinColourGap = 10;   // CIELAB distance of the mean fill colours
constexpr double kMinSkyContrast = 3;  // luminance contrast against the darkest sky

void told_apart(const std::vector<Skin>& skins, double sky_lum, bool report) {
  for (const Skin& s : skins) {
    const double c = contrast(s.lum, sky_lum);
    if (report) {
      std::printf("%-28s L*a*b* %5.1f %6.1f %6.1f  contrast on the darkest sky %.1f\n",
                  s.name.c_str(), s.lab.l, s.lab.a, s.lab.b, c);
    }
    if (c < kMinSkyContrast) {
      fault(s.name, "contrast " + std::to_string(c).substr(0, 4) + " against the darkest sky");
    }
  }
  double worst_overlap = 0, worst_gap = 1e9;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    for (std::size_t j = i + 1; j < skins.size(); ++j) {
      const Skin &a = skins[i], &b = skins[j];
      int both = 0, either = 0;
      for (std::size_t k = 0; k < a.mask.size() && k < b.mask.size(); ++k) {
        both += a.mask[k] && b.mask[k];
        either += a.mask[k] || b.mask[k];
      }
      const double overlap = either ? static_cast<double>(both) / either : 1.0;
      const double gap = std::hypot(a.lab.l - b.lab.l, a.lab.a - b.lab.a, a.lab.b - b.lab.b);
      worst_overlap = std::max(worst_overlap, overlap);
      worst_gap = std::min(worst_gap, gap);
      if (overlap > kMaxOverlap) {
        fault(a.name + " and " + b.name,
              "silhouettes overlap " + std::to_string(overlap).substr(0, 4));
      }
      if (gap < kMinColourGap) {
        fault(a.name + " and " + b.name,
              "colours only " + std::to_string(gap).substr(0, 4) + " apart");
      }
    }
  }
  if (report) {
    std::printf("largest silhouette overlap %.2f, smallest colour distance %.1f\n", worst_overlap,
                worst_gap);
  }
}

// The darkest sector sky: among the full-screen sky pictures, the lowest luminance that a
// tenth of a sky's pixels are darker than (its open space, away from nebulae and stars).
double darkest_sky(const fs::path& root, bool report) {
  double best = 1;
  std::string which;
  for (const std::string& n : names(root, "backdrop", "s_backdrop_[0-9]+")) {
    Picture p;
    if (!load_picture(root, n, p)) continue;
    const Image& im = p.frames[0];
    if (im.w < 540) continue;  // the tiled dust and star layers are not skies
    std::vector<double> lum;
    lum.reserve(im.px.size());
    for (const auto& px : im.px) lum.push_back(luminance(px));
    const auto tenth = lum.begin() + static_cast<std::ptrdiff_t>(lum.size() / 10);
    std::nth_element(lum.begin(), tenth, lum.end());
    const double l = *tenth;
    if (l < best) {
      best = l;
      which = n;
    }
  }
  if (report) std::printf("darkest sky %s, luminance %.4f\n", which.c_str(), best);
  return best;
}

int lint(const fs::path& root, bool report) {
  auto each = [&](const std::string& group, const std::string& pattern,
                  const std::function<void(const Picture&)>& rule) {
    std::vector<std::string> list = names(root, group, pattern);
    if (list.empty()) fault(group + "/" + pattern, "no rendered picture matches");
    for (const std::string& n : list) {
      Picture p;
      if (!load_picture(root, n, p)) {
        fault(n, "cannot be read");
        continue;
      }
      rule(p);
    }
  };
  each("hero", ".*", kept_inside);
  each("menu", "o_menu_spacestation", kept_inside);
  each("objects", ".*", kept_inside);
  // The laser beam s_y_en2_2 is stretched end to end by the game, so it runs to its edges.
  each("effects", "(?!s_y_en2_2$).*", kept_inside);
  each("backdrop", "s_far_planet_[0-9]", kept_inside);
  each("hero", "sp_Hero[0-9]*_die.*", held_wreck);
  each("hero", "sp_Hero[0-9]*_(dururken|atesli_gidis|atessiz_gidis)", one_piece);
  // Rocks and their ice twins, metal debris and the star.
  each("objects", "o_[3-8]|o_1(0[3-9]|1[0-8])|o_19", ink_edge);
  each("objects", "o_[3-8]", ice_twin);
  // The resting ships have no flame, so their whole edge is outline too.
  each("hero", "sp_Hero[0-9]*_dururken", ink_edge);

  std::vector<Skin> skins;
  for (int n = 0; n < 15; ++n) {
    const std::string name = "hero/sp_Hero" + (n ? std::to_string(n) : std::string()) + "_dururken";
    Picture p;
    if (!load_picture(root, name, p)) {
      fault(name, "cannot be read");
      continue;
    }
    skins.push_back(measure(name, p.frames[0]));
  }
  told_apart(skins, darkest_sky(root, report), report);

  for (const std::string& f : g_faults) std::fprintf(stderr, "art_lint: %s\n", f.c_str());
  return g_faults.empty() ? 0 : 1;
}

// ---------------------------------------------------------------- self-test

Image blank(int w, int h) {
  Image im;
  im.w = w;
  im.h = h;
  im.px.assign(static_cast<std::size_t>(w * h), {0, 0, 0, 0});
  return im;
}

void rect(Image& im, int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> c) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) im.px[static_cast<std::size_t>(y * im.w + x)] = c;
  }
}

constexpr std::array<std::uint8_t, 4> kInk{20, 18, 43, 255};
constexpr std::array<std::uint8_t, 4> kCoral{255, 90, 122, 255};
constexpr std::array<std::uint8_t, 4> kWhite{244, 246, 255, 255};

// An outlined 12 x 12 block in the middle of a 32 x 32 canvas.
Image ship_like() {
  Image im = blank(32, 32);
  rect(im, 10, 10, 22, 22, kInk);
  rect(im, 12, 12, 20, 20, kCoral);
  return im;
}

int self_test() {
  int failed = 0;
  auto expect = [&](const char* what, const std::function<void()>& rule, bool wants_fault) {
    g_faults.clear();
    rule();
    if (g_faults.empty() == wants_fault) {
      std::fprintf(stderr, "art_lint self-test: %s: expected %s\n", what,
                   wants_fault ? "a fault" : "no fault");
      ++failed;
    }
  };
  const Image good = ship_like();

  Image cut = good;
  rect(cut, 0, 14, 10, 16, kInk);  // a piece reaching the canvas edge
  expect(
      "kept inside, clean",
      [&] {
        kept_inside({"t", {good}});
      },
      false);
  expect(
      "kept inside, cut",
      [&] {
        kept_inside({"t", {good, cut}});
      },
      true);

  Image wreck = blank(32, 32);
  rect(wreck, 8, 8, 24, 24, kInk);
  Image embers = blank(32, 32);
  rect(embers, 4, 4, 6, 6, kCoral);
  expect(
      "held wreck, wreck",
      [&] {
        held_wreck({"t", {good, wreck}});
      },
      false);
  expect(
      "held wreck, embers only",
      [&] {
        held_wreck({"t", {wreck, embers}});
      },
      true);

  Image floating = good;
  rect(floating, 3, 12, 5, 20, kWhite);  // a highlight beside the hull
  Image speck = good;
  rect(speck, 3, 3, 4, 4, kWhite);
  expect(
      "one piece, whole",
      [&] {
        one_piece({"t", {good, speck}});
      },
      false);
  expect(
      "one piece, floating arc",
      [&] {
        one_piece({"t", {floating}});
      },
      true);

  Image crossed = good;
  rect(crossed, 10, 15, 22, 16, kWhite);  // a light line drawn across the outline
  expect(
      "ink edge, outlined",
      [&] {
        ink_edge({"t", {good}});
      },
      false);
  expect(
      "ink edge, crossed",
      [&] {
        ink_edge({"t", {crossed}});
      },
      true);

  Image faceted = good;
  rect(faceted, 11, 15, 16, 16, {200, 240, 255, 255});  // a facet running into the outline
  expect(
      "ice twin, same outline",
      [&] {
        ice_twin({"t", {good, good}});
      },
      false);
  expect(
      "ice twin, facet across",
      [&] {
        ice_twin({"t", {good, faceted}});
      },
      true);

  Image tall = blank(32, 32);
  rect(tall, 13, 2, 19, 30, kInk);
  rect(tall, 14, 3, 18, 29, {124, 255, 138, 255});
  const Skin a = measure("a", good), b = measure("b", tall), twin = measure("twin", good);
  Image dim = good;
  rect(dim, 12, 12, 20, 20, {58, 46, 110, 255});
  const Skin dark = measure("dark", dim);
  expect(
      "told apart, distinct",
      [&] {
        told_apart({a, b}, 0.002, false);
      },
      false);
  expect(
      "told apart, same ship",
      [&] {
        told_apart({a, twin}, 0.002, false);
      },
      true);
  expect(
      "told apart, dark on dark",
      [&] {
        told_apart({b, dark}, 0.002, false);
      },
      true);

  std::printf("art_lint self-test: %s\n", failed ? "FAILED" : "every rule finds its fault");
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path rendered;
  bool report = false, self = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rendered" && i + 1 < argc) {
      rendered = argv[++i];
    } else if (a == "--scale" && i + 1 < argc) {
      g_scale = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--report") {
      report = true;
    } else if (a == "--self-test") {
      self = true;
    } else {
      std::fprintf(stderr, "usage: art_lint --rendered DIR [--scale N] [--report] | --self-test\n");
      return 2;
    }
  }
  if (self) return self_test();
  if (rendered.empty() || !fs::is_directory(rendered)) {
    std::fprintf(stderr, "art_lint: no rendered art folder given (--rendered DIR)\n");
    return 2;
  }
  return lint(rendered, report);
}
