/*
 * Lays out, hit-tests and paints a vertical scroll bar from an area and a ScrollRange. Each call
 * works out the four parts again through parts(), so no layout is kept between calls. The one
 * piece of state is dragOffset_: MouseDown sets it when the thumb is taken, MouseMove reads it,
 * and MouseUp clears it.
 */
#include "platform/ScrollBar.h"

namespace platform {

namespace {

constexpr int kMinThumb = 8;
constexpr Color kTrackColor{48, 48, 48};
constexpr Color kShadow{64, 64, 64};

void drawRaisedBox(Bitmap& frame, Rect box) {
  // The light top and left edges go first, so the shadow edges drawn after them win at the
  // bottom-left and top-right corners.
  frame.Fill(box, colors::Silver);
  frame.Fill({box.x, box.y, box.w, 1}, colors::White);
  frame.Fill({box.x, box.y, 1, box.h}, colors::White);
  frame.Fill({box.x, box.bottom() - 1, box.w, 1}, kShadow);
  frame.Fill({box.right() - 1, box.y, 1, box.h}, kShadow);
}

// A small filled triangle pointing up or down, centred in box.
void drawArrow(Bitmap& frame, Rect box, bool up, Color color) {
  constexpr int kRows = 4;
  const int cx = box.x + box.w / 2;
  const int top = box.y + (box.h - kRows) / 2;
  for (int row = 0; row < kRows; ++row) {
    // Rows widen away from the point: up gives 1, 3, 5 and 7 pixels from the top down.
    const int half = up ? row : kRows - 1 - row;
    frame.Fill({cx - half, top + row, 2 * half + 1, 1}, color);
  }
}

}  // namespace

ScrollBar::Parts ScrollBar::parts(Rect area, const ScrollRange& range) {
  // Square arrows while they fit, else half the height each: a 16x20 area gets arrows 10 high and
  // a track 0 high.
  const int arrow = std::min(area.w, area.h / 2);
  Parts bar;
  bar.upArrow = {area.x, area.y, area.w, arrow};
  bar.downArrow = {area.x, area.bottom() - arrow, area.w, arrow};
  bar.track = {area.x, area.y + arrow, area.w, area.h - 2 * arrow};
  // With no thumb it keeps Rect's default, and the other methods test it by its height; MaxTop is
  // above zero inside, so the division is sound.
  if (range.total > range.visible && bar.track.h >= kMinThumb) {
    // A 68-pixel track with 10 of 100 rows visible gives 6, raised to 8.
    const int length = std::max(kMinThumb, bar.track.h * range.visible / range.total);
    const int offset =
        (bar.track.h - length) * std::clamp(range.top, 0, range.MaxTop()) / range.MaxTop();
    bar.thumb = {area.x, bar.track.y + offset, area.w, length};
  }
  return bar;
}

int ScrollBar::MouseDown(Rect area, const ScrollRange& range, Point at) {
  const Parts bar = parts(area, range);
  if (bar.upArrow.contains(at)) return range.top - 1;
  if (bar.downArrow.contains(at)) return range.top + 1;
  if (bar.thumb.contains(at)) {
    // The grip point is kept so that the thumb does not jump under the pointer.
    dragOffset_ = at.y - bar.thumb.y;
    return range.top;
  }
  if (bar.track.contains(at) && bar.thumb.h > 0)
    return at.y < bar.thumb.y ? range.top - range.visible : range.top + range.visible;
  return range.top;
}

int ScrollBar::MouseMove(Rect area, const ScrollRange& range, Point at) const {
  if (dragOffset_ < 0) return range.top;
  const Parts bar = parts(area, range);
  const int room = bar.track.h - bar.thumb.h;
  if (room <= 0) return range.top;
  const int offset = std::clamp(at.y - dragOffset_ - bar.track.y, 0, room);
  // Rounds to the nearest row: room 60, MaxTop 90, offset 30 gives (2700 + 30) / 60 = 45.
  return (offset * range.MaxTop() + room / 2) / room;
}

void ScrollBar::Paint(Bitmap& frame, Rect area, const ScrollRange& range) {
  const Parts bar = parts(area, range);
  const bool scrollable = bar.thumb.h > 0;
  const Color arrowColor = scrollable ? colors::Black : colors::Grey;
  frame.Fill(bar.track, kTrackColor);
  drawRaisedBox(frame, bar.upArrow);
  drawArrow(frame, bar.upArrow, true, arrowColor);
  drawRaisedBox(frame, bar.downArrow);
  drawArrow(frame, bar.downArrow, false, arrowColor);
  if (scrollable) drawRaisedBox(frame, bar.thumb);
}

}  // namespace platform
