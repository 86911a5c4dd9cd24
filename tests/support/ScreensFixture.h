#pragma once
// The program's windows, headless, in a fresh copy of the shipped data folder.
#include <gtest/gtest.h>

#include "game/GameWindow.h"
#include "platform/Display.h"
#include "platform/Headless.h"
#include "screens/MainMenuWindow.h"
#include "shell/Program.h"
#include "support/TestApp.h"

class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture();

  // Creates the data module and the windows in the start-up order and shows the main menu;
  // a test changes the data folder or the display first when it needs to.
  void StartProgram();
  // A display of these modes whose desktop is 1024 x 768 at 32 bits: mode 1. Mode 0 is the
  // game's 800 x 600.
  platform::FakeDisplay& UseSwitchableDisplay();
  void ClickItem(int item);

  TFmainmenu& menu() { return *program.Fmainmenu; }
  TFgame& game() { return *program.Fgame; }
  std::string Music(const std::string& file) const { return dir.path() + "Musics/" + file; }

  TempDir dir;
  TestApp t;
  platform::HeadlessMediaBackend* media;
  Program program;
};
