#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "support/TestApp.h"

namespace {

// A running game pauses while the application is away and runs on when it comes back.
class ActivationTest : public GameFixture {};

TEST_F(ActivationTest, PausesARunningGameAndContinuesIt) {
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  ASSERT_TRUE(game().PieceTimer.Enabled());
  t.app().Dispatch({.type = platform::EventType::Deactivate});
  EXPECT_TRUE(game().State.Paused);
  EXPECT_FALSE(game().PieceTimer.Enabled());
  const int tiles = game().State.PieceCount;
  t.app().AdvanceClock(60000);
  EXPECT_EQ(game().State.PieceCount, tiles);
  t.app().Dispatch({.type = platform::EventType::Restore});
  EXPECT_FALSE(game().State.Paused);
  EXPECT_TRUE(game().PieceTimer.Enabled());
}

TEST_F(ActivationTest, AnEndedGameStaysEnded) {
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  game().State.End = GameEnd::LostAtLimit;
  game().PauseSurface(true);
  game().SendMessage("You lost", "Too many tiles.");
  ASSERT_TRUE(game().Ended());
  t.app().Dispatch({.type = platform::EventType::Deactivate});
  t.app().Dispatch({.type = platform::EventType::Restore});
  EXPECT_TRUE(game().State.Paused);
  EXPECT_TRUE(game().Ended());
  const int tiles = game().State.PieceCount;
  t.app().AdvanceClock(60000);
  EXPECT_EQ(game().State.PieceCount, tiles);
}

TEST_F(ActivationTest, AGameUnderAnotherWindowStaysPausedUntilThePlayerComesBack) {
  using platform::Key;
  for (const Key opens : {Key::F1, Key::F2, Key::F3, Key::F4}) {
    StartGame(dir.path() + "Layout/Pyramid.slo", 1);
    t.Key(opens);
    ASSERT_FALSE(game().Active()) << "key " << static_cast<int>(opens);
    t.app().Dispatch({.type = platform::EventType::Deactivate});
    t.app().Dispatch({.type = platform::EventType::Restore});
    const int tiles = game().State.PieceCount;
    t.app().AdvanceClock(60000);
    EXPECT_EQ(game().State.PieceCount, tiles) << "key " << static_cast<int>(opens);
    EXPECT_TRUE(game().State.Paused);
    // Back on the game it is a paused game like any other: F6 goes on.
    t.app().TopForm()->Hide();
    ASSERT_TRUE(game().Active());
    EXPECT_TRUE(game().State.Paused);
    t.Key(Key::F6);
    EXPECT_FALSE(game().State.Paused);
  }
}

TEST_F(ActivationTest, AHiddenGameWindowIsNeitherPausedNorContinued) {
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  game().PauseSurface(true);
  game().Hide();
  t.app().Dispatch({.type = platform::EventType::Deactivate});
  t.app().Dispatch({.type = platform::EventType::Restore});
  EXPECT_TRUE(game().State.Paused);
  EXPECT_EQ(t.backend().minimized, 1);
}

// Coming back while a message box is open (an error report over the running game) leaves the
// game paused: its tiles would otherwise drop under the box.
TEST_F(ActivationTest, AGameUnderAMessageBoxStaysPaused) {
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  t.backend().queued = {{.type = platform::EventType::Deactivate},
                        {.type = platform::EventType::Restore}};
  t.app().ShowMessage("I/O error 5.");  // the player closes it after coming back
  EXPECT_TRUE(t.backend().queued.empty());
  EXPECT_TRUE(game().State.Paused);
  const int tiles = game().State.PieceCount;
  t.app().AdvanceClock(60000);
  EXPECT_EQ(game().State.PieceCount, tiles);
  t.Key(platform::Key::F6);
  EXPECT_FALSE(game().State.Paused);
}

// A menu left open when the program loses activation is closed, so that the first click
// after coming back plays.
TEST_F(ActivationTest, AnOpenMenuClosesWhenTheProgramIsLeft) {
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  t.app().Dispatch({.type = platform::EventType::KeyDown,
                    .key = platform::Key::Character,
                    .character = 'g',
                    .alt = true});
  ASSERT_TRUE(game().MainMenu.IsOpen());
  t.app().Dispatch({.type = platform::EventType::Deactivate});
  EXPECT_FALSE(game().MainMenu.IsOpen());
  t.app().Dispatch({.type = platform::EventType::Restore});
  EXPECT_FALSE(game().State.Paused);
  SetBoard({{1, 1, 1, 5}, {16, 1, 1, 6}});
  ClickCell(1, 1);
  EXPECT_TRUE(game().State.PieceSelected) << "the first click plays";
}

// In a desktop window (--window) losing the focus pauses the game but leaves the window where
// it is; full screen, the program is minimised as before.
TEST_F(ActivationTest, ADesktopWindowIsNotMinimisedWhenTheFocusGoes) {
  for (const bool windowed : {false, true}) {
    UseSwitchableDisplay().windowed = windowed;
    StartGame(dir.path() + "Layout/Pyramid.slo", 1);
    const int minimisedBefore = t.backend().minimized;
    t.app().Dispatch({.type = platform::EventType::Deactivate});
    EXPECT_TRUE(game().State.Paused) << windowed;
    EXPECT_EQ(t.backend().minimized - minimisedBefore, windowed ? 0 : 1) << windowed;
    t.app().Dispatch({.type = platform::EventType::Restore});
    EXPECT_FALSE(game().State.Paused) << windowed;
  }
}

}  // namespace
