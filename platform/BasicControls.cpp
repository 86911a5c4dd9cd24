/*
 * Paints the basic controls onto a frame at the origin their parent gives, and handles the picture
 * button's keys. Label paints an optional background, then its caption line by line inside
 * TextArea, which StaticText narrows by two points a side before drawing its raised border over
 * the edge. UseDialogKeys wires two picture buttons into a dialog's tab order and its Enter and
 * Escape buttons, and DrawFocusRect marks the focused picture button.
 */
#include "platform/BasicControls.h"

#include "platform/Form.h"
#include "platform/Resources.h"

namespace platform {

Label::Label(Control* parent, Rect bounds, std::string caption)
    : Control(parent, bounds), caption_(std::move(caption)) {}

void Label::SetCaption(std::string caption) {
  // An unchanged caption returns early, so setting the same text causes no repaint.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Invalidate();
}

void Label::Paint(Bitmap& frame, Point origin) const {
  if (!Transparent) frame.Fill({origin.x, origin.y, Width(), Height()}, BackColor);
  const Rect area = TextArea();
  const Rect clip{origin.x + area.x, origin.y + area.y, area.w, area.h};
  const auto lines =
      WordWrap ? WrapText(Font, caption_, area.w) : std::vector<std::string>{caption_};
  const Scale s = frame.scale();
  const int lineHeight = LineHeight(Font);
  // Lines start at whole points of the plane; a single line centred in a low box is moved
  // by pixels from there.
  int shift = 0;
  // A box lower than the font's line keeps the letters whole: their rows are centred in it.
  if (lines.size() == 1 && lineHeight > area.h) {
    const InkRows ink = LetterRows(Font, s);
    // The ink rows are centred in the clip's pixel height. Example: a box 20 pixels high and ink
    // from row 4 to row 14 give shift (20 - 10) / 2 - 4 = 1, so the ink starts at row 5 with 5
    // rows left above and below.
    shift = (s.Pixels(clip).h - (ink.bottom - ink.top)) / 2 - ink.top;
  }
  int y = clip.y;
  for (const auto& line : lines) {
    const TextImage text = RenderText(Font, line, s);
    int x = clip.x;
    // Text wider than the area gives a negative offset; the clip passed below keeps what is drawn
    // inside the text area.
    if (Align == Alignment::Center) x += (area.w - text.width) / 2;
    if (Align == Alignment::Right) x += area.w - text.width;
    // x and y are points of the plane, turned into pixel edges before the pixel shift is added.
    DrawTextImageAt(frame, {s.Edge(x), s.Edge(y) + shift}, text, Font.color, clip);
    y += lineHeight;
  }
}

Rect StaticText::TextArea() const {
  return Border ? Rect{2, 2, Width() - 4, Height() - 4} : Label::TextArea();
}

void StaticText::Paint(Bitmap& frame, Point origin) const {
  Label::Paint(frame, origin);
  if (!Border) return;
  const Rect box{origin.x, origin.y, Width(), Height()};
  // White top and left edges with grey bottom and right edges give the raised look; they are drawn
  // after the text so that the border stays on top.
  frame.Fill({box.x, box.y, box.w, 1}, colors::White);
  frame.Fill({box.x, box.y, 1, box.h}, colors::White);
  frame.Fill({box.x, box.bottom() - 1, box.w, 1}, colors::Grey);
  frame.Fill({box.right() - 1, box.y, 1, box.h}, colors::Grey);
}

void Panel::Paint(Bitmap& frame, Point origin) const {
  frame.Fill({origin.x, origin.y, Width(), Height()}, BackColor);
}

void Image::AutoSize() {
  const Rect box = Bounds();
  SetBounds({box.x, box.y, Picture.width(), Picture.height()});
}

void Image::LoadButtonPicture(const std::string& name) {
  LoadBitmapResource(name, Picture);
  Transparent = true;
}

void Image::Paint(Bitmap& frame, Point origin) const {
  if (Transparent)
    frame.DrawTransparent(origin.x, origin.y, Picture);
  else
    frame.Draw(origin.x, origin.y, Picture);
  if (HasFocus() && Enabled()) DrawFocusRect(frame, {origin.x, origin.y, Width(), Height()});
}

bool Image::KeyDown(Key key) {
  // Enter and Space are reported as handled even when no OnClick is set; every other key goes back
  // to the caller.
  if (key != Key::Enter && key != Key::Space) return false;
  if (OnClick) OnClick();
  return true;
}

void UseDialogKeys(Form& dialog, std::vector<Control*> tabOrder, Image& ok, Image& cancel) {
  ok.TabStop = true;
  cancel.TabStop = true;
  tabOrder.push_back(&ok);
  tabOrder.push_back(&cancel);
  dialog.TabOrder = std::move(tabOrder);
  dialog.DefaultButton = &ok;
  dialog.CancelButton = &cancel;
}

void DrawFocusRect(Bitmap& frame, Rect box) {
  // Dots fall on every other point, so a box 5 points wide from x = 0 gets dots at 0, 2 and 4;
  // points outside the frame are skipped.
  const Rect clip{0, 0, frame.width(), frame.height()};
  auto dot = [&](int x, int y) {
    if (clip.contains({x, y})) frame.SetPixel(x, y, colors::White);
  };
  for (int x = box.x; x < box.right(); x += 2) {
    dot(x, box.y);
    dot(x, box.bottom() - 1);
  }
  for (int y = box.y; y < box.bottom(); y += 2) {
    dot(box.x, y);
    dot(box.right() - 1, y);
  }
}

}  // namespace platform
