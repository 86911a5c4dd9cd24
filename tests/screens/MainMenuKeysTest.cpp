/*
 * Checks that the main menu's arrow keys move the highlight round items 1 to 5, wrapping at both
 * ends, and that Enter opens the new game dialog for the highlighted item 1.
 */
#include <gtest/gtest.h>

#include "screens/NewGameDialog.h"
#include "support/ScreensFixture.h"

namespace {

using platform::Key;

class MainMenuKeys : public ScreensFixture {};

TEST_F(MainMenuKeys, UpAndDownWrapRoundTheItemsAndEnterOpensTheOneHighlighted) {
  StartProgram();
  const struct {
    Key key;
    int hot;
  } steps[] = {{Key::Up, 5}, {Key::Down, 1}, {Key::Down, 2},
               {Key::Up, 1}, {Key::Up, 5},   {Key::Down, 1}};
  for (const auto& step : steps) {
    t.Key(step.key);
    EXPECT_EQ(menu().Unit.HotItem, step.hot);
  }
  // Item 1's band starts at (235, 171), so screen point (300, 200) shows glyph pixel (65, 29).
  EXPECT_EQ(t.app().Frame().Pixel(300, 200), menu().Unit.GlyphBitmap.Pixel(300 - 235, 200 - 171))
      << "item 1 shows highlighted";
  t.Key(Key::Enter);
  EXPECT_EQ(t.app().TopForm(), program.Fnewgame);
}

}  // namespace
