// The menu bar's keys: moving in an open menu, Alt with a marked letter, and shortcuts.
#include <algorithm>

#include "platform/Form.h"
#include "platform/Menu.h"

namespace platform {

namespace {
// A null letter never matches, so items without a mark, whose Accelerator is 0, can't be picked;
// disabled items and separators are skipped.
bool sameLetter(const MenuItem& item, char letter) {
  return letter != 0 && item.Accelerator() == letter && item.Selectable();
}

// Searches depth first and the first match wins; disabled items are found too, and runShortcut
// then refuses them.
const MenuItem* findShortcut(const MenuItem& menu, const Event& key) {
  for (const auto& item : menu.Items()) {
    const bool letterMatches = key.key != Key::Character || item->ShortCutLetter == key.character;
    if (item->ShortCut == key.key && letterMatches) return item.get();
    if (const MenuItem* found = findShortcut(*item, key)) return found;
  }
  return nullptr;
}
}  // namespace

// An open menu sees the key first; a key it declines has already closed the menu before it goes on
// to Alt letters and shortcuts.
bool MenuBar::KeyDown(const Event& key) {
  if (open_ && openMenuKey(key)) return true;
  if (key.alt && key.key == Key::Character) return openByLetter(key.character);
  return runShortcut(key);
}

bool MenuBar::openMenuKey(const Event& key) {
  switch (key.key) {
    case Key::Escape:
      if (openSub_)
        leaveSub();
      else
        Close();
      return true;
    case Key::Down:
      moveHot(1);
      return true;
    case Key::Up:
      moveHot(-1);
      return true;
    case Key::Right:
      stepRight();
      return true;
    case Key::Left:
      stepLeft();
      return true;
    case Key::Enter:
      if (hot_) activate(*hot_);
      return true;
    case Key::Character:
      if (key.alt) break;
      chooseLetter(key.character);
      return true;
    default:
      break;
  }
  // Any other key closes the menu and is passed on.
  Close();
  return false;
}

bool MenuBar::openByLetter(char letter) {
  for (int top = 0; top < static_cast<int>(root_.Items().size()); ++top) {
    if (!sameLetter(*root_.Items()[top], letter)) continue;
    activate({Level::Bar, top});
    return true;
  }
  return false;
}

std::vector<MenuBar::Place> MenuBar::choices() const {
  const Level level = openSub_ ? Level::Sub : Level::Drop;
  std::vector<Place> places;
  const auto& items = menu(level).Items();
  for (int index = 0; index < static_cast<int>(items.size()); ++index)
    if (items[index]->Selectable()) places.push_back({level, index});
  return places;
}

void MenuBar::moveHot(int step) {
  const auto places = choices();
  if (places.empty()) return;
  const int count = static_cast<int>(places.size());
  const auto hot = std::ranges::find_if(places, [&](Place place) { return place == hot_; });
  // With no highlight in this menu, Down starts at the first choice and Up at the last; otherwise
  // the highlight wraps, so with 3 choices Up from index 0 gives (0 - 1 + 3) % 3 = 2.
  const int index = hot == places.end()
                        ? (step > 0 ? 0 : count - 1)
                        : (static_cast<int>(hot - places.begin()) + step + count) % count;
  hot_ = places[index];
  form_.MarkDirty();
}

// Back from the submenu to the item that heads it.
void MenuBar::leaveSub() {
  // Needs openSub_ to be set; its heading in the drop-down becomes the highlight.
  hot_ = Place{Level::Drop, *openSub_};
  showSub(std::nullopt);
  form_.MarkDirty();
}

void MenuBar::stepRight() {
  // Inside a submenu, Right always moves on to the next top-level menu; in the drop-down it first
  // opens the highlighted item's submenu.
  if (!openSub_ && hot_ && hot_->level == Level::Drop && !item(*hot_).Items().empty())
    openSubByKey(hot_->index);
  else if (const auto next = topNeighbour(1))
    openByKey(*next);
}

void MenuBar::stepLeft() {
  if (openSub_)
    leaveSub();
  else if (const auto previous = topNeighbour(-1))
    openByKey(*previous);
}

void MenuBar::chooseLetter(char letter) {
  const auto places = choices();
  const auto marked =
      std::ranges::find_if(places, [&](Place place) { return sameLetter(item(place), letter); });
  if (marked != places.end()) activate(*marked);
}

void MenuBar::openByKey(int top) {
  if (root_.Items()[top]->Items().empty()) return;
  open(top);
  // Stops, leaving the highlight unset, when open did not make this item the open one.
  if (open_ != top) return;
  const auto places = choices();
  if (!places.empty()) hot_ = places.front();
}

void MenuBar::openSubByKey(int index) {
  showSub(index);
  const auto places = choices();
  hot_ = places.empty() ? std::nullopt : std::optional(places.front());
  form_.MarkDirty();
}

std::optional<int> MenuBar::topNeighbour(int step) const {
  const auto& tops = root_.Items();
  const int count = static_cast<int>(tops.size());
  for (int tried = 1; tried < count; ++tried) {
    // Needs open_ to be set. Adding count*count keeps a step of -1 from going negative: with 4
    // items and item 0 open, the first try gives (0 - 1 + 16) % 4 = 3. The open item itself is
    // never returned.
    const int candidate = (*open_ + step * tried + count * count) % count;
    if (tops[candidate]->Enabled && !tops[candidate]->Items().empty()) return candidate;
  }
  return std::nullopt;
}

bool MenuBar::runShortcut(const Event& key) {
  if (key.key == Key::None || (key.key == Key::Character && key.alt)) return false;
  const MenuItem* command = findShortcut(root_, key);
  if (command == nullptr) return false;
  std::vector<const MenuItem*> chain;
  for (const MenuItem* step = command; step != &root_; step = step->Parent()) chain.push_back(step);
  // A disabled command or parent takes the key without running anything.
  if (std::ranges::any_of(chain, [](const MenuItem* step) { return !step->Enabled; })) return true;
  std::ranges::reverse(chain);
  for (const MenuItem* step : chain) step->Click();
  return true;
}

}  // namespace platform
