#pragma once
// A desktop menu bar: top-level items, drop-downs, one level of submenus, separators,
// '&' accelerators, disabled and checked items and function-key shortcuts. A shortcut first clicks
// the command's parent items, top down, then the command.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Event.h"

namespace platform {

class Form;

class MenuItem {
 public:
  MenuItem(MenuItem* parent, std::string caption, Key shortcut, char letter = 0);

  std::string Caption;
  Key ShortCut;
  // With a ShortCut of Key::Character: the lower-case letter that runs the item.
  char ShortCutLetter;
  bool Enabled = true;
  // Shown with a tick before the caption.
  bool Checked = false;
  std::function<void()> OnClick;

  MenuItem& Add(std::string caption, Key shortcut = Key::None);
  // An item run by a plain letter key, shown with the letter as its shortcut.
  MenuItem& Add(std::string caption, char letter);
  MenuItem* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
  bool IsSeparator() const { return Caption == "-"; }
  // The caption as shown: accelerator marks removed.
  std::string Text() const;
  // The lower-case letter marked with '&', or 0; its place in Text().
  char Accelerator() const;
  std::size_t AcceleratorIndex() const;
  void Click() const {
    if (OnClick) OnClick();
  }

 private:
  MenuItem* parent_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
 public:
  static constexpr int kHeight = 19;

  explicit MenuBar(Form& form);

  MenuItem& Add(std::string caption, Key shortcut = Key::None);
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return root_.Items(); }

  // In an open menu: arrows, Enter, Escape and the marked letters. Otherwise Alt with a
  // marked letter opens its menu, and a function key runs its shortcut's clicks. False when
  // the menu has no use for the key.
  bool KeyDown(const Event& key);
  // True when the menu took the mouse event (on the bar, or anywhere while a menu is open).
  bool HandleMouse(const Event& event);
  bool IsOpen() const { return open_ != nullptr; }
  void Close();
  void Paint(Bitmap& frame) const;

  // Opens the drop-down of a top-level item, clicking it first, as a mouse click does.
  void Open(MenuItem& top);

 private:
  struct Row {
    const MenuItem* item;
    Rect box;
  };
  Rect barBox(const MenuItem& item) const;
  std::vector<Row> dropRows(const MenuItem& menu, Point at) const;
  Point dropOrigin() const;
  Point subOrigin() const;
  const MenuItem* itemAt(Point at, bool& onMenu) const;
  void choose(const MenuItem& item);
  MenuItem* findShortcut(MenuItem& menu, const Event& key);
  bool openMenuKey(const Event& key);
  // Opens a top-level item by keyboard: its first command is highlighted.
  void openByKey(MenuItem& top);
  void openSubByKey(const MenuItem& item);
  MenuItem* topNeighbour(int step) const;
  bool runShortcut(const Event& key);
  void paintDrop(Bitmap& frame, const MenuItem& menu, Point at) const;

  Form& form_;
  MenuItem root_;
  MenuItem* open_ = nullptr;     // top-level item whose drop-down shows
  MenuItem* openSub_ = nullptr;  // its item whose submenu shows
  const MenuItem* hot_ = nullptr;
};

}  // namespace platform
