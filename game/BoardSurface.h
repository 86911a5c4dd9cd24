#pragma once
// The board surface: a paint box that keeps what is drawn on it, with marks painted over it
// in each frame. Marks never touch the kept pixels, so taking them away needs no redraw and
// the pixels saved under the selection marker never hold one.
#include <functional>

#include "platform/BasicControls.h"

class BoardSurface : public platform::PaintBox {
 public:
  using PaintBox::PaintBox;

  // Paints the marks; origin is the surface's top left in the frame.
  std::function<void(platform::Bitmap& frame, platform::Point origin)> OnPaintMarks;

 protected:
  void Paint(platform::Bitmap& frame, platform::Point origin) const override {
    PaintBox::Paint(frame, origin);
    if (OnPaintMarks) OnPaintMarks(frame, origin);
  }
};
