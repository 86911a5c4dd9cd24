#include "platform/Viewport.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Rounds towards minus infinity, so that a position left of or above the picture stays
// outside it.
int floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return static_cast<int>((a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q);
}

Rect centred(int width, int height, int outputWidth, int outputHeight) {
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace

Viewport FitPicture(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || outputWidth <= 0 || outputHeight <= 0)
    return {{0, 0, pictureWidth, pictureHeight}, false};
  // Limited by the width or by the height, whichever is tighter.
  const bool byWidth =
      std::int64_t{outputWidth} * pictureHeight <= std::int64_t{outputHeight} * pictureWidth;
  const int factor = byWidth ? outputWidth / pictureWidth : outputHeight / pictureHeight;
  const int fitted = byWidth ? outputWidth : outputHeight;
  const int whole = byWidth ? factor * pictureWidth : factor * pictureHeight;
  if (factor >= 1 && whole * 10 >= fitted * 9)
    return {centred(factor * pictureWidth, factor * pictureHeight, outputWidth, outputHeight),
            false};
  const int width =
      byWidth ? outputWidth
              : static_cast<int>((std::int64_t{outputHeight} * pictureWidth + pictureHeight / 2) /
                                 pictureHeight);
  const int height =
      byWidth ? static_cast<int>((std::int64_t{outputWidth} * pictureHeight + pictureWidth / 2) /
                                 pictureWidth)
              : outputHeight;
  return {centred(std::max(width, 1), std::max(height, 1), outputWidth, outputHeight), true};
}

Rect OutputPart(const Viewport& view, int pictureWidth, int pictureHeight, Rect changed) {
  const Rect& area = view.area;
  if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, area.w, area.h};
  // Two output pixels around, and more where one picture pixel covers several.
  const int marginX = 2 + area.w / pictureWidth, marginY = 2 + area.h / pictureHeight;
  const auto low = [](int at, int out, int in) {
    return static_cast<int>(std::int64_t{at} * out / in);
  };
  const auto high = [](int at, int out, int in) {
    return static_cast<int>((std::int64_t{at} * out + in - 1) / in);
  };
  const Rect wide = Rect::FromCorners(low(changed.x, area.w, pictureWidth) - marginX,
                                      low(changed.y, area.h, pictureHeight) - marginY,
                                      high(changed.right(), area.w, pictureWidth) + marginX,
                                      high(changed.bottom(), area.h, pictureHeight) + marginY);
  return Intersection(wide, {0, 0, area.w, area.h});
}

Point ToPicture(const Viewport& view, int pictureWidth, int pictureHeight, Point onOutput) {
  const Rect& area = view.area;
  // Measured at the output pixel's centre, so that a pixel shared by two picture pixels
  // goes to the one that covers more of it.
  return {floorDiv((2 * std::int64_t{onOutput.x - area.x} + 1) * pictureWidth, 2 * area.w),
          floorDiv((2 * std::int64_t{onOutput.y - area.y} + 1) * pictureHeight, 2 * area.h)};
}

Point ToPlane(const Viewport& view, int pictureWidth, int pictureHeight, Scale scale,
              Point onOutput) {
  const Point pixel = ToPicture(view, pictureWidth, pictureHeight, onOutput);
  return {scale.PointAt(pixel.x), scale.PointAt(pixel.y)};
}

}  // namespace platform
