#pragma once
// The whole program, headless, in a fresh copy of the shipped data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Headless.h"
#include "shell/Program.h"
#include "support/TestApp.h"

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();

  TFgame& game() { return *program.Fgame; }
  // Writes a layout file into the data folder's Layout folder and returns its path.
  std::string WriteLayout(const std::string& name, int tileCount, const std::vector<std::string>& rows);
  // Deals a layout at a difficulty and shows the game window, as the new-game dialog does.
  void StartGame(const std::string& layoutPath, int difficulty);
  // Puts the board in a known state: every tile listed, nothing else.
  void SetBoard(const std::vector<std::tuple<int, int, int, int>>& tiles);
  void ClickCell(int c, int r);
  std::string Music(const std::string& file) const { return dir.path() + "Musics/" + file; }

  TempDir dir;
  TestApp t;
  platform::HeadlessMediaBackend* media;
  Program program;
};
