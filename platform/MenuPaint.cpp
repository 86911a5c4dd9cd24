// The menu bar's drawing: the bar, the open drop-down and its submenu.
#include "platform/Form.h"
#include "platform/Menu.h"

namespace platform {

namespace {
constexpr Color kMenuFace{212, 208, 200};
constexpr Color kHighlight{49, 106, 197};
constexpr Color kDisabledText{128, 128, 128};
constexpr Color kShadow{128, 128, 128};

void drawText(Bitmap& frame, const FontSpec& font, const std::string& text, Point at, Color color) {
  DrawTextImage(frame, at, RenderText(font, text, frame.scale()), color,
                {0, 0, frame.width(), frame.height()});
}

// The caption with its marked letter underlined.
void drawCaption(Bitmap& frame, const FontSpec& font, const MenuItem& item, Point at, Color color) {
  const std::string text = item.Text();
  drawText(frame, font, text, at, color);
  if (item.Accelerator() == 0) return;
  const std::size_t index = item.AcceleratorIndex();
  const int left = TextWidth(font, std::string_view(text).substr(0, index));
  const int width = TextWidth(font, std::string_view(text).substr(index, 1));
  frame.Fill({at.x + left, at.y + LineHeight(font) - 1, width, 1}, color);
}

// Centres one line of the given font vertically in the box.
int textTop(const FontSpec& font, const Rect& box) {
  return box.y + (box.h - LineHeight(font)) / 2;
}

// A check mark 9 pixels wide, 7 high, two pixels thick: a short stroke down, a long one up.
void drawTick(Bitmap& frame, Point at, Color color) {
  for (int i = 0; i < 3; ++i) frame.Fill({at.x + i, at.y + 2 + i, 1, 3}, color);
  for (int i = 0; i < 6; ++i) frame.Fill({at.x + 3 + i, at.y + 4 - i, 1, 3}, color);
}

// A grey line and a white one below it, drawn just above the middle of the row and inset one pixel
// on each side.
void drawSeparator(Bitmap& frame, Rect row, int height) {
  const int y = row.y + height / 2 - 1;
  frame.Fill({row.x + 1, y, row.w - 2, 1}, kShadow);
  frame.Fill({row.x + 1, y + 1, row.w - 2, 1}, colors::White);
}

// A small arrow pointing at the submenu.
void drawSubmenuArrow(Bitmap& frame, Rect row, Color color) {
  // Four columns 7, 5, 3 and 1 pixels high, centred on cy and 10 pixels in from the right edge,
  // form a triangle pointing right.
  const int cx = row.right() - 10, cy = row.y + row.h / 2;
  for (int i = 0; i < 4; ++i) frame.Fill({cx + i, cy - 3 + i, 1, 7 - 2 * i}, color);
}
}  // namespace

// Records each top item's enabled flag and raw caption, one item per line, so BarChanged sees a
// change to either by comparing with the string saved at the last paint of the bar.
std::string MenuBar::barLook() const {
  std::string look;
  for (const auto& item : root_.Items()) look += (item->Enabled ? "+" : "-") + item->Caption + '\n';
  return look;
}

void MenuBar::Paint(Bitmap& frame) const {
  // The bar is drawn again only when the frame reports that its strip is touched, and only then is
  // paintedLook_ refreshed.
  if (frame.Touches({0, 0, Form::kWidth, kHeight})) paintBar(frame);
  if (!open_) return;
  paintDrop(frame, Level::Drop);
  if (openSub_) paintDrop(frame, Level::Sub);
}

// The captions are rendered only where the part composed again reaches the bar.
void MenuBar::paintBar(Bitmap& frame) const {
  // Saved before drawing, so BarChanged turns false once this paint has run.
  paintedLook_ = barLook();
  frame.Fill({0, 0, Form::kWidth, kHeight}, kMenuFace);
  for (int top = 0; top < static_cast<int>(root_.Items().size()); ++top) {
    const MenuItem& item = *root_.Items()[top];
    const Rect box = barBox(top);
    const bool open = open_ == top;
    if (open) frame.Fill(box, kHighlight);
    const Color text = !item.Enabled ? kDisabledText : open ? colors::White : colors::Black;
    drawCaption(frame, font(), item, {box.x + kBarPadding, textTop(font(), box)}, text);
  }
}

void MenuBar::paintDrop(Bitmap& frame, Level level) const {
  const Point at = origin(level);
  const auto& items = menu(level).Items();
  const auto rows = dropRows(menu(level), at);
  if (rows.empty()) return;
  const Rect outer = dropFrame(at, rows);
  // Three fills make the bevel: grey, then white over all but the last column and row, then the
  // face, which leaves a white top-left edge and a grey bottom-right one.
  frame.Fill(outer, kShadow);
  frame.Fill({outer.x, outer.y, outer.w - 1, outer.h - 1}, colors::White);
  frame.Fill({outer.x + 1, outer.y + 1, outer.w - 2, outer.h - 2}, kMenuFace);
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    const MenuItem& item = *items[index];
    const Rect row = rows[index];
    if (item.IsSeparator()) {
      drawSeparator(frame, row, kSeparatorHeight);
      continue;
    }
    // In the drop-down, the heading of the submenu that shows stays highlighted even when the
    // highlight is elsewhere.
    const bool hot = Place{level, index} == hot_ || (level == Level::Drop && openSub_ == index);
    if (hot && item.Enabled) frame.Fill(row, kHighlight);
    const Color text = !item.Enabled ? kDisabledText : hot ? colors::White : colors::Black;
    if (item.Checked) drawTick(frame, {row.x + 5, row.y + row.h / 2 - 4}, text);
    drawCaption(frame, font(), item, {row.x + 20, textTop(font(), row)}, text);
    if (item.ShortCut != Key::None) {
      const std::string name = item.ShortCutText();
      // The label is right-aligned, ending 16 pixels in from the row's right edge.
      drawText(frame, font(), name,
               {row.right() - 16 - TextWidth(font(), name), textTop(font(), row)}, text);
    }
    if (!item.Items().empty()) drawSubmenuArrow(frame, row, text);
  }
}

}  // namespace platform
