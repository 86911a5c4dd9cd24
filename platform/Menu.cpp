/*
 * Draws and drives a menu bar held by a Form: top-level items sit in a row along the top, an open
 * one shows its drop-down below it, and one item of that drop-down may show a submenu to its
 * right. barBox and dropRows work out every box again from the captions on each call, so painting,
 * hit testing and the origins of the drop-downs always agree. Mouse events go through itemAt, and
 * keys through KeyDown, which tries the open menu's navigation, then Alt with a marked letter,
 * then shortcuts. The state is three pointers, open_, openSub_ and hot_; Open, Close and the key
 * handlers change them, and each change calls form_.MarkDirty so the form paints again.
 */
#include "platform/Menu.h"

#include <algorithm>
#include <cctype>

#include "platform/Font.h"
#include "platform/Form.h"

namespace platform {

namespace {
constexpr Color kMenuFace{212, 208, 200};
constexpr Color kHighlight{49, 106, 197};
constexpr Color kDisabledText{128, 128, 128};
constexpr Color kShadow{128, 128, 128};
// Row and separator heights, and the padding on each side of a bar caption; barBox and dropRows
// build every box from these.
constexpr int kRowHeight = 20;
constexpr int kSeparatorHeight = 8;
constexpr int kBarPadding = 8;

// Every measurement and every drawing uses this one spec with only its color set, so the widths
// from TextWidth match the text that drawText renders.
FontSpec menuFont() {
  return FontSpec{.color = colors::Black};
}

// Clips to the whole frame, so text may be drawn anywhere on it.
void drawText(Bitmap& frame, const std::string& text, Point at, Color color) {
  const FontSpec font = menuFont();
  DrawTextImage(frame, at, RenderText(font, text, frame.scale()), color,
                {0, 0, frame.width(), frame.height()});
}

// The caption with its marked letter underlined.
void drawCaption(Bitmap& frame, const MenuItem& item, Point at, Color color) {
  const std::string text = item.Text();
  drawText(frame, text, at, color);
  if (item.Accelerator() == 0) return;
  const std::size_t index = item.AcceleratorIndex();
  // The underline starts after the width of the text before the marked letter: for "&File" the
  // index is 0, so left is 0 and the underline spans the width of 'F'.
  const int left = TextWidth(menuFont(), std::string_view(text).substr(0, index));
  const int width = TextWidth(menuFont(), std::string_view(text).substr(index, 1));
  // The underline lies on the last pixel row of the line height.
  frame.Fill({at.x + left, at.y + LineHeight(menuFont()) - 1, width, 1}, color);
}

// A letter of 0 never matches, so an item without a mark, whose Accelerator is 0, can't be picked
// by a null character; disabled items and separators are skipped too.
bool sameLetter(const MenuItem& item, char letter) {
  return letter != 0 && item.Accelerator() == letter && item.Enabled && !item.IsSeparator();
}

int textTop(const Rect& box) {
  return box.y + (box.h - LineHeight(menuFont())) / 2;
}

// A check mark 9 pixels wide, 7 high, two pixels thick: a short stroke down, a long one up.
void drawTick(Bitmap& frame, Point at, Color color) {
  for (int i = 0; i < 3; ++i) frame.Fill({at.x + i, at.y + 2 + i, 1, 3}, color);
  for (int i = 0; i < 6; ++i) frame.Fill({at.x + 3 + i, at.y + 4 - i, 1, 3}, color);
}

// The label drawn to the right of a command: F1 to F12 give "F1" to "F12", a letter shortcut gives
// its capital, and any other key gives an empty string.
std::string keyName(const MenuItem& item) {
  const Key key = item.ShortCut;
  std::string name;
  if (key >= Key::F1 && key <= Key::F12) {
    // Appended rather than "F" + std::to_string(...): GCC 12 at -O3 takes that for an
    // overlapping copy (a false -Wrestrict, its bug 105329).
    name = 'F';
    // Relies on F1 to F12 being consecutive values of Key, so F5 gives 5.
    name += std::to_string(static_cast<int>(key) - static_cast<int>(Key::F1) + 1);
  } else if (key == Key::Character) {
    name = static_cast<char>(std::toupper(static_cast<unsigned char>(item.ShortCutLetter)));
  }
  return name;
}
}  // namespace

MenuItem::MenuItem(MenuItem* parent, std::string caption, Key shortcut, char letter)
    : Caption(std::move(caption)), ShortCut(shortcut), ShortCutLetter(letter), parent_(parent) {}

// Each child is held by a unique_ptr, so the returned reference stays valid when later calls to
// Add grow the vector.
MenuItem& MenuItem::Add(std::string caption, Key shortcut) {
  items_.push_back(std::make_unique<MenuItem>(this, std::move(caption), shortcut));
  return *items_.back();
}

// The ShortCut is Key::Character, so findShortcut matches this item only on a plain key event with
// the same letter.
MenuItem& MenuItem::Add(std::string caption, char letter) {
  items_.push_back(std::make_unique<MenuItem>(this, std::move(caption), Key::Character, letter));
  return *items_.back();
}

// Drops each '&' that has a character after it and keeps that character: "Save &As" shows "Save
// As", "&&" shows one '&', and a trailing '&' is kept.
std::string MenuItem::Text() const {
  std::string text;
  for (std::size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == '&' && i + 1 < Caption.size()) ++i;
    text += Caption[i];
  }
  return text;
}

// Counts the shown characters while walking the caption: "&&" counts as one literal '&' and never
// marks, and the first '&' before any other character returns that character's shown index, so
// "Save &As" gives 5. Without a mark the result is npos.
std::size_t MenuItem::AcceleratorIndex() const {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < Caption.size(); ++i, ++shown) {
    if (Caption[i] != '&' || i + 1 >= Caption.size()) continue;
    ++i;
    if (Caption[i] != '&') return shown;
  }
  return std::string::npos;
}

// Lowers only the ASCII capitals, so "&File" gives 'f'; sameLetter compares this value unchanged
// with the key's character.
char MenuItem::Accelerator() const {
  const std::size_t index = AcceleratorIndex();
  if (index == std::string::npos) return 0;
  const char letter = Text()[index];
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// The root has no parent and an empty caption. Its children are the bar's items, and HandleMouse
// tests Parent() == &root_ to tell that an item is on the bar.
MenuBar::MenuBar(Form& form) : form_(form), root_(nullptr, "", Key::None) {
  form_.SetMenu(this);
}

MenuItem& MenuBar::Add(std::string caption, Key shortcut) {
  return root_.Add(std::move(caption), shortcut);
}

// Lays the boxes end to end from x 0, each as wide as its caption plus padding on both sides:
// captions 30 and 40 wide give boxes at 0 (width 46) and at 46 (width 56). An item that is not on
// the bar gets an empty Rect.
Rect MenuBar::barBox(const MenuItem& item) const {
  int x = 0;
  for (const auto& top : root_.Items()) {
    const int w = TextWidth(menuFont(), top->Text()) + 2 * kBarPadding;
    if (top.get() == &item) return {x, 0, w, kHeight};
    x += w;
  }
  return {};
}

// All rows share one width: at least 120, or the widest caption plus 48, plus 24 more and the
// shortcut label's width where there is a shortcut. A caption 60 wide with a label 20 wide gives
// 60 + 44 + 48 = 152.
std::vector<MenuBar::Row> MenuBar::dropRows(const MenuItem& menu, Point at) const {
  int width = 120;
  for (const auto& item : menu.Items()) {
    const int shortcut =
        item->ShortCut != Key::None ? TextWidth(menuFont(), keyName(*item)) + 24 : 0;
    width = std::max(width, TextWidth(menuFont(), item->Text()) + shortcut + 48);
  }
  std::vector<Row> rows;
  // The rows start 3 pixels inside the frame, at its origin; separators are 8 high and the other
  // rows 20.
  int y = at.y + 3;
  for (const auto& item : menu.Items()) {
    const int h = item->IsSeparator() ? kSeparatorHeight : kRowHeight;
    rows.push_back({item.get(), {at.x + 3, y, width, h}});
    y += h;
  }
  return rows;
}

// Needs open_ to be set. The drop-down hangs from the bottom edge of the bar, lined up with the
// left edge of the open item's box.
Point MenuBar::dropOrigin() const {
  const Rect box = barBox(*open_);
  return {box.x, kHeight};
}

// The submenu's frame starts one pixel right of its heading row, and the -3 cancels the inset that
// dropRows adds, so the submenu's first row lines up with the heading. The result is an empty
// point when openSub_ is not in the drop-down.
Point MenuBar::subOrigin() const {
  for (const Row& row : dropRows(*open_, dropOrigin()))
    if (row.item == openSub_) return {row.box.right() + 1, row.box.y - 3};
  return {};
}

// Checks the submenu first, then the drop-down, then the bar, so an item drawn on top wins. onMenu
// is true on the bar strip or anywhere inside an open frame, so a null result with onMenu true
// means the point is on the menu but on no item.
const MenuItem* MenuBar::itemAt(Point at, bool& onMenu) const {
  onMenu = at.y >= 0 && at.y < kHeight && at.x >= 0 && at.x < Form::kWidth;
  auto search = [&](const MenuItem& menu, Point origin) -> const MenuItem* {
    const auto rows = dropRows(menu, origin);
    if (rows.empty()) return nullptr;
    // The frame reaches 3 pixels past the last row, the same area that paintDrop fills.
    const Rect frame = Rect::FromCorners(origin.x, origin.y, rows.back().box.right() + 3,
                                         rows.back().box.bottom() + 3);
    if (!frame.contains(at)) return nullptr;
    onMenu = true;
    for (const Row& row : rows)
      if (row.box.contains(at)) return row.item;
    return nullptr;
  };
  if (open_ != nullptr) {
    if (openSub_ != nullptr)
      if (const MenuItem* hit = search(*openSub_, subOrigin())) return hit;
    if (const MenuItem* hit = search(*open_, dropOrigin())) return hit;
    // Below the bar, onMenu can only come from a drop-down frame, so the point is on its border
    // and no bar box can contain it.
    if (onMenu && at.y >= kHeight) return nullptr;
  }
  for (const auto& top : root_.Items())
    if (barBox(*top).contains(at)) return top.get();
  return nullptr;
}

// A disabled top item never opens. Click runs before the drop-down is first painted, so changes
// its handler makes to the children show at once. Opening clears the submenu and the highlight.
void MenuBar::Open(MenuItem& top) {
  if (!top.Enabled) return;
  top.Click();
  open_ = &top;
  openSub_ = nullptr;
  hot_ = nullptr;
  form_.MarkDirty();
}

// Does nothing, and asks for no repaint, when no menu is open.
void MenuBar::Close() {
  if (open_ == nullptr) return;
  open_ = nullptr;
  openSub_ = nullptr;
  hot_ = nullptr;
  form_.MarkDirty();
}

// Closes first, so the command's handler runs with no menu open.
void MenuBar::choose(const MenuItem& item) {
  Close();
  item.Click();
}

// The pointer's movement only matters while a menu is open: moving onto another top-level item
// with children opens it, and moving onto a drop-down item shows or hides its submenu. A press on
// the open item closes the menu, a press on another bar item switches to it, and the release over
// a drop-down item runs it, so pressing, dragging and releasing chooses just as a click does.
bool MenuBar::HandleMouse(const Event& event) {
  bool onMenu = false;
  const MenuItem* item = itemAt(event.pos, onMenu);
  const bool topLevel = item != nullptr && item->Parent() == &root_;
  switch (event.type) {
    case EventType::MouseMove:
      if (open_ == nullptr) return onMenu;
      if (item != hot_) {
        hot_ = item;
        if (topLevel && item != open_ && !item->Items().empty() && item->Enabled)
          Open(*const_cast<MenuItem*>(item));
        else if (item != nullptr && !topLevel && item->Parent() == open_)
          openSub_ =
              item->Items().empty() || !item->Enabled ? nullptr : const_cast<MenuItem*>(item);
        form_.MarkDirty();
      }
      return true;
    case EventType::MouseDown:
      if (open_ != nullptr) {
        // A press off the menu, or on the open item's own box, closes it; a press on a drop-down
        // row does nothing here, because the release picks the item.
        if (!onMenu || item == open_) {
          Close();
        } else if (topLevel && item->Enabled) {
          if (item->Items().empty())
            choose(*item);
          else
            Open(*const_cast<MenuItem*>(item));
        }
        return true;
      }
      // With no menu open, events off the bar go back to the form.
      if (!onMenu) return false;
      if (item != nullptr && item->Enabled) {
        // A top-level item without children is a command, so it runs on the press without opening
        // anything.
        if (item->Items().empty())
          item->Click();
        else
          Open(*const_cast<MenuItem*>(item));
      }
      return true;
    case EventType::MouseUp:
      // A release on a submenu heading keeps its submenu shown rather than running it; separators
      // and disabled rows are ignored.
      if (open_ != nullptr && item != nullptr && !topLevel && item->Enabled &&
          !item->IsSeparator()) {
        if (item->Items().empty())
          choose(*item);
        else
          openSub_ = const_cast<MenuItem*>(item);
        form_.MarkDirty();
      }
      // While a menu is open this returns true, so the release never reaches the controls under
      // the drop-down.
      return open_ != nullptr || onMenu;
    default:
      return open_ != nullptr || onMenu;
  }
}

// Searches depth first in item order, so the first match wins when two items share a key.
// Key::Character items also need the same letter, while other keys ignore the letter. Disabled
// items are found too.
MenuItem* MenuBar::findShortcut(MenuItem& menu, const Event& key) {
  for (const auto& item : menu.Items()) {
    const bool letterMatches = key.key != Key::Character || item->ShortCutLetter == key.character;
    if (item->ShortCut == key.key && letterMatches) return item.get();
    if (MenuItem* found = findShortcut(*item, key)) return found;
  }
  return nullptr;
}

bool MenuBar::KeyDown(const Event& key) {
  if (open_ != nullptr && openMenuKey(key)) return true;
  // An Alt letter is taken only when it marks a top-level item; an unmatched one returns false
  // without trying any shortcut.
  if (key.alt && key.key == Key::Character) {
    for (const auto& top : root_.Items()) {
      if (!sameLetter(*top, key.character)) continue;
      if (top->Items().empty())
        choose(*top);
      else
        openByKey(*top);
      return true;
    }
    return false;
  }
  return runShortcut(key);
}

// Moves in the innermost open menu, stopping only on enabled items that are not separators. An
// unhandled key closes the menu and returns false, so KeyDown passes it on to Alt letters and
// shortcuts.
bool MenuBar::openMenuKey(const Event& key) {
  const MenuItem& menu = openSub_ != nullptr ? *openSub_ : *open_;
  std::vector<const MenuItem*> choices;
  for (const auto& item : menu.Items())
    if (!item->IsSeparator() && item->Enabled) choices.push_back(item.get());
  // hot is end() when the highlight is not in this menu, for example when a submenu has just been
  // shown or hot_ is null.
  auto hot = std::ranges::find(choices, hot_);
  switch (key.key) {
    case Key::Escape:
      // Escape first leaves the submenu, highlighting its heading; a second Escape closes the
      // menu.
      if (openSub_ != nullptr) {
        hot_ = openSub_;
        openSub_ = nullptr;
      } else {
        Close();
      }
      form_.MarkDirty();
      return true;
    case Key::Down:
    case Key::Up:
      if (choices.empty()) return true;
      // Moves around in a loop: Down from the last choice goes to the first, and Up from the first
      // to the last. With no highlight, Down starts at the first choice and Up at the last.
      if (hot == choices.end())
        hot_ = key.key == Key::Down ? choices.front() : choices.back();
      else if (key.key == Key::Down)
        hot_ = std::next(hot) == choices.end() ? choices.front() : *std::next(hot);
      else
        hot_ = hot == choices.begin() ? choices.back() : *std::prev(hot);
      form_.MarkDirty();
      return true;
    case Key::Right:
      // Right opens the highlighted item's submenu; otherwise it moves to the next top-level menu
      // that has items.
      if (hot_ != nullptr && !hot_->Items().empty() && openSub_ == nullptr)
        openSubByKey(*hot_);
      else if (MenuItem* next = topNeighbour(1))
        openByKey(*next);
      return true;
    case Key::Left:
      if (openSub_ != nullptr) {
        hot_ = openSub_;
        openSub_ = nullptr;
        form_.MarkDirty();
      } else if (MenuItem* previous = topNeighbour(-1)) {
        openByKey(*previous);
      }
      return true;
    case Key::Enter:
      if (hot_ != nullptr && hot_->Items().empty())
        choose(*hot_);
      else if (hot_ != nullptr)
        openSubByKey(*hot_);
      return true;
    case Key::Character: {
      // An Alt letter falls through to the Close below and returns false, so KeyDown can open
      // another menu by its mark.
      if (key.alt) break;
      const auto marked = std::ranges::find_if(
          choices, [&](const MenuItem* item) { return sameLetter(*item, key.character); });
      // A letter that matches nothing is taken and the menu stays open.
      if (marked == choices.end()) return true;
      if ((*marked)->Items().empty())
        choose(**marked);
      else
        openSubByKey(**marked);
      return true;
    }
    default:
      break;
  }
  Close();
  return false;
}

// Unlike a mouse open, this highlights the first enabled item that is not a separator.
void MenuBar::openByKey(MenuItem& top) {
  if (top.Items().empty()) return;
  Open(top);
  for (const auto& item : top.Items())
    if (!item->IsSeparator() && item->Enabled) {
      hot_ = item.get();
      break;
    }
}

// The highlight moves to the submenu's first enabled item that is not a separator, or is cleared
// when it has none.
void MenuBar::openSubByKey(const MenuItem& item) {
  openSub_ = const_cast<MenuItem*>(&item);
  hot_ = nullptr;
  for (const auto& sub : item.Items())
    if (!sub->IsSeparator() && sub->Enabled) {
      hot_ = sub.get();
      break;
    }
  form_.MarkDirty();
}

// Finds the open item's index, then tries every other item once, stepping with wrap-around, and
// returns the first enabled one that has children. Adding count*count keeps the value from going
// negative for a step of -1: with 4 items and index 0, the first try gives (0 - 1 + 16) % 4 = 3.
MenuItem* MenuBar::topNeighbour(int step) const {
  const auto& tops = root_.Items();
  const int count = static_cast<int>(tops.size());
  int index = 0;
  while (index < count && tops[index].get() != open_) ++index;
  for (int tried = 1; tried < count; ++tried) {
    MenuItem* candidate = tops[(index + step * tried + count * count) % count].get();
    if (candidate->Enabled && !candidate->Items().empty()) return candidate;
  }
  return nullptr;
}

// An Alt letter belongs to the accelerators, so it never runs a letter shortcut. If the command or
// any of its parents is disabled, the key is taken but nothing runs.
bool MenuBar::runShortcut(const Event& key) {
  if (key.key == Key::None || (key.key == Key::Character && key.alt)) return false;
  MenuItem* item = findShortcut(root_, key);
  if (item == nullptr) return false;
  std::vector<MenuItem*> chain;
  for (MenuItem* step = item; step != &root_; step = step->Parent()) chain.push_back(step);
  if (std::ranges::any_of(chain, [](const MenuItem* step) { return !step->Enabled; })) return true;
  std::ranges::reverse(chain);
  // Clicks run from the top-level item down to the command, so the same top-level Click that Open
  // performs happens before the command's.
  for (MenuItem* step : chain) step->Click();
  return true;
}

// The drop-down is painted after the bar and the submenu after the drop-down, so each later layer
// covers the earlier ones.
void MenuBar::Paint(Bitmap& frame) const {
  frame.Fill({0, 0, Form::kWidth, kHeight}, kMenuFace);
  for (const auto& top : root_.Items()) {
    const Rect box = barBox(*top);
    const bool open = top.get() == open_;
    if (open) frame.Fill(box, kHighlight);
    const Color text = !top->Enabled ? kDisabledText : open ? colors::White : colors::Black;
    drawCaption(frame, *top, {box.x + kBarPadding, textTop(box)}, text);
  }
  if (open_ == nullptr) return;
  paintDrop(frame, *open_, dropOrigin());
  if (openSub_ != nullptr) paintDrop(frame, *openSub_, subOrigin());
}

// Three fills make the bevel: grey over the whole frame, white over all but its last column and
// row, and the face inside, which leaves a white top-left edge and a grey bottom-right one.
void MenuBar::paintDrop(Bitmap& frame, const MenuItem& menu, Point at) const {
  const auto rows = dropRows(menu, at);
  if (rows.empty()) return;
  const Rect outer =
      Rect::FromCorners(at.x, at.y, rows.back().box.right() + 3, rows.back().box.bottom() + 3);
  frame.Fill(outer, kShadow);
  frame.Fill({outer.x, outer.y, outer.w - 1, outer.h - 1}, colors::White);
  frame.Fill({outer.x + 1, outer.y + 1, outer.w - 2, outer.h - 2}, kMenuFace);
  for (const Row& row : rows) {
    const MenuItem& item = *row.item;
    if (item.IsSeparator()) {
      const int y = row.box.y + kSeparatorHeight / 2 - 1;
      frame.Fill({row.box.x + 1, y, row.box.w - 2, 1}, kShadow);
      frame.Fill({row.box.x + 1, y + 1, row.box.w - 2, 1}, colors::White);
      continue;
    }
    // A submenu's heading stays highlighted while its submenu shows, even after the pointer leaves
    // it; disabled items are never filled.
    const bool hot = &item == hot_ || &item == openSub_;
    if (hot && item.Enabled) frame.Fill(row.box, kHighlight);
    const Color text = !item.Enabled ? kDisabledText : hot ? colors::White : colors::Black;
    if (item.Checked) drawTick(frame, {row.box.x + 5, row.box.y + row.box.h / 2 - 4}, text);
    drawCaption(frame, item, {row.box.x + 20, textTop(row.box)}, text);
    if (item.ShortCut != Key::None) {
      const std::string name = keyName(item);
      // The label is right-aligned, ending 16 pixels in from the row's right edge.
      drawText(frame, name, {row.box.right() - 16 - TextWidth(menuFont(), name), textTop(row.box)},
               text);
    }
    if (!item.Items().empty()) {
      // A small arrow pointing at the submenu.
      const int cx = row.box.right() - 10, cy = row.box.y + row.box.h / 2;
      // Four columns 7, 5, 3 and 1 pixels high, centred on cy, form a triangle pointing right.
      for (int i = 0; i < 4; ++i) frame.Fill({cx + i, cy - 3 + i, 1, 7 - 2 * i}, text);
    }
  }
}

}  // namespace platform
