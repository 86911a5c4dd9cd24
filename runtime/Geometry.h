#pragma once
// Colours, points and rectangles: plain values that the rules and the window framework share.
#include <cstdint>

namespace runtime {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Grey{128, 128, 128};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color Lime{0, 255, 0};
inline constexpr Color Navy{0, 0, 128};
}  // namespace colors

struct Point {
  int x = 0, y = 0;
  friend bool operator==(Point, Point) = default;
};

// Left, top, width and height.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;

  // From corners: (left, top) inside, (right, bottom) just outside.
  static constexpr Rect FromCorners(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
  }
  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr bool contains(Point p) const {
    return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
  }
  friend bool operator==(Rect, Rect) = default;
};

// The part that two rectangles share; empty (zero width or height) when they do not meet.
constexpr Rect Intersection(Rect a, Rect b) {
  const int left = a.x > b.x ? a.x : b.x;
  const int top = a.y > b.y ? a.y : b.y;
  const int right = a.right() < b.right() ? a.right() : b.right();
  const int bottom = a.bottom() < b.bottom() ? a.bottom() : b.bottom();
  return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
}

}  // namespace runtime
