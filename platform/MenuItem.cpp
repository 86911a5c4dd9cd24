/*
 * Builds menu items: each one owns its children through unique_ptr and keeps a plain pointer to
 * its parent. The '&' marks in a caption give the shown text, the shown index of the marked
 * character and that character in lower case. ShortCutText gives the label drawn beside a command.
 */
#include "platform/MenuItem.h"

#include <cctype>

namespace platform {

MenuItem::MenuItem(MenuItem* parent, std::string caption, Key shortcut, char letter)
    : Caption(std::move(caption)), ShortCut(shortcut), ShortCutLetter(letter), parent_(parent) {}

MenuItem& MenuItem::Add(std::string caption, Key shortcut) {
  items_.push_back(std::make_unique<MenuItem>(this, std::move(caption), shortcut));
  return *items_.back();
}

MenuItem& MenuItem::Add(std::string caption, char letter) {
  items_.push_back(std::make_unique<MenuItem>(this, std::move(caption), Key::Character, letter));
  return *items_.back();
}

std::string MenuItem::Text() const {
  std::string text;
  for (std::size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == '&' && i + 1 < Caption.size()) ++i;
    text += Caption[i];
  }
  return text;
}

// "&&" counts as one shown '&' and never marks; "Save &As" gives 5, and a caption without a mark
// gives npos.
std::size_t MenuItem::AcceleratorIndex() const {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < Caption.size(); ++i, ++shown) {
    if (Caption[i] != '&' || i + 1 >= Caption.size()) continue;
    ++i;
    if (Caption[i] != '&') return shown;
  }
  return std::string::npos;
}

char MenuItem::Accelerator() const {
  const std::size_t index = AcceleratorIndex();
  if (index == std::string::npos) return 0;
  const char letter = Text()[index];
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string MenuItem::ShortCutText() const {
  std::string name;
  if (ShortCut >= Key::F1 && ShortCut <= Key::F12) {
    // Appended rather than "F" + std::to_string(...): GCC 12 at -O3 takes that for an
    // overlapping copy (a false -Wrestrict, its bug 105329).
    name = 'F';
    // Relies on F1 to F12 being consecutive in Key, so F5 gives "F5".
    name += std::to_string(static_cast<int>(ShortCut) - static_cast<int>(Key::F1) + 1);
  } else if (ShortCut == Key::Character) {
    name = static_cast<char>(std::toupper(static_cast<unsigned char>(ShortCutLetter)));
  }
  return name;
}

}  // namespace platform
