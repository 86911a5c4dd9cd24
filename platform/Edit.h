#pragma once
// A single-line edit box: typed UTF-8 text, a caret, the editing and movement keys, and
// horizontal scrolling when the text is wider than the box.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/Control.h"
#include "platform/Font.h"

namespace platform {

class Edit : public Control {
 public:
  Edit(Control* parent, Rect bounds, std::string text = {});

  FontSpec Font;
  Color BackColor = colors::Black;
  Color BorderColor = colors::Grey;
  bool ReadOnly = false;
  // The most characters (not bytes) that typing may make the text; 0 for no limit.
  std::size_t MaxLength = 0;

  const std::string& Text() const { return text_; }
  // Puts the caret after the text.
  void SetText(std::string text);
  // The caret as a byte offset into the text, always between two characters.
  std::size_t CaretPos() const { return caret_; }
  // Selects the whole text, so that what is typed next replaces it.
  void SelectAll();

  // Sees each key that edits: 13 for Enter, 8 for Backspace, the first byte of typed text.
  // Setting it to 0 swallows the key.
  std::function<void(char&)> OnKeyPress;

  void MouseDown(MouseButton button, Point at) override;
  bool KeyDown(Key key) override;
  void TextInput(const std::string& text) override;
  bool CanFocus() const override { return Enabled(); }

 protected:
  void Paint(Bitmap& frame, Point origin) const override;

 private:
  // False when the handler swallowed the key.
  bool keyPress(char key);
  Rect textArea() const;
  void replaceSelection();
  void erase(std::size_t from, std::size_t to);
  void moveCaret(std::size_t pos);
  void keepCaretVisible();

  std::string text_;
  std::size_t caret_ = 0;
  bool allSelected_ = false;
  int scroll_ = 0;  // pixels of the text hidden at the left
};

}  // namespace platform
