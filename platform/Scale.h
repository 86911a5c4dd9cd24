#pragma once
// Pixels per point of the 800 x 600 plane, as a fraction: a screen 1080 pixels high draws
// the plane at 9/5. Every point position becomes a pixel position through Edge alone, so
// that rectangles side by side in the plane stay side by side in pixels, without gap or
// overlap.
#include <cstdint>
#include <numeric>

#include "platform/Geometry.h"

namespace platform {

class Scale {
 public:
  constexpr Scale() = default;
  // A whole factor: 1, 2, ...
  constexpr Scale(int whole) : num_(whole < 1 ? 1 : whole) {}  // NOLINT: a number is a scale
  static constexpr Scale Of(int num, int den) {
    if (num < 1 || den < 1) return {};
    const int common = std::gcd(num, den);
    Scale scale;
    scale.num_ = num / common;
    scale.den_ = den / common;
    return scale;
  }

  constexpr int num() const { return num_; }
  constexpr int den() const { return den_; }
  constexpr bool whole() const { return den_ == 1; }
  constexpr double value() const { return static_cast<double>(num_) / den_; }

  // The pixel edge at a point position: floor(x * num / den).
  constexpr int Edge(int x) const { return floorDiv(std::int64_t{x} * num_, den_); }
  // The pixels that a part of the plane covers: [Edge(x), Edge(x + w)).
  constexpr Rect Pixels(Rect area) const {
    const int left = Edge(area.x), top = Edge(area.y);
    return {left, top, Edge(area.x + area.w) - left, Edge(area.y + area.h) - top};
  }
  // The point whose pixels hold this pixel: the largest p with Edge(p) <= pixel.
  constexpr int PointAt(int pixel) const {
    return floorDiv((std::int64_t{pixel} + 1) * den_ - 1, num_);
  }
  // The fewest points whose pixels are at least so many: a length rounded up.
  constexpr int PointsCovering(int pixels) const {
    return static_cast<int>((std::int64_t{pixels} * den_ + num_ - 1) / num_);
  }
  // A length such as a font's height, rounded to the nearest pixel.
  constexpr int Rounded(int length) const {
    return static_cast<int>((2 * std::int64_t{length} * num_ + den_) / (2 * den_));
  }

  friend constexpr bool operator==(const Scale&, const Scale&) = default;

 private:
  static constexpr int floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return static_cast<int>((a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q);
  }

  int num_ = 1;
  int den_ = 1;
};

}  // namespace platform
