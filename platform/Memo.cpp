/*
 * Shows read-only text that scrolls by whole display lines: lines_ holds the text as given, and
 * wrapped_ holds it broken to the text width. DisplayLines rebuilds wrapped_ whenever
 * wrappedWidth_ differs from the current width, and textChanged forces that by setting it to -1.
 * The top line top_ counts display lines and is moved by the scroll bar, the wheel and the keys,
 * through scrollTo, which clamps it to the range.
 */
#include "platform/Memo.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kMargin = 2;
constexpr int kWheelLines = 3;

}  // namespace

Memo::Memo(Control* parent, Rect bounds) : Control(parent, bounds) {}

void Memo::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    // CR, LF and CRLF each end a line: "a\r\nb\n" gives "a" and "b", with no empty line after a
    // final break, while "\n\n" gives two empty lines.
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // A CR followed by LF counts as one break, not two.
    if (start < text.size() && text[end] == '\r' && text[start] == '\n') ++start;
  }
  // New text always starts at its first line.
  top_ = 0;
  textChanged();
}

void Memo::Add(std::string line) {
  lines_.push_back(std::move(line));
  textChanged();
}

// Lines are wrapped when first shown; the top line stays valid, as text only grows or starts
// again from the top.
void Memo::textChanged() {
  wrappedWidth_ = -1;
  Invalidate();
}

Rect Memo::textArea() const {
  return {kMargin, kMargin, Width() - kScrollBarWidth - 2 * kMargin, Height() - 2 * kMargin};
}

const std::vector<std::string>& Memo::DisplayLines() const {
  // The rebuild is keyed on width alone.
  const int width = textArea().w;
  if (wrappedWidth_ != width) {
    wrapped_.clear();
    for (const auto& line : lines_)
      for (auto& piece : WrapText(Font, line, width)) wrapped_.push_back(std::move(piece));
    wrappedWidth_ = width;
  }
  return wrapped_;
}

int Memo::VisibleLineCount() const {
  // At least one line, even when the area is shorter than a line.
  return std::max(1, textArea().h / LineHeight(Font));
}

int Memo::maxTop() const {
  return scrollRange().MaxTop();
}

void Memo::scrollTo(int line) {
  const int top = std::clamp(line, 0, maxTop());
  if (top == top_) return;
  top_ = top;
  Invalidate();
}

Rect Memo::scrollBarArea() const {
  return {Width() - kScrollBarWidth, 0, kScrollBarWidth, Height()};
}

ScrollRange Memo::scrollRange() const {
  return {static_cast<int>(DisplayLines().size()), VisibleLineCount(), top_};
}

void Memo::MouseDown(MouseButton button, Point at) {
  Control::MouseDown(button, at);
  // Only a left press reaches the scroll bar.
  if (button == MouseButton::Left)
    scrollTo(scrollBar_.MouseDown(scrollBarArea(), scrollRange(), at));
}

void Memo::MouseMove(Point at) {
  Control::MouseMove(at);
  scrollTo(scrollBar_.MouseMove(scrollBarArea(), scrollRange(), at));
}

void Memo::MouseUp(MouseButton button, Point at, bool inside) {
  scrollBar_.MouseUp();
  Control::MouseUp(button, at, inside);
}

void Memo::MouseWheel(int steps) {
  // Positive steps scroll up, three lines each.
  scrollTo(top_ - steps * kWheelLines);
}

bool Memo::KeyDown(Key key) {
  const int page = VisibleLineCount();
  switch (key) {
    case Key::Up:
      scrollTo(top_ - 1);
      return true;
    case Key::Down:
      scrollTo(top_ + 1);
      return true;
    case Key::PageUp:
      scrollTo(top_ - page);
      return true;
    case Key::PageDown:
      scrollTo(top_ + page);
      return true;
    case Key::Home:
      scrollTo(0);
      return true;
    case Key::End:
      scrollTo(maxTop());
      return true;
    default:
      return false;
  }
}

void Memo::Paint(Bitmap& frame, Point origin) const {
  frame.Fill({origin.x, origin.y, Width(), Height()}, BackColor);
  const Rect area = textArea();
  const Rect clip{origin.x + area.x, origin.y + area.y, area.w, area.h};
  const auto& lines = DisplayLines();
  const int lineHeight = LineHeight(Font);
  // Only lines that fit below the top are drawn, clipped to the area within the margins.
  const int last = std::min(static_cast<int>(lines.size()), top_ + VisibleLineCount());
  for (int i = top_; i < last; ++i) {
    const Point at{clip.x, clip.y + (i - top_) * lineHeight};
    DrawTextImage(frame, at, RenderText(Font, lines[i], frame.scale()), Font.color, clip);
  }
  // The bar's area is reserved and painted whatever the line count.
  const Rect bar = scrollBarArea();
  ScrollBar::Paint(frame, {origin.x + bar.x, origin.y + bar.y, bar.w, bar.h}, scrollRange());
}

}  // namespace platform
