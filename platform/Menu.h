#pragma once
// A desktop menu bar: top-level items, drop-downs, one level of submenus, separators,
// '&' accelerators, disabled and checked items and function-key shortcuts. A shortcut first clicks
// the command's parent items, top down, then the command.
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/Font.h"
#include "platform/MenuItem.h"

namespace platform {

class Form;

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
  bool IsOpen() const { return open_.has_value(); }
  // Closes the open drop-down and its submenu without running anything.
  void Close();
  void Paint(Bitmap& frame) const;
  // Whether a caption on the bar, or whether it is enabled, changed since the bar was last
  // painted: the program sets those fields directly.
  bool BarChanged() const { return barLook() != paintedLook_; }

 private:
  // Where an item shows: on the bar, in the open drop-down or in its open submenu, and its
  // index among the items there.
  enum class Level { Bar, Drop, Sub };
  struct Place {
    Level level;
    int index;
    bool operator==(const Place&) const = default;
  };
  // What lies under a point: the item, if any, and whether the point is on the menu at all
  // (the bar, or the frame of an open drop-down).
  struct Hit {
    std::optional<Place> place;
    bool onMenu = false;
  };

  static constexpr int kRowHeight = 20;
  static constexpr int kSeparatorHeight = 8;
  static constexpr int kBarPadding = 8;

  // The items shown at a level, and one of them.
  const MenuItem& menu(Level level) const;
  const MenuItem& item(Place place) const;

  // Geometry (Menu.cpp).
  static FontSpec font();
  Rect barBox(int top) const;
  std::vector<Rect> dropRows(const MenuItem& menu, Point at) const;
  // The frame around a drop-down's rows.
  static Rect dropFrame(Point at, const std::vector<Rect>& rows);
  Point origin(Level level) const;
  Hit hitTest(Point at) const;

  std::string barLook() const;
  mutable std::string paintedLook_;

  // Opening and closing (Menu.cpp).
  // Opens the drop-down of a top-level item, clicking it first, as a mouse click does.
  void open(int top);
  void showSub(std::optional<int> sub);
  void choose(Place place);
  // Runs an enabled command, or opens the drop-down or submenu that it heads.
  void activate(Place place);

  // The mouse (Menu.cpp).
  bool mouseMove(const Hit& hit);
  bool mouseDown(const Hit& hit);
  bool mouseUp(const Hit& hit);

  // The keys (MenuKeys.cpp).
  bool openMenuKey(const Event& key);
  bool openByLetter(char letter);
  bool runShortcut(const Event& key);
  // The commands of the menu that the keys move in: the submenu if one shows.
  std::vector<Place> choices() const;
  void moveHot(int step);
  void leaveSub();
  void stepRight();
  void stepLeft();
  void chooseLetter(char letter);
  // Opens a top-level item by keyboard: its first command is highlighted.
  void openByKey(int top);
  void openSubByKey(int item);
  std::optional<int> topNeighbour(int step) const;

  // Drawing (MenuPaint.cpp).
  void paintBar(Bitmap& frame) const;
  void paintDrop(Bitmap& frame, Level level) const;

  Form& form_;
  MenuItem root_;
  std::optional<int> open_;     // the top-level item whose drop-down shows
  std::optional<int> openSub_;  // its item whose submenu shows
  std::optional<Place> hot_;    // the highlighted item
};

}  // namespace platform
