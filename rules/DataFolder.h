#pragma once
// The files and folders the game reads and writes in its data folder, one function each, so
// that their names live here alone. dataDir is the folder itself, ending with "/" (the data
// module's DataDir); folders are returned with a "/" at the end.
#include <string>
#include <string_view>

// The layout files a new game is dealt from (*.slo).
std::string LayoutsFolder(const std::string& dataDir);
// The player's saved games (*.sav).
std::string SavesFolder(const std::string& dataDir);
// The main menu's music, the game's music and the click of a tile.
std::string MenuMusicFile(const std::string& dataDir);
std::string GameMusicFile(const std::string& dataDir);
std::string ClickSoundFile(const std::string& dataDir);
// The high-score table, and the file whose lock lets one program at a time enter into it.
std::string HighScoreFile(const std::string& dataDir);
std::string HighScoreLockFile(const std::string& dataDir);
// The help text of the instructions window.
std::string HelpFile(const std::string& dataDir);
// The music and sound switches and the theme.
std::string SettingsFile(const std::string& dataDir);

// Removes the temporaries that writes killed on the way (a crash, a power cut) left beside
// the files the game writes: the table and the settings here, the saves in Saves/.
void RemoveStaleTemporaries(const std::string& dataDir);
