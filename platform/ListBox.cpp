/*
 * Keeps a list of rows, a selected index and a top row consistent: SetItemIndex scrolls the
 * selection into view, and scrollTo clamps the top to the range built from Count and
 * VisibleRowCount. A press on the scroll bar goes to scrollBar_; a press on a row selects it, and
 * the release reports the click. Keys move the selection through choose, which calls OnClick only
 * when the index changes. Painting draws only whole rows from the top, then the bar when rows
 * overflow.
 */
#include "platform/ListBox.h"

#include <algorithm>

#include "runtime/Errors.h"

namespace platform {

namespace {
constexpr int kTextMargin = 2;
constexpr int kWheelRows = 3;
}  // namespace

ListBox::ListBox(Control* parent, Rect bounds) : Control(parent, bounds) {}

void ListBox::SetItemHeight(int height) {
  // At least 1, so the divisions by itemHeight_ cannot divide by zero; the page size changes, so
  // the top is clamped again.
  itemHeight_ = std::max(1, height);
  scrollTo(top_);
  Invalidate();
}

const std::string& ListBox::Item(int index) const {
  if (index < 0 || index >= Count()) throw runtime::ListError(index);
  return items_[index];
}

void ListBox::SetItem(int index, std::string text) {
  if (index < 0 || index >= Count()) throw runtime::ListError(index);
  items_[index] = std::move(text);
  Invalidate();
}

void ListBox::Add(std::string text) {
  items_.push_back(std::move(text));
  Invalidate();
}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Old indexes may not fit the new rows, so selection and scroll start over.
  itemIndex_ = -1;
  top_ = 0;
  Invalidate();
}

void ListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) throw runtime::ListError(index);
  itemIndex_ = index;
  if (index >= 0) {
    if (index < top_) scrollTo(index);
    // Example: 5 visible rows, top 0, selecting 7 scrolls to 3 and shows rows 3 to 7.
    if (index >= top_ + VisibleRowCount()) scrollTo(index - VisibleRowCount() + 1);
  }
  Invalidate();
}

int ListBox::VisibleRowCount() const {
  // At least one row even when the list is shorter than a row, so paging still moves.
  return std::max(1, Height() / itemHeight_);
}

Rect ListBox::scrollBarArea() const {
  return {Width() - ScrollBar::kWidth, 0, ScrollBar::kWidth, Height()};
}

ScrollRange ListBox::scrollRange() const {
  return {Count(), VisibleRowCount(), top_};
}

void ListBox::scrollTo(int row) {
  const int top = std::clamp(row, 0, scrollRange().MaxTop());
  if (top == top_) return;
  top_ = top;
  Invalidate();
}

void ListBox::choose(int index) {
  // Compared before SetItemIndex changes itemItem_ and before a key can reselect the same row.
  const bool changed = index != itemIndex_;
  SetItemIndex(index);
  if (changed && OnClick) OnClick();
}

void ListBox::MouseDown(MouseButton button, Point at) {
  Control::MouseDown(button, at);
  // Reset on every press, so a press on the bar or below the rows is never reported as a click.
  rowChosen_ = false;
  if (button != MouseButton::Left) return;
  if (scrollable() && scrollBarArea().contains(at)) {
    scrollTo(scrollBar_.MouseDown(scrollBarArea(), scrollRange(), at));
    return;
  }
  // A press below the last row leaves the selection as it was.
  const int row = top_ + at.y / itemHeight_;
  if (at.y < 0 || row >= Count()) return;
  SetItemIndex(row);
  rowChosen_ = true;
}

void ListBox::MouseMove(Point at) {
  Control::MouseMove(at);
  scrollTo(scrollBar_.MouseMove(scrollBarArea(), scrollRange(), at));
}

void ListBox::MouseUp(MouseButton, Point, bool inside) {
  scrollBar_.MouseUp();
  // A press that chose a row, released inside the list, counts as a click.
  if (rowChosen_ && inside && OnClick) OnClick();
  rowChosen_ = false;
}

void ListBox::MouseWheel(int steps) {
  // Positive steps scroll up, three rows each.
  scrollTo(top_ - steps * kWheelRows);
}

bool ListBox::KeyDown(Key key) {
  const int last = Count() - 1;
  const int page = VisibleRowCount();
  const int current = itemIndex_;
  int target = 0;
  switch (key) {
    case Key::Up:
      target = current - 1;
      break;
    case Key::Down:
      target = current + 1;
      break;
    case Key::PageUp:
      target = current - page;
      break;
    case Key::PageDown:
      // With no selection, PageDown goes to the last row of the first page: 5 rows per page gives
      // row 4; PageUp from none clamps to 0.
      target = current < 0 ? page - 1 : current + page;
      break;
    case Key::Home:
      target = 0;
      break;
    case Key::End:
      target = last;
      break;
    default:
      return false;
  }
  // On an empty list the movement key is still taken, though nothing is chosen.
  if (last >= 0) choose(std::clamp(target, 0, last));
  return true;
}

void ListBox::Paint(Bitmap& frame, Point origin) const {
  const Rect box{origin.x, origin.y, Width(), Height()};
  frame.Fill(box, BackColor);
  const int textWidth = Width() - (scrollable() ? ScrollBar::kWidth : 0);
  // Centres the text in the row; negative when the font is taller than the row.
  const int textTop = (itemHeight_ - LineHeight(Font)) / 2;
  // Only whole rows: one that does not fit is reached by scrolling, never shown cut.
  const int last = std::min(Count(), top_ + VisibleRowCount());
  for (int i = top_; i < last; ++i) {
    const Rect row{box.x, box.y + (i - top_) * itemHeight_, textWidth, itemHeight_};
    const Rect clip = Intersection(row, box);
    const bool selected = i == itemIndex_;
    if (selected) frame.Fill(clip, colors::Navy);
    const TextImage text = RenderText(Font, items_[i], frame.scale());
    int x = row.x + kTextMargin;
    // Centred and right-aligned text measure against the row without the scroll bar.
    if (Align == Alignment::Center) x = row.x + (row.w - text.width) / 2;
    if (Align == Alignment::Right) x = row.right() - kTextMargin - text.width;
    DrawTextImage(frame, {x, row.y + textTop}, text, selected ? colors::White : Font.color, clip);
  }
  if (HasFocus() && Enabled()) {
    // Around the chosen row when it shows, else around the whole list.
    const int row = itemIndex_ - top_;
    // The focus frame goes round the selected row only while that row is on screen.
    const bool rowShows = itemIndex_ >= 0 && row >= 0 && row < VisibleRowCount();
    DrawFocusRect(
        frame, rowShows
                   ? Intersection({box.x, box.y + row * itemHeight_, textWidth, itemHeight_}, box)
                   : Rect{box.x, box.y, textWidth, box.h});
  }
  if (scrollable()) {
    const Rect bar = scrollBarArea();
    // The bar's area is in control points; the origin moves it into the frame.
    ScrollBar::Paint(frame, {origin.x + bar.x, origin.y + bar.y, bar.w, bar.h}, scrollRange());
  }
}

}  // namespace platform
