/*
 * Edits a UTF-8 string by bytes, moving the caret with the runtime character helpers so it always
 * sits between characters. Every edit or move ends in moveCaret, which recomputes the scroll and
 * asks for a repaint. Enter, Backspace and typed text first go through keyPress, whose handler may
 * swallow them. The whole-text selection is only a flag: typing or deleting replaces the text, and
 * any caret key clears it.
 */
#include "platform/Edit.h"

#include <algorithm>
#include <iterator>

#include "runtime/Utf8.h"

namespace platform {

namespace {
constexpr int kMargin = 3;
constexpr char kEnter = 13;
constexpr char kBackspace = 8;

bool isControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}
}  // namespace

Edit::Edit(Control* parent, Rect bounds, std::string text) : Control(parent, bounds) {
  SetText(std::move(text));
}

void Edit::SetText(std::string text) {
  text_ = std::move(text);
  allSelected_ = false;
  moveCaret(text_.size());
}

void Edit::SelectAll() {
  // An empty text cannot be selected.
  allSelected_ = !text_.empty();
  moveCaret(text_.size());
}

Rect Edit::textArea() const {
  return {kMargin, kMargin, Width() - 2 * kMargin, Height() - 2 * kMargin};
}

bool Edit::keyPress(char key) {
  if (OnKeyPress) OnKeyPress(key);
  // The handler takes the key by reference; zeroing it reports the key as swallowed.
  return key != 0;
}

void Edit::replaceSelection() {
  if (!allSelected_) return;
  allSelected_ = false;
  erase(0, text_.size());
}

void Edit::erase(std::size_t from, std::size_t to) {
  // The end is exclusive, and the caret lands where the erased part began.
  text_.erase(from, to - from);
  moveCaret(from);
}

void Edit::moveCaret(std::size_t pos) {
  caret_ = pos;
  keepCaretVisible();
  Invalidate();
}

void Edit::keepCaretVisible() {
  const int width = textArea().w - 1;  // the caret's own pixel stays inside
  const int caretX = TextWidth(Font, std::string_view(text_).substr(0, caret_));
  const int textWidth = TextWidth(Font, text_);
  // The first clamp brings the caret into view: width 100, caretX 250 and scroll 0 give 150. The
  // second keeps empty space from showing right of the text; with textWidth 300 the upper bound is
  // 200, so 150 stays.
  scroll_ = std::clamp(scroll_, caretX - width, caretX);
  scroll_ = std::clamp(scroll_, 0, std::max(0, textWidth - width));
}

void Edit::MouseDown(MouseButton button, Point at) {
  Control::MouseDown(button, at);
  if (button != MouseButton::Left) return;
  allSelected_ = false;
  // The caret goes after each character whose middle lies left of the click.
  const int x = at.x - textArea().x + scroll_;
  // x is the click in text pixels, with the margin undone and the scroll added back.
  std::size_t pos = 0;
  while (pos < text_.size()) {
    const std::size_t next = runtime::NextCharacter(text_, pos);
    const int left = TextWidth(Font, std::string_view(text_).substr(0, pos));
    const int right = TextWidth(Font, std::string_view(text_).substr(0, next));
    if (x < (left + right) / 2) break;
    pos = next;
  }
  moveCaret(pos);
}

bool Edit::KeyDown(Key key) {
  // The selection is read before any change, because Left and Right then jump to the ends instead
  // of stepping.
  const bool selected = allSelected_;
  switch (key) {
    case Key::Enter:
      // Enter only reaches the handler and never changes the text.
      keyPress(kEnter);
      return true;
    case Key::Backspace:
      // A swallowed key or a read-only box still returns true, so the key counts as handled.
      if (!keyPress(kBackspace) || ReadOnly) return true;
      if (selected)
        replaceSelection();
      else
        erase(runtime::PreviousCharacter(text_, caret_), caret_);
      return true;
    case Key::Delete:
      if (ReadOnly) return true;
      if (selected)
        replaceSelection();
      else
        erase(caret_, runtime::NextCharacter(text_, caret_));
      return true;
    case Key::Left:
    case Key::Right:
    case Key::Home:
    case Key::End:
      break;
    default:
      // Other keys return false, leaving them to the caller.
      return false;
  }
  allSelected_ = false;
  if (key == Key::Home || (selected && key == Key::Left))
    moveCaret(0);
  else if (key == Key::End || (selected && key == Key::Right))
    moveCaret(text_.size());
  else if (key == Key::Left)
    moveCaret(runtime::PreviousCharacter(text_, caret_));
  else
    moveCaret(runtime::NextCharacter(text_, caret_));
  return true;
}

void Edit::TextInput(const std::string& text) {
  std::string typed;
  // Control bytes such as tabs or newlines are dropped before anything else.
  std::ranges::copy_if(text, std::back_inserter(typed), [](char c) { return !isControlByte(c); });
  // Only the first byte goes to the handler. It decides whether the text is inserted; the text
  // itself goes in unchanged.
  if (typed.empty() || !keyPress(typed.front()) || ReadOnly) return;
  replaceSelection();
  if (MaxLength > 0) {
    const std::size_t used = runtime::CharacterCount(text_);
    // The limit counts characters but cuts bytes: with MaxLength 5 and 4 characters already there,
    // typing "abc" keeps only "a".
    typed.resize(runtime::BytesOfCharacters(typed, used >= MaxLength ? 0 : MaxLength - used));
  }
  text_.insert(caret_, typed);
  moveCaret(caret_ + typed.size());
}

void Edit::Paint(Bitmap& frame, Point origin) const {
  const Rect box{origin.x, origin.y, Width(), Height()};
  frame.Fill(box, BorderColor);
  // Filling the whole box and then the inset gives a one-pixel border.
  frame.Fill({box.x + 1, box.y + 1, box.w - 2, box.h - 2}, BackColor);
  const Rect area = textArea();
  const Rect clip{origin.x + area.x, origin.y + area.y, area.w, area.h};
  const int lineHeight = LineHeight(Font);
  // The text is shifted left by the scroll and centred vertically in the text area.
  const Point at{clip.x - scroll_, clip.y + (area.h - lineHeight) / 2};
  const TextImage image = RenderText(Font, text_, frame.scale());
  Color textColor = Font.color;
  if (allSelected_) {
    // The highlight covers only the drawn text, clipped to the text area.
    frame.Fill(Intersection({at.x, at.y, image.width, lineHeight}, clip), colors::Navy);
    textColor = colors::White;
  }
  DrawTextImage(frame, at, image, textColor, clip);
  if (HasFocus()) {
    // The caret is one point wide and is drawn only when the box has the focus.
    const int caretX = at.x + TextWidth(Font, std::string_view(text_).substr(0, caret_));
    frame.Fill(Intersection({caretX, at.y, 1, lineHeight}, clip), Font.color);
  }
}

}  // namespace platform
