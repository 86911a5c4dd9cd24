#pragma once
// What the save and load dialogs share: the folder of the saves and its list of bare names.
#include <string>

#include "platform/FileListBox.h"

class TDataEvents;

// DataDir + "Saves/".
std::string SavesFolder(const TDataEvents& data);
// The dialogs' look of the list: white text on black, rows 16 pixels high.
void StyleSaveList(platform::FileListBox& list);
// Reads the folder again and cuts ".sav" off every name; none is selected. A folder that
// does not exist shows no saves rather than those of another folder.
void RefreshSaveList(platform::FileListBox& list, const std::string& folder);
// The file of the listed save of that bare name; empty when none is listed.
std::string ListedSaveFile(const platform::FileListBox& list, const std::string& name);
