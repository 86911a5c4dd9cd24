/*
 * Checks the main menu window's pixels, the windows it opens, the display mode and its music.
 * Expected builds the picture a highlight should give by pasting one band of GlyphBitmap over
 * MenuPicture. SurfaceShows compares that picture with the backend's last presented frame, so
 * every test that highlights an item also checks the drawing. Item n's band starts at x 235 and y
 * 171 + 74 × (n − 1).
 */
#include "screens/MainMenuWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/HighScoreWindow.h"
#include "records/LoadDialog.h"
#include "screens/InstructionsWindow.h"
#include "screens/NewGameDialog.h"
#include "services/DataModule.h"
#include "support/ScreensFixture.h"

namespace {

using platform::Bitmap;
using platform::Point;

class MainMenu : public ScreensFixture {
 protected:
  // The surface as the menu with item n highlighted (0: none) must look.
  Bitmap Expected(int n) {
    // For n = 2, the 326 × 73 block from glyph row 74 is pasted at (235, 245). Bands lie 74 rows
    // apart, so the row after each paste keeps MenuPicture's pixels.
    Bitmap expected = menu().Unit.MenuPicture;
    if (n > 0) {
      const Bitmap& glyphs = menu().Unit.GlyphBitmap;
      for (int y = 0; y < 73; ++y)
        for (int x = 0; x < 326; ++x)
          expected.SetPixel(235 + x, 171 + 74 * (n - 1) + y, glyphs.Pixel(x, 74 * (n - 1) + y));
    }
    return expected;
  }
  // The frame last presented, put together from the parts that changed.
  bool SurfaceShows(int n) {
    const Bitmap expected = Expected(n);
    const Bitmap& shown = t.backend().lastFrame;
    // Every pixel of the 800 × 600 frame is compared, so a stale band anywhere makes the check
    // fail.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (shown.Pixel(x, y) != expected.Pixel(x, y)) return false;
    return true;
  }
};

// A frame is presented only when the highlight moves, and then only the bands it left and
// reached.
TEST_F(MainMenu, TheItemUnderThePointerIsHighlighted) {
  StartProgram();
  // The moves map out the hover bands. y 171 to 244 is item 1 and 245 is item 2; x 235 to 562
  // counts but 234 and 563 do not; y 541 is below item 5. A repeated move within the same item, or
  // outside all of them, presents nothing.
  const struct {
    Point at;
    int item;
    bool redraws;
  } moves[] = {
      {{300, 170}, 0, false}, {{235, 171}, 1, true},  {{400, 200}, 1, false},
      {{300, 244}, 1, false}, {{300, 245}, 2, true},  {{300, 319}, 3, true},
      {{562, 540}, 5, true},  {{563, 300}, 0, true},  {{563, 300}, 0, false},
      {{234, 300}, 0, false}, {{300, 541}, 0, false}, {{400, 470}, 5, true},
      {{400, 466}, 4, true},
  };
  for (const auto& move : moves) {
    const int presents = t.backend().presents;
    t.MouseMove(move.at.x, move.at.y);
    const std::string where = testing::PrintToString(std::pair{move.at.x, move.at.y});
    EXPECT_EQ(menu().Unit.HotItem, move.item) << where;
    // presents counts the frames sent to the backend, so a changed count means the move redrew.
    EXPECT_EQ(t.backend().presents != presents, move.redraws) << where;
    if (move.redraws) {
      // An empty change list would mean the whole frame was sent, so a redraw must list only the
      // changed bands.
      EXPECT_FALSE(t.backend().lastChanged.empty()) << where << ": not whole";
    }
    EXPECT_TRUE(SurfaceShows(move.item)) << where;
  }
}

TEST_F(MainMenu, IsDrawnAsSoonAsItShowsAndWhenUncovered) {
  StartProgram();
  EXPECT_EQ(t.app().TopForm(), &menu());
  EXPECT_TRUE(SurfaceShows(0));
  // The click on item 3 leaves it highlighted, so the uncovered menu must show band 3. A point
  // above the bands must still match the plain picture.
  ClickItem(3);
  ASSERT_EQ(t.app().TopForm(), program.Finstructions);
  program.Finstructions->Hide();
  t.app().PresentIfDirty();
  EXPECT_TRUE(SurfaceShows(3));
  EXPECT_EQ(t.app().Frame().Pixel(400, 30), menu().Unit.MenuPicture.Pixel(400, 30));
}

TEST_F(MainMenu, AClickActsOnTheItemOfTheLastPointerMovement) {
  StartProgram();
  // With no pointer movement yet, the hot item is 0, so the click does nothing.
  t.Click(400, 200);
  EXPECT_EQ(t.app().TopForm(), &menu()) << "no movement yet: nothing happens";
  const struct {
    int item;
    platform::Form* opens;
  } items[] = {
      {1, program.Fnewgame},
      {2, program.Floadgame},
      {3, program.Finstructions},
      {4, program.FhighScores},
  };
  for (const auto& item : items) {
    ClickItem(item.item);
    EXPECT_EQ(t.app().TopForm(), item.opens) << item.item;
    EXPECT_TRUE(menu().Showing());
    EXPECT_EQ(menu().Unit.HotItem, item.item);
    item.opens->Hide();
  }
  // Shown again, the menu opens the last item with a click anywhere, before any movement.
  t.Click(10, 10);
  EXPECT_EQ(t.app().TopForm(), program.FhighScores);
}

TEST_F(MainMenu, ExitDestroysEveryWindowAndRestoresTheDisplay) {
  auto& display = UseSwitchableDisplay();
  StartProgram();
  // switches records each display change: 0 when the program starts and 1 at exit.
  EXPECT_EQ(display.switches, std::vector<int>{0});
  ClickItem(5);
  EXPECT_TRUE(t.app().Destroyed());
  EXPECT_EQ(display.switches, (std::vector<int>{0, 1}));
}

TEST_F(MainMenu, ItsFirstFrameWaitsForNoOtherWindowAndNoMusic) {
  // CreateProgram alone makes only the main menu; the other windows and the music come after
  // Start.
  CreateProgram(t.app(), program);
  EXPECT_NE(program.Fmainmenu, nullptr);
  EXPECT_EQ(program.Fgame, nullptr);
  EXPECT_EQ(program.FhighScores, nullptr);
  EXPECT_TRUE(media->log.empty());
  t.app().Start();
  ASSERT_NE(program.FhighScores, nullptr);
  EXPECT_TRUE(media->IsPlaying(Music("Spanish ladies.mid")));
  ClickItem(4);  // the windows made after the first frame are wired
  EXPECT_EQ(t.app().TopForm(), program.FhighScores);
}

TEST_F(MainMenu, PlaysItsMusicOnlyWhileShownAndStopsTheGameMusic) {
  StartProgram();
  const std::string menuMusic = Music("Spanish ladies.mid");
  const std::string gameMusic = Music("Sonata.mid");
  EXPECT_TRUE(media->IsPlaying(menuMusic));
  game().Show();
  menu().Hide();
  ASSERT_TRUE(media->IsPlaying(gameMusic));
  EXPECT_FALSE(media->IsPlaying(menuMusic));
  // The game's Main menu command shows the menu before it hides the game window.
  media->log.clear();
  menu().Show();
  EXPECT_EQ(media->log, (std::vector<std::string>{"pause " + gameMusic, "resume " + menuMusic}));
  game().Hide();
  // Played to its end, the music starts from the beginning at the next showing; it does
  // not repeat by itself.
  media->FinishPlaying(menuMusic);
  // The end of the music is posted, so it takes effect only once posted events are processed.
  // After that, the next showing logs play rather than resume.
  t.app().ProcessPosted();
  EXPECT_FALSE(media->IsPlaying(menuMusic));
  menu().Hide();
  media->log.clear();
  menu().Show();
  EXPECT_EQ(media->log, (std::vector<std::string>{"play " + menuMusic}));
}

TEST_F(MainMenu, WithoutItsMusicTheMenuIsReportedOnceAndWorks) {
  // With the music file removed, the start raises one error message, yet the display still
  // switches, the menu still draws and opens items, and showing it again adds no second message.
  std::filesystem::remove(Music("Spanish ladies.mid"));
  auto& display = UseSwitchableDisplay();
  StartProgram();
  ASSERT_EQ(t.backend().messages.size(), 1u);
  EXPECT_EQ(t.backend().messages[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(display.switches, std::vector<int>{0});
  EXPECT_TRUE(SurfaceShows(0));
  menu().Hide();
  menu().Show();
  ClickItem(3);
  EXPECT_EQ(t.app().TopForm(), program.Finstructions);
  EXPECT_EQ(t.backend().messages.size(), 1u);
}

}  // namespace
