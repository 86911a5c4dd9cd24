/*
 * Gives both dialogs' save lists one look, fills them with save names stripped of their extension,
 * and maps a bare name back to its listed file.
 */
#include "records/SaveList.h"

#include <algorithm>

void StyleSaveList(platform::FileListBox& list) {
  list.BackColor = platform::colors::Black;
  list.Font.color = platform::colors::White;
  list.SetItemHeight(16);
}

void RefreshSaveList(platform::FileListBox& list, const std::string& folder) {
  list.SetDirectory(folder);
  if (list.Directory() + "/" != folder) {
    list.Clear();
    return;
  }
  std::vector<std::string> names = list.Items();
  // Drops the last four characters, the ".sav" that the dialogs' "*.sav" mask guarantees:
  // "game.sav" becomes "game".
  for (std::string& name : names) name.resize(name.size() - 4);
  list.SetItems(std::move(names));
}

std::string ListedSaveFile(const platform::FileListBox& list, const std::string& name) {
  const auto& names = list.Items();
  const auto found = std::ranges::find(names, name);
  // A name's position in Items is its row number, which FilePath takes.
  return found == names.end() ? "" : list.FilePath(static_cast<int>(found - names.begin()));
}
