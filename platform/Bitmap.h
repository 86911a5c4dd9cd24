#pragma once
// A 24-bit picture in memory with the canvas operations the windows draw with.
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::Black);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Keeps no pixels: the new area is filled with the given colour.
  void SetSize(int width, int height, Color fill = colors::Black);

  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Fill(Rect area, Color c);

  // Copies source unscaled with its top left at (x, y).
  void Draw(int x, int y, const Bitmap& source);
  // As Draw, but source pixels of the key colour are left out.
  void DrawTransparent(int x, int y, const Bitmap& source, Color key);
  // Key: the colour of the source's bottom-left pixel.
  void DrawTransparent(int x, int y, const Bitmap& source);
  // Draws the part `from` of source, leaving out the colour of that part's bottom-left pixel.
  void DrawTransparentPart(int x, int y, const Bitmap& source, Rect from);
  // Scales the whole of source into target.
  void StretchDraw(Rect target, const Bitmap& source);
  // Copies the part `from` of source into `to`, scaled when the sizes differ.
  void CopyRect(Rect to, const Bitmap& source, Rect from);

  const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<long>(y) * width_; }
  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<long>(y) * width_; }

  static constexpr std::uint32_t Pack(Color c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }
  static constexpr Color Unpack(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
  }

 private:
  void blit(int x, int y, const Bitmap& source, Rect from, const std::uint32_t* key);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
