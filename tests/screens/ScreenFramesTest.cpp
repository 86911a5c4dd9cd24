// The menu screens as a player sees them, pixel for pixel.
#include <gtest/gtest.h>

#include "screens/InstructionsWindow.h"
#include "screens/NewGameDialog.h"
#include "support/Golden.h"
#include "support/ScreensFixture.h"

namespace {

class ScreenFrames : public ScreensFixture {};

TEST_F(ScreenFrames, MenuInstructionsAndNewGame) {
  // A help text of its own, so that a new shipped text leaves the frame alone.
  std::string help;
  for (int part = 1; part <= 8; ++part)
    help += "PART " + std::to_string(part) +
            "\r\n\r\nA long line of help that the box wraps at its width, as it does for every "
            "line too long for it, keeping each word whole where it can.\r\nA short line.\r\n\r\n";
  WriteFileBytes(dir.path() + "Instructions.txt", help);
  StartProgram();
  t.MouseMove(400, 350);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "mainmenu-instructions"), "");
  t.Click(400, 350);
  t.Key(platform::Key::PageDown);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "instructions-second-page"), "");
  t.Click(141, 82);
  ClickItem(1);
  t.Click(200, 200 + 16 + 8);
  t.Click(450, 200 + 16 + 8);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "newgame-chosen"), "");
}

}  // namespace
