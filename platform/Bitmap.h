#pragma once
// A 24-bit picture in memory with the canvas operations the windows draw with. Its
// coordinates are those of the 800 x 600 plane; a bitmap of scale s covers each of them with
// about s x s pixels (exactly where s is whole), so that a frame composed at the screen's own
// scale stays sharp.
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Scale.h"

namespace platform {

// Pixels per point of the plane for the drawing surfaces made from now on: chosen from the
// screen or the window, 1 unless a larger one is filled; kept between 1 and 4.
Scale DrawingScale();
void SetDrawingScale(Scale scale);
// The scale at which the 800 x 600 plane fills an output of this size, aspect kept (1 to 4):
// a frame made at it is the output's fitted size, and one for a smaller output is shrunk.
Scale ScaleForScreen(int width, int height);

class Bitmap;

// Scales the whole of source's pixels smoothly (bilinear, sampled at pixel centres) into a
// block of width x height pixels packed as Bitmap::Pack packs them, rows pitch bytes apart.
void SmoothScale(const Bitmap& source, std::uint32_t* target, int width, int height, int pitch);
// As SmoothScale, but writes only the pixels of `part` of that block.
void SmoothScalePart(const Bitmap& source, std::uint32_t* target, int width, int height, int pitch,
                     Rect part);

// The picture at the given scale: the pixels its points cover there, smoothly resized, so
// that drawing it is a plain copy. Pixels of its transparent key (the bottom-left pixel's
// colour) are kept as they are and blended into none of the others, so that its outline
// stays clean when it is drawn transparently.
void Rescale(Bitmap& picture, Scale to);

class Bitmap {
 public:
  Bitmap() = default;
  // At the drawing scale.
  Bitmap(int width, int height, Color fill = colors::Black);
  // A copy owns its pixels, also the copy of a view.
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&&) = default;
  Bitmap& operator=(Bitmap&&) = default;

  // The pixels across and down of a picture of width x height points at the drawing scale.
  static Rect PixelArea(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Scale scale() const { return scale_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  bool empty() const { return width() == 0 || height() == 0; }
  // Keeps no pixels: the new area is filled with the given colour. Takes the drawing scale.
  // A view of that size stays a view; of another, it takes pixels of its own.
  void SetSize(int width, int height, Color fill = colors::Black);
  // As SetSize, at the given scale.
  void SetSizeAt(int width, int height, Scale scale, Color fill = colors::Black);
  // A picture of so many pixels, made for the given whole scale.
  void SetPixelSize(int pixelWidth, int pixelHeight, int scale);
  // Draws into pixels kept elsewhere (a window's), rows `pitch` pixels apart, as a picture of
  // width x height points at the drawing scale; they are neither copied nor freed, and must
  // outlive the view or a SetSize that ends it.
  void View(std::uint32_t* pixels, int pitch, int width, int height);
  bool Viewing() const { return view_ != nullptr; }

  // Drawing reaches only this part of the plane until the clip is cleared, so that a part of
  // a frame can be composed again in place; SetSize and SetPixelSize clear it.
  void SetClip(Rect area);
  void ClearClip();
  // The drawable pixels: the clip within the picture.
  Rect ClipPixels() const;
  // Whether drawing in this part of the plane would change any pixel.
  bool Touches(Rect area) const;

  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Fill(Rect area, Color c);
  // Fills a block given in pixels, for marks finer than a point of the plane.
  void FillPixels(Rect pixelArea, Color c);

  // The operations below take the plane's coordinates. A source whose pixels differ from
  // those of the part it covers (another scale, or a pixel more or less where the scale is
  // a fraction) is scaled to them: smoothly where it is of another scale and drawn whole.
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

  // Rows of pixels, as many as pixelHeight, each pixelWidth long.
  const std::uint32_t* Row(int y) const { return first() + static_cast<long>(y) * pitch_; }
  std::uint32_t* Row(int y) { return first() + static_cast<long>(y) * pitch_; }

  static constexpr std::uint32_t Pack(Color c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }
  static constexpr Color Unpack(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
  }

 private:
  // Rectangles in pixels from here on.
  void blit(int x, int y, const Bitmap& source, Rect from, const std::uint32_t* key);
  void stretch(Rect to, const Bitmap& source, Rect from, const std::uint32_t* key);
  void smoothStretch(Rect to, const Bitmap& source, Rect from);
  Rect pixels(Rect area) const { return scale_.Pixels(area); }
  std::uint32_t pixelAt(int x, int y) const;
  const std::uint32_t* first() const { return view_ != nullptr ? view_ : pixels_.data(); }
  std::uint32_t* first() { return view_ != nullptr ? view_ : pixels_.data(); }
  void own(int pixelWidth, int pixelHeight, std::uint32_t fill);
  void drawPart(int x, int y, const Bitmap& source, Rect from, const std::uint32_t* key);

  int width_ = 0;
  int height_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  Scale scale_;
  bool clipped_ = false;
  Rect clip_;                      // in pixels, while clipped_
  int pitch_ = 0;                  // pixels from one row to the next
  std::uint32_t* view_ = nullptr;  // pixels kept elsewhere; else pixels_
  std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
