#include "platform/Memo.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kMargin = 2;
constexpr int kMinThumb = 8;
constexpr int kWheelLines = 3;
constexpr Color kTrackColor{48, 48, 48};
constexpr Color kShadow{64, 64, 64};

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The longest start of text, cut between characters, that fits in width; at least one
// character, so that a very narrow box still moves on.
std::size_t fittingLength(const FontSpec& font, std::string_view text, int width) {
  std::size_t low = 1, high = text.size();
  while (low < text.size() && isContinuationByte(text[low])) ++low;
  while (low < high) {
    std::size_t middle = low + (high - low + 1) / 2;
    while (middle < high && isContinuationByte(text[middle])) ++middle;
    if (TextWidth(font, text.substr(0, middle)) <= width) {
      low = middle;
    } else {
      std::size_t below = middle - 1;
      while (below > low && isContinuationByte(text[below])) --below;
      high = below;
    }
  }
  return low;
}

// Breaks one line at the last blank that fits, or inside a word too long for a line.
void wrapLine(const FontSpec& font, std::string_view line, int width,
              std::vector<std::string>& out) {
  while (TextWidth(font, line) > width) {
    const std::size_t fits = fittingLength(font, line, width);
    const std::size_t blank = line.rfind(' ', fits);
    if (blank != std::string_view::npos && blank > 0) {
      out.emplace_back(line.substr(0, blank));
      line.remove_prefix(blank + 1);
    } else {
      out.emplace_back(line.substr(0, fits));
      line.remove_prefix(fits);
    }
  }
  out.emplace_back(line);
}

void drawRaisedBox(Bitmap& frame, Rect box) {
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
    const int half = up ? row : kRows - 1 - row;
    frame.Fill({cx - half, top + row, 2 * half + 1, 1}, color);
  }
}

}  // namespace

Memo::Memo(Control* parent, Rect bounds) : Control(parent, bounds) {}

void Memo::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (start < text.size() && text[end] == '\r' && text[start] == '\n') ++start;
  }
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
  const int width = textArea().w;
  if (wrappedWidth_ != width) {
    wrapped_.clear();
    for (const auto& line : lines_) wrapLine(Font, line, width, wrapped_);
    wrappedWidth_ = width;
  }
  return wrapped_;
}

int Memo::VisibleLineCount() const {
  return std::max(1, textArea().h / LineHeight(Font));
}

int Memo::maxTop() const {
  return std::max(0, static_cast<int>(DisplayLines().size()) - VisibleLineCount());
}

void Memo::scrollTo(int line) {
  const int top = std::clamp(line, 0, maxTop());
  if (top == top_) return;
  top_ = top;
  Invalidate();
}

Memo::ScrollBar Memo::scrollBar() const {
  const int x = Width() - kScrollBarWidth;
  const int arrow = std::min(kScrollBarWidth, Height() / 2);
  ScrollBar bar;
  bar.upArrow = {x, 0, kScrollBarWidth, arrow};
  bar.downArrow = {x, Height() - arrow, kScrollBarWidth, arrow};
  bar.track = {x, arrow, kScrollBarWidth, Height() - 2 * arrow};
  const int total = static_cast<int>(DisplayLines().size());
  const int visible = VisibleLineCount();
  if (total > visible && bar.track.h >= kMinThumb) {
    const int length = std::max(kMinThumb, bar.track.h * visible / total);
    const int offset = (bar.track.h - length) * top_ / maxTop();
    bar.thumb = {x, bar.track.y + offset, kScrollBarWidth, length};
  }
  return bar;
}

void Memo::MouseDown(MouseButton button, Point at) {
  Control::MouseDown(button, at);
  if (button != MouseButton::Left) return;
  const ScrollBar bar = scrollBar();
  const int page = VisibleLineCount();
  if (bar.upArrow.contains(at)) {
    scrollTo(top_ - 1);
  } else if (bar.downArrow.contains(at)) {
    scrollTo(top_ + 1);
  } else if (bar.thumb.contains(at)) {
    dragOffset_ = at.y - bar.thumb.y;
  } else if (bar.track.contains(at) && bar.thumb.h > 0) {
    scrollTo(at.y < bar.thumb.y ? top_ - page : top_ + page);
  }
}

void Memo::MouseMove(Point at) {
  Control::MouseMove(at);
  if (dragOffset_ < 0) return;
  const ScrollBar bar = scrollBar();
  const int room = bar.track.h - bar.thumb.h;
  if (room <= 0) return;
  const int offset = std::clamp(at.y - dragOffset_ - bar.track.y, 0, room);
  scrollTo((offset * maxTop() + room / 2) / room);
}

void Memo::MouseUp(MouseButton button, Point at, bool inside) {
  dragOffset_ = -1;
  Control::MouseUp(button, at, inside);
}

void Memo::MouseWheel(int steps) {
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
  const int last = std::min(static_cast<int>(lines.size()), top_ + VisibleLineCount());
  for (int i = top_; i < last; ++i) {
    const Point at{clip.x, clip.y + (i - top_) * lineHeight};
    DrawTextImage(frame, at, RenderText(Font, lines[i]), Font.color, clip);
  }
  paintScrollBar(frame, origin);
}

void Memo::paintScrollBar(Bitmap& frame, Point origin) const {
  auto shifted = [origin](Rect r) { return Rect{r.x + origin.x, r.y + origin.y, r.w, r.h}; };
  const ScrollBar bar = scrollBar();
  const bool scrollable = bar.thumb.h > 0;
  const Color arrowColor = scrollable ? colors::Black : colors::Grey;
  frame.Fill(shifted(bar.track), kTrackColor);
  drawRaisedBox(frame, shifted(bar.upArrow));
  drawArrow(frame, shifted(bar.upArrow), true, arrowColor);
  drawRaisedBox(frame, shifted(bar.downArrow));
  drawArrow(frame, shifted(bar.downArrow), false, arrowColor);
  if (scrollable) drawRaisedBox(frame, shifted(bar.thumb));
}

}  // namespace platform
