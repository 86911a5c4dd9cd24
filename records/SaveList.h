#pragma once
// What the save and load dialogs share: the list of the saves folder's bare names.
#include <string>

#include "platform/FileListBox.h"

// The dialogs' look of the list: white text on black, rows 16 pixels high.
void StyleSaveList(platform::FileListBox& list);
// Reads the folder again and cuts ".sav" off every name; none is selected. A folder that
// does not exist shows no saves rather than those of another folder.
void RefreshSaveList(platform::FileListBox& list, const std::string& folder);
// The file of the listed save of that bare name; empty when none is listed.
std::string ListedSaveFile(const platform::FileListBox& list, const std::string& name);
