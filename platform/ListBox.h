#pragma once
// A list of text rows with at most one selected, chosen by click or by the movement keys.
// Rows that do not fit scroll, with a scroll bar at the right edge and the mouse wheel.
// Disabled, it takes no selection, scrolling or focus and is drawn as it is.
#include <functional>
#include <string>
#include <vector>

#include "platform/BasicControls.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/ScrollBar.h"

namespace platform {

class ListBox : public Control {
 public:
  ListBox(Control* parent, Rect bounds);

  FontSpec Font;
  Color BackColor = colors::Black;
  Alignment Align = Alignment::Left;

  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

  // Rows, UTF-8. Item and SetItem raise "List index out of bounds (%d)" outside 0..Count-1.
  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int index) const;
  void SetItem(int index, std::string text);
  void Add(std::string text);
  void SetItems(std::vector<std::string> items);
  void Clear() { SetItems({}); }

  // The selected row, -1 for none; selecting scrolls the row into view.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  int TopIndex() const { return top_; }
  int VisibleRowCount() const;

  // OnClick (of Control) follows every choice of a row by the player, by mouse or by key.
  void MouseDown(MouseButton button, Point at) override;
  void MouseUp(MouseButton button, Point at, bool inside) override;
  void MouseMove(Point at) override;
  void MouseWheel(int steps) override;
  bool KeyDown(Key key) override;
  bool CanFocus() const override { return Enabled(); }

 protected:
  void Paint(Bitmap& frame, Point origin) const override;

 private:
  bool scrollable() const { return Count() > VisibleRowCount(); }
  Rect scrollBarArea() const;
  ScrollRange scrollRange() const;
  void scrollTo(int row);
  void choose(int index);

  std::vector<std::string> items_;
  int itemHeight_ = 16;
  int itemIndex_ = -1;
  int top_ = 0;
  ScrollBar scrollBar_;
  bool rowChosen_ = false;  // the last mouse down chose a row, so its release is a click
};

}  // namespace platform
