/*
 * Shows a modal message box inside the window: the constructor loads or draws the Ok picture,
 * wraps the text into lines_ and sizes and centres bounds_ from them, and Paint and Handle then
 * work only from that stored layout. OkBounds is the one place the button's position is derived,
 * so drawing and hit-testing always agree. Handle records a left press on Ok in pressedOk_ and
 * closes only when the release lands on Ok too; the keys close at once.
 */
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/Resources.h"

namespace platform {

namespace {
constexpr int kMaxTextWidth = 520;
constexpr int kMinWidth = 300;
constexpr int kPadding = 16;
constexpr int kTitleHeight = 24;
constexpr int kSignSize = 32;
constexpr Color kFrameColor{200, 180, 120};
constexpr Color kTitleBand{60, 50, 30};
constexpr Color kErrorRed{200, 30, 30};
constexpr Color kTransparent{255, 0, 255};
constexpr int kOkWidth = 80;
constexpr int kOkHeight = 26;

FontSpec textFont() {
  return FontSpec{};
}

FontSpec titleFont() {
  return FontSpec{.bold = true};
}

// A red disc with a white cross, the error report's sign, drawn at the frame's pixels.
void paintErrorSign(Bitmap& frame, Point at) {
  // r is the disc's radius in pixels; with a 32-point sign at scale 1 it is 16.
  const Rect box = frame.scale().Pixels({at.x, at.y, kSignSize, kSignSize});
  const int r = box.w / 2;
  // The cross's half width: a point of the plane, in pixels.
  const int s = frame.scale().Rounded(1);
  const Rect drawable = frame.ClipPixels();
  for (int dy = -r; dy < r; ++dy)
    for (int dx = -r; dx < r; ++dx) {
      const int x = box.x + r + dx, y = box.y + r + dy;
      // Squared distance of the pixel's centre, doubled to stay whole: the centre is (dx + 0.5, dy
      // + 0.5), and it lies in the disc when d2 <= 4 r².
      const int d2 = (2 * dx + 1) * (2 * dx + 1) + (2 * dy + 1) * (2 * dy + 1);
      if (d2 > 4 * r * r || !drawable.contains({x, y})) continue;
      // The second diagonal uses dx + dy + 1 because pixel centres sit half a pixel off, so that
      // both strokes are symmetric about the disc's centre.
      const bool cross = std::abs(dx - dy) <= s || std::abs(dx + dy + 1) <= s;
      // The strokes stop short of the rim, at half the radius plus the stroke's half width.
      const bool onCross = cross && std::abs(dx) < r / 2 + s && std::abs(dy) < r / 2 + s;
      frame.Row(y)[x] = Bitmap::Pack(onCross ? colors::White : kErrorRed);
    }
}
// The Ok button of a program that brings no picture of its own: a framed "OK" whose bottom
// row, the transparent key, is left out when it is drawn.
void drawOkButton(Bitmap& button) {
  // Every pixel starts as the transparent key, so the last row, which is never filled, stays
  // see-through.
  button.SetSize(kOkWidth, kOkHeight, kTransparent);
  button.Fill({0, 0, kOkWidth, kOkHeight - 1}, kFrameColor);
  // A 2-point frame on the sides and top; at the bottom the frame is 2 rows (rows 23 and 24) above
  // the transparent row 25.
  const Rect inside{2, 2, kOkWidth - 4, kOkHeight - 5};
  button.Fill(inside, kTitleBand);
  const TextImage text = RenderText(titleFont(), "OK", button.scale());
  DrawTextImage(button,
                {inside.x + (inside.w - text.width) / 2, inside.y + (inside.h - text.height) / 2},
                text, colors::White, inside);
}
}  // namespace

MessageBox::MessageBox(std::string title, std::string text, MessageKind kind)
    : title_(std::move(title)), kind_(kind) {
  if (HasResource("BITMAP", "ButtonOk"))
    LoadBitmapResource("ButtonOk", okPicture_);
  else
    drawOkButton(okPicture_);
  const int sign = kind_ == MessageKind::Error ? kSignSize + kPadding : 0;
  int textWidth = 0;
  std::size_t start = 0;
  // Line breaks in the text are kept; long lines wrap.
  while (start <= text.size()) {
    // find yields npos for the last segment; min turns it into the text's end, and end + 1 then
    // ends the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    for (auto& line : WrapText(textFont(), text.substr(start, end - start), kMaxTextWidth)) {
      textWidth = std::max(textWidth, TextWidth(textFont(), line));
      lines_.push_back(std::move(line));
    }
    start = end + 1;
  }
  const int textHeight = static_cast<int>(lines_.size()) * LineHeight(textFont());
  // Wide enough for sign, widest line and button with padding on both sides, and never narrower
  // than kMinWidth.
  const int width =
      std::max({kMinWidth, sign + textWidth + 2 * kPadding, okPicture_.width() + 2 * kPadding});
  // The body is as tall as the text or the sign, whichever is taller; below the button is half a
  // padding, matching OkBounds.
  const int height = kTitleHeight + kPadding + std::max(textHeight, sign > 0 ? kSignSize : 0) +
                     kPadding + okPicture_.height() + kPadding / 2;
  // Centred in the window's plane.
  bounds_ = {(Form::kWidth - width) / 2, (Form::kHeight - height) / 2, width, height};
}

// Centred across the box, with its bottom half a padding above the box's bottom.
Rect MessageBox::OkBounds() const {
  return {bounds_.x + (bounds_.w - okPicture_.width()) / 2,
          bounds_.bottom() - kPadding / 2 - okPicture_.height(), okPicture_.width(),
          okPicture_.height()};
}

void MessageBox::Handle(const Event& event) {
  switch (event.type) {
    case EventType::KeyDown:
      if (event.key == Key::Enter || event.key == Key::Escape || event.key == Key::Space) Close();
      break;
    case EventType::MouseDown:
      // A press elsewhere or with another button clears any earlier press on Ok.
      pressedOk_ = event.button == MouseButton::Left && OkBounds().contains(event.pos);
      break;
    case EventType::MouseUp:
      if (pressedOk_ && OkBounds().contains(event.pos)) Close();
      // Any release ends the press, so a later release on Ok alone does not close the box.
      pressedOk_ = false;
      break;
    default:
      break;
  }
}

void MessageBox::Paint(Bitmap& frame) const {
  const Rect& box = bounds_;
  frame.Fill(box, kFrameColor);
  // The frame colour is left showing as a 2-point border around the black body.
  frame.Fill({box.x + 2, box.y + 2, box.w - 4, box.h - 4}, colors::Black);
  frame.Fill({box.x + 2, box.y + 2, box.w - 4, kTitleHeight - 2}, kTitleBand);
  const Rect clip{box.x + 2, box.y + 2, box.w - 4, box.h - 4};
  // Centres the title's line in the band that sits below the top border.
  const int titleTop = box.y + 2 + (kTitleHeight - 2 - LineHeight(titleFont())) / 2;
  DrawTextImage(frame, {box.x + kPadding / 2, titleTop},
                RenderText(titleFont(), title_, frame.scale()), colors::White, clip);
  int x = box.x + kPadding;
  const int top = box.y + kTitleHeight + kPadding;
  if (kind_ == MessageKind::Error) {
    paintErrorSign(frame, {x, top});
    x += kSignSize + kPadding;
  }
  int y = top;
  for (const auto& line : lines_) {
    DrawTextImage(frame, {x, y}, RenderText(textFont(), line, frame.scale()), colors::White, clip);
    y += LineHeight(textFont());
  }
  const Rect ok = OkBounds();
  frame.DrawTransparent(ok.x, ok.y, okPicture_);
}

}  // namespace platform
