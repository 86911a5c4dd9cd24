#include "game/BoardMarks.h"

namespace {
constexpr platform::Color kHintColour{255, 170, 0};
constexpr platform::Color kHintEdge{90, 40, 0};
constexpr platform::Color kCursorColour{0, 230, 255};
constexpr platform::Color kCursorEdge{0, 40, 90};
constexpr int kArm = 12, kWidth = 3;

void fillFrame(platform::Bitmap& frame, platform::Rect box, int thickness, platform::Color c) {
  frame.Fill({box.x, box.y, box.w, thickness}, c);
  frame.Fill({box.x, box.bottom() - thickness, box.w, thickness}, c);
  frame.Fill({box.x, box.y, thickness, box.h}, c);
  frame.Fill({box.right() - thickness, box.y, thickness, box.h}, c);
}

// The corners' own box; their dark edges reach one pixel beyond it.
platform::Rect cornersBox(platform::Point tile) {
  return {tile.x - 6, tile.y - 6, 52, 52};
}
}  // namespace

// Hugging the tile's block (x and y 2..38 of its 40 x 40 cell), so that the face stays whole.
platform::Rect HintMarkBox(platform::Point tile) {
  return {tile.x - 2, tile.y - 2, 44, 44};
}

platform::Rect CursorMarkBox(platform::Point tile) {
  const platform::Rect box = cornersBox(tile);
  return {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
}

// A dark-edged orange frame.
void PaintHintMark(platform::Bitmap& frame, platform::Point tile) {
  const platform::Rect box = HintMarkBox(tile);
  fillFrame(frame, box, 1, kHintEdge);
  fillFrame(frame, {box.x + 1, box.y + 1, box.w - 2, box.h - 2}, 3, kHintColour);
  fillFrame(frame, {box.x + 4, box.y + 4, box.w - 8, box.h - 8}, 1, kHintEdge);
}

// Four dark-edged cyan corners just outside the hint's frame: a shape of its own, unlike
// the selection's checkered frame and the hint's full frame, and clear of both.
void PaintCursorMark(platform::Bitmap& frame, platform::Point tile) {
  const platform::Rect box = cornersBox(tile);
  for (const bool edge : {true, false}) {
    const int grow = edge ? 1 : 0;
    const platform::Color c = edge ? kCursorEdge : kCursorColour;
    for (const int x : {box.x, box.right() - kArm}) {
      for (const int y : {box.y, box.bottom() - kWidth}) {
        frame.Fill({x - grow, y - grow, kArm + 2 * grow, kWidth + 2 * grow}, c);
      }
    }
    for (const int x : {box.x, box.right() - kWidth}) {
      for (const int y : {box.y, box.bottom() - kArm}) {
        frame.Fill({x - grow, y - grow, kWidth + 2 * grow, kArm + 2 * grow}, c);
      }
    }
  }
}
