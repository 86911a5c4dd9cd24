#include "rules/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Every file and folder the game reads is found in the data folder as shipped (the settings
// file is the player's own, made at the first change).
TEST(DataFolder, NamesWhatTheShippedFolderHolds) {
  const std::string shipped = QUORVEL_SOURCE_DIR "/data/";
  const struct {
    const char* what;
    std::function<std::string(const std::string&)> path;
  } entries[] = {
      {"layouts", LayoutsFolder},
      {"saves", SavesFolder},
      {"menu music", MenuMusicFile},
      {"game music", GameMusicFile},
      {"click", ClickSoundFile},
      {"high scores", HighScoreFile},
      {"help", HelpFile},
  };
  for (const auto& entry : entries) {
    const std::string path = entry.path(shipped);
    EXPECT_TRUE(std::filesystem::exists(path)) << entry.what << ": " << path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(LayoutsFolder(shipped)));
  EXPECT_TRUE(std::filesystem::is_directory(SavesFolder(shipped)));
}

}  // namespace
