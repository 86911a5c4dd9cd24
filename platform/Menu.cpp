#include "platform/Menu.h"

#include <algorithm>

#include "platform/Form.h"

namespace platform {

MenuBar::MenuBar(Form& form) : form_(form), root_(nullptr, "", Key::None) {
  form_.SetMenu(this);
}

MenuItem& MenuBar::Add(std::string caption, Key shortcut) {
  return root_.Add(std::move(caption), shortcut);
}

FontSpec MenuBar::font() {
  return FontSpec{.color = colors::Black};
}

const MenuItem& MenuBar::menu(Level level) const {
  switch (level) {
    case Level::Drop:
      return *root_.Items()[*open_];
    case Level::Sub:
      return *menu(Level::Drop).Items()[*openSub_];
    default:
      return root_;
  }
}

const MenuItem& MenuBar::item(Place place) const {
  return *menu(place.level).Items()[place.index];
}

Rect MenuBar::barBox(int top) const {
  int x = 0;
  for (int index = 0; index <= top; ++index) {
    const int w = TextWidth(font(), root_.Items()[index]->Text()) + 2 * kBarPadding;
    if (index == top) return {x, 0, w, kHeight};
    x += w;
  }
  return {};
}

std::vector<Rect> MenuBar::dropRows(const MenuItem& menu, Point at) const {
  int width = 120;
  for (const auto& item : menu.Items()) {
    const int shortcut =
        item->ShortCut != Key::None ? TextWidth(font(), item->ShortCutText()) + 24 : 0;
    width = std::max(width, TextWidth(font(), item->Text()) + shortcut + 48);
  }
  std::vector<Rect> rows;
  int y = at.y + 3;
  for (const auto& item : menu.Items()) {
    const int h = item->IsSeparator() ? kSeparatorHeight : kRowHeight;
    rows.push_back({at.x + 3, y, width, h});
    y += h;
  }
  return rows;
}

Rect MenuBar::dropFrame(Point at, const std::vector<Rect>& rows) {
  return Rect::FromCorners(at.x, at.y, rows.back().right() + 3, rows.back().bottom() + 3);
}

Point MenuBar::origin(Level level) const {
  if (level == Level::Drop) return {barBox(*open_).x, kHeight};
  const Rect row = dropRows(menu(Level::Drop), origin(Level::Drop))[*openSub_];
  return {row.right() + 1, row.y - 3};
}

MenuBar::Hit MenuBar::hitTest(Point at) const {
  Hit hit{.onMenu = at.y >= 0 && at.y < kHeight && at.x >= 0 && at.x < Form::kWidth};
  // The submenu lies over its drop-down, which lies over the form.
  std::vector<Level> drops;
  if (openSub_) drops.push_back(Level::Sub);
  if (open_) drops.push_back(Level::Drop);
  for (const Level level : drops) {
    const Point corner = origin(level);
    const auto rows = dropRows(menu(level), corner);
    if (rows.empty() || !dropFrame(corner, rows).contains(at)) continue;
    hit.onMenu = true;
    const auto row = std::ranges::find_if(rows, [&](const Rect& box) { return box.contains(at); });
    if (row != rows.end()) {
      hit.place = Place{level, static_cast<int>(row - rows.begin())};
      return hit;
    }
  }
  if (open_ && hit.onMenu && at.y >= kHeight) return hit;
  for (int top = 0; top < static_cast<int>(root_.Items().size()); ++top)
    if (barBox(top).contains(at)) {
      hit.place = Place{Level::Bar, top};
      break;
    }
  return hit;
}

void MenuBar::open(int top) {
  if (!root_.Items()[top]->Enabled) return;
  root_.Items()[top]->Click();
  open_ = top;
  openSub_.reset();
  hot_.reset();
  form_.MarkDirty();
}

void MenuBar::showSub(std::optional<int> sub) {
  // A highlight in the submenu belongs to the submenu that showed.
  if (sub != openSub_ && hot_ && hot_->level == Level::Sub) hot_.reset();
  openSub_ = sub;
}

void MenuBar::Close() {
  if (!open_) return;
  open_.reset();
  openSub_.reset();
  hot_.reset();
  form_.MarkDirty();
}

void MenuBar::choose(Place place) {
  const MenuItem& command = item(place);
  Close();
  command.Click();
}

void MenuBar::activate(Place place) {
  const MenuItem& chosen = item(place);
  if (!chosen.Selectable()) return;
  if (chosen.Items().empty())
    choose(place);
  else if (place.level == Level::Bar)
    openByKey(place.index);
  else if (place.level == Level::Drop)
    openSubByKey(place.index);
}

bool MenuBar::HandleMouse(const Event& event) {
  const Hit hit = hitTest(event.pos);
  switch (event.type) {
    case EventType::MouseMove:
      return mouseMove(hit);
    case EventType::MouseDown:
      return mouseDown(hit);
    case EventType::MouseUp:
      return mouseUp(hit);
    default:
      return IsOpen() || hit.onMenu;
  }
}

bool MenuBar::mouseMove(const Hit& hit) {
  if (!open_) return hit.onMenu;
  if (hit.place == hot_) return true;
  hot_ = hit.place;
  if (hot_) {
    const MenuItem& under = item(*hot_);
    const bool heads = !under.Items().empty() && under.Enabled;
    if (hot_->level == Level::Bar && hot_->index != *open_ && heads)
      open(hot_->index);
    else if (hot_->level == Level::Drop)
      showSub(heads ? std::optional(hot_->index) : std::nullopt);
  }
  form_.MarkDirty();
  return true;
}

bool MenuBar::mouseDown(const Hit& hit) {
  if (!open_) {
    if (!hit.onMenu) return false;
    if (hit.place && item(*hit.place).Enabled) {
      const MenuItem& top = item(*hit.place);
      if (top.Items().empty())
        top.Click();
      else
        open(hit.place->index);
    }
    return true;
  }
  if (!hit.onMenu || hit.place == Place{Level::Bar, *open_}) {
    Close();
  } else if (hit.place && hit.place->level == Level::Bar && item(*hit.place).Enabled) {
    if (item(*hit.place).Items().empty())
      choose(*hit.place);
    else
      open(hit.place->index);
  }
  return true;
}

bool MenuBar::mouseUp(const Hit& hit) {
  if (open_ && hit.place && hit.place->level != Level::Bar && item(*hit.place).Selectable()) {
    if (item(*hit.place).Items().empty())
      choose(*hit.place);
    else if (hit.place->level == Level::Drop)
      showSub(hit.place->index);
    form_.MarkDirty();
  }
  return IsOpen() || hit.onMenu;
}

}  // namespace platform
