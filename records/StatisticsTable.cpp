/*
 * Draws a heading row above a scrolling window of text rows, one of them marked, and turns clicks,
 * the wheel and keys into marks and scrolls. Its state is rows_, marked_ (-1 for none) and top_,
 * the first row shown. scrollTo keeps top_ in range, and SetMarked moves top_ so the mark stays in
 * view. choose is the player's path: it clamps, marks, and fires OnClick only when the mark
 * changed, while SetMarked called from code never fires it.
 */
#include "records/StatisticsTable.h"

#include <algorithm>

#include "platform/ScrollBar.h"

using platform::Key;

namespace {
// Pixels between a column's edge and left- or right-aligned text.
constexpr int kTextMargin = 2;
}

StatisticsTable::StatisticsTable(platform::Control* parent, platform::Rect bounds,
                                 std::vector<TableColumn> columns)
    : Control(parent, bounds), columns_(std::move(columns)) {
  Font.height = 13;
  Font.color = platform::colors::Silver;
  HeadingFont.height = 13;
  HeadingFont.bold = true;
}

int StatisticsTable::VisibleRows() const {
  // The heading takes the first row.
  return std::max(1, Height() / kRowHeight - 1);
}

void StatisticsTable::SetRows(std::vector<Row> rows) {
  rows_ = std::move(rows);
  // A mark past the end of shorter rows becomes none, and top_ is clamped again to the new count.
  if (marked_ >= Count()) marked_ = -1;
  scrollTo(top_);
  Invalidate();
}

void StatisticsTable::SetMarked(int row) {
  marked_ = row >= 0 && row < Count() ? row : -1;
  if (marked_ >= 0) {
    if (marked_ < top_) scrollTo(marked_);
    // For example, with 12 visible rows and top_ 0, marking row 15 scrolls to 4, so row 15 is the
    // last one shown.
    if (marked_ >= top_ + VisibleRows()) scrollTo(marked_ - VisibleRows() + 1);
  }
  Invalidate();
}

void StatisticsTable::scrollTo(int top) {
  // For example, 30 rows with 12 visible allows a top of at most 18; the outer max keeps the bound
  // at 0 when every row fits.
  top_ = std::clamp(top, 0, std::max(0, Count() - VisibleRows()));
  Invalidate();
}

void StatisticsTable::choose(int row) {
  const int before = marked_;
  // Callers reach this only with at least one row, so the range 0 to Count()-1 is never empty.
  SetMarked(std::clamp(row, 0, Count() - 1));
  if (marked_ != before && OnClick) OnClick();
}

void StatisticsTable::MouseDown(platform::MouseButton button, platform::Point at) {
  Control::MouseDown(button, at);
  // Row -1 is the heading: for y 45, 45/20-1 = 1, the second row shown.
  const int line = at.y / kRowHeight - 1;
  if (button == platform::MouseButton::Left && line >= 0 && top_ + line < Count())
    choose(top_ + line);
}

void StatisticsTable::MouseWheel(int steps) {
  scrollTo(top_ - 3 * steps);
}

bool StatisticsTable::KeyDown(Key key) {
  if (Count() == 0) return false;
  const int page = VisibleRows();
  switch (key) {
    case Key::Up:
      // With no mark, both Up and Down (-1 + 1) mark the first row.
      choose(marked_ < 0 ? 0 : marked_ - 1);
      return true;
    case Key::Down:
      choose(marked_ + 1);
      return true;
    case Key::PageUp:
      choose(marked_ - page);
      return true;
    case Key::PageDown:
      // With no mark, Page Down counts a page from the first row.
      choose(std::max(marked_, 0) + page);
      return true;
    case Key::Home:
      choose(0);
      return true;
    case Key::End:
      choose(Count() - 1);
      return true;
    default:
      return false;
  }
}

void StatisticsTable::paintRow(platform::Bitmap& frame, platform::Point at, const Row& cells,
                               const platform::FontSpec& font, platform::Color color) const {
  // Centres the font's line height in the 20-pixel row.
  const int textTop = (kRowHeight - platform::LineHeight(font)) / 2;
  for (std::size_t i = 0; i < columns_.size() && i < cells.size(); ++i) {
    const TableColumn& column = columns_[i];
    const platform::Rect clip{at.x + column.x, at.y, column.width, kRowHeight};
    const platform::TextImage text = platform::RenderText(font, cells[i], frame.scale());
    int x = clip.x + kTextMargin;
    // Centred text takes no margin.
    if (column.align == platform::Alignment::Center) x = clip.x + (clip.w - text.width) / 2;
    if (column.align == platform::Alignment::Right) x = clip.right() - kTextMargin - text.width;
    // Clipped to its column, so long text never draws into the next column.
    platform::DrawTextImage(frame, {x, at.y + textTop}, text, color, clip);
  }
}

void StatisticsTable::Paint(platform::Bitmap& frame, platform::Point origin) const {
  const platform::Rect box{origin.x, origin.y, Width(), Height()};
  frame.Fill(box, platform::colors::Black);
  Row titles;
  for (const TableColumn& column : columns_) titles.push_back(column.title);
  paintRow(frame, origin, titles, HeadingFont, HeadingFont.color);
  // The highlight and the heading rule stop short of the scroll bar when one is shown.
  const int width = Width() - (scrollable() ? platform::ScrollBar::kWidth : 0);
  frame.Fill({box.x, box.y + kRowHeight - 2, width, 1}, platform::colors::Grey);
  const int last = std::min(Count(), top_ + VisibleRows());
  for (int i = top_; i < last; ++i) {
    // The +1 skips the heading row.
    const platform::Point at{box.x, box.y + (i - top_ + 1) * kRowHeight};
    const bool marked = i == marked_;
    if (marked) frame.Fill({at.x, at.y, width, kRowHeight}, platform::colors::Navy);
    paintRow(frame, at, rows_[i], Font, marked ? platform::colors::White : Font.color);
    if (marked && HasFocus()) platform::DrawFocusRect(frame, {at.x, at.y, width, kRowHeight});
  }
  if (scrollable()) {
    const platform::Rect bar{box.right() - platform::ScrollBar::kWidth, box.y + kRowHeight,
                             platform::ScrollBar::kWidth, VisibleRows() * kRowHeight};
    // The bar is sized from the total rows, the visible rows and the top row.
    platform::ScrollBar::Paint(frame, bar, {Count(), VisibleRows(), top_});
  }
}
