#pragma once
// The vertical scroll bar of lists and memos: an arrow at each end, a track, and a thumb
// whose length shows how much of the rows is in view.
#include <algorithm>

#include "platform/Bitmap.h"

namespace platform {

// Which rows of a scrolled box are in view.
struct ScrollRange {
  int total = 0;    // rows in all
  int visible = 1;  // rows that fit
  int top = 0;      // first row in view
  int MaxTop() const { return std::max(0, total - visible); }
};

class ScrollBar {
 public:
  static constexpr int kWidth = 16;

  // `area` is where the bar lies, in the same pixels as `at`. Each gives the top row wanted
  // after the action, not yet clamped to the range.
  int MouseDown(Rect area, const ScrollRange& range, Point at);
  int MouseMove(Rect area, const ScrollRange& range, Point at) const;
  void MouseUp() { dragOffset_ = -1; }

  // `area` in frame pixels.
  static void Paint(Bitmap& frame, Rect area, const ScrollRange& range);

 private:
  struct Parts {
    Rect upArrow, downArrow, track, thumb;
  };
  static Parts parts(Rect area, const ScrollRange& range);

  int dragOffset_ = -1;  // where the thumb was taken, while it is dragged
};

}  // namespace platform
