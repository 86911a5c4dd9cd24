#pragma once
// A read-only multi-line text box: long lines wrap at its width, and a vertical scroll bar,
// the mouse wheel and the movement keys scroll it. Typed text is refused.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/ScrollBar.h"

namespace platform {

class Memo : public Control {
 public:
  static constexpr int kScrollBarWidth = ScrollBar::kWidth;

  Memo(Control* parent, Rect bounds);

  FontSpec Font;
  Color BackColor = colors::Black;

  // Replaces the text; CR LF, LF and a lone CR each end a line.
  void SetText(std::string_view text);
  void Add(std::string line);
  const std::vector<std::string>& Lines() const { return lines_; }

  // The lines as shown, after wrapping, and the first of them in view.
  const std::vector<std::string>& DisplayLines() const;
  int TopLine() const { return top_; }
  int VisibleLineCount() const;

  void MouseDown(MouseButton button, Point at) override;
  void MouseUp(MouseButton button, Point at, bool inside) override;
  void MouseMove(Point at) override;
  void MouseWheel(int steps) override;
  bool KeyDown(Key key) override;
  bool CanFocus() const override { return true; }

 protected:
  void Paint(Bitmap& frame, Point origin) const override;

 private:
  Rect scrollBarArea() const;
  ScrollRange scrollRange() const;
  Rect textArea() const;
  int maxTop() const;
  void scrollTo(int line);
  void textChanged();

  std::vector<std::string> lines_;
  mutable std::vector<std::string> wrapped_;
  mutable int wrappedWidth_ = -1;  // the width the cache was wrapped at; -1 for none
  int top_ = 0;
  ScrollBar scrollBar_;
};

}  // namespace platform
