#include "records/SaveList.h"

#include "services/DataModule.h"

std::string SavesFolder(const TDataEvents& data) {
  return data.DataDir + "Saves/";
}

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
  for (std::string& name : names) name.resize(name.size() - 4);
  list.SetItems(std::move(names));
}
