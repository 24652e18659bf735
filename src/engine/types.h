#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  double x = 0;
  double y = 0;
};

// RGB colour. Where the game stores a colour as one integer, blue is in the top byte and red
// in the low byte (make_colour / colour_value convert).
struct Colour {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

inline Colour make_colour(std::uint32_t bgr) {
  return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
          static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}
inline std::uint32_t colour_value(Colour c) {
  return static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
         (static_cast<std::uint32_t>(c.b) << 16);
}

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  bool overlaps(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  // Distance between two boxes, 0 when they overlap or touch.
  double distance_to(const Rect& o) const {
    double dx = std::fmax(0.0, std::fmax(o.left - right, left - o.right));
    double dy = std::fmax(0.0, std::fmax(o.top - bottom, top - o.bottom));
    return std::hypot(dx, dy);
  }
};

inline constexpr double kPi = 3.14159265358979323846;
inline double degtorad(double d) {
  return d * kPi / 180.0;
}
inline double radtodeg(double r) {
  return r * 180.0 / kPi;
}

// Direction in degrees counter-clockwise from +x (screen y grows downward).
inline double lengthdir_x(double len, double dir) {
  return len * std::cos(degtorad(dir));
}
inline double lengthdir_y(double len, double dir) {
  return -len * std::sin(degtorad(dir));
}
inline double point_direction(double x1, double y1, double x2, double y2) {
  double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
  return d < 0 ? d + 360 : d;
}
inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace engine
