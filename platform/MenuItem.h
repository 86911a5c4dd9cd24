#pragma once
// An item of a menu: a caption with an optional '&' accelerator, a shortcut key, enabled and
// checked states, a click handler, and the items of its drop-down or submenu.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace platform {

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
  // A command that the keys and the mouse can reach.
  bool Selectable() const { return Enabled && !IsSeparator(); }
  // The caption as shown: accelerator marks removed.
  std::string Text() const;
  // The lower-case letter marked with '&', or 0; its place in Text().
  char Accelerator() const;
  std::size_t AcceleratorIndex() const;
  // The shortcut as shown beside the caption ("F2", "H"), or empty.
  std::string ShortCutText() const;
  void Click() const {
    if (OnClick) OnClick();
  }

 private:
  MenuItem* parent_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace platform
