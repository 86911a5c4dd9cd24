#pragma once
// The marks painted over the board: the hint's frame and the keyboard cursor's corners,
// each within a box around the tile that it marks.
#include "platform/Bitmap.h"

platform::Rect HintMarkBox(platform::Point tile);
platform::Rect CursorMarkBox(platform::Point tile);
// tile: the tile's corner in the frame.
void PaintHintMark(platform::Bitmap& frame, platform::Point tile);
void PaintCursorMark(platform::Bitmap& frame, platform::Point tile);
