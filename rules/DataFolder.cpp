/*
 * Builds each data path by appending a fixed relative name to dataDir, which must already end with
 * "/", and clears stale temporaries beside the files the game rewrites. Every name is written once
 * here, so renaming a file means changing only its function. The help, settings and high-score
 * files lie in dataDir itself, and the music and click sound lie in its Musics/ folder.
 */
#include "rules/DataFolder.h"

#include "runtime/TextFile.h"

namespace {

std::string musicFile(const std::string& dataDir, const std::string& name) {
  return dataDir + "Musics/" + name;
}

}  // namespace

std::string LayoutsFolder(const std::string& dataDir) {
  return dataDir + "Layout/";
}

std::string SavesFolder(const std::string& dataDir) {
  return dataDir + "Saves/";
}

std::string MenuMusicFile(const std::string& dataDir) {
  return musicFile(dataDir, "Spanish ladies.mid");
}

std::string GameMusicFile(const std::string& dataDir) {
  return musicFile(dataDir, "Sonata.mid");
}

std::string ClickSoundFile(const std::string& dataDir) {
  return musicFile(dataDir, "Click.wav");
}

std::string HighScoreFile(const std::string& dataDir) {
  // The table's file keeps the name it has always had, so that an old table is found.
  return dataDir + "EditorGraphics.dat";
}

std::string HighScoreLockFile(const std::string& dataDir) {
  return dataDir + "EditorGraphics.lock";
}

std::string HelpFile(const std::string& dataDir) {
  return dataDir + "Instructions.txt";
}

std::string SettingsFile(const std::string& dataDir) {
  return dataDir + "Settings.txt";
}

void RemoveStaleTemporaries(const std::string& dataDir) {
  const std::size_t folderLength = dataDir.size();
  // The filter compares bare names, so each full path is cut by dataDir's length: dataDir +
  // "Settings.txt" becomes "Settings.txt".
  runtime::RemoveStaleTemporaries(dataDir, [&](std::string_view name) {
    return name == HighScoreFile(dataDir).substr(folderLength) ||
           name == SettingsFile(dataDir).substr(folderLength);
  });
  // In the saves folder every name ending in ".sav" qualifies, so no save needs listing.
  runtime::RemoveStaleTemporaries(SavesFolder(dataDir),
                                  [](std::string_view name) { return name.ends_with(".sav"); });
}
