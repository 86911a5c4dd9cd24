#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "support/Golden.h"

namespace {

class GameFrames : public GameFixture {
 protected:
  void SetUp() override {
    game().Generator.Seed(2024);
    StartGame(dir.path() + "Layout/Pyramid.slo", 2);
  }
};

// Half an interval after the deal, the bar beneath the tile counter is half full.
TEST_F(GameFrames, BoardWithASelectedTile) {
  t.app().AdvanceClock(3500);
  for (int r = 4; r <= kRows && !game().State.PieceSelected; ++r)
    for (int c = 4; c <= kColumns && !game().State.PieceSelected; ++c) {
      const int top = game().State.Board.TopLayer(c, r);
      if (top > 1 && !IsBlocked(game().State.Board, c, r, top)) ClickCell(c, r);
    }
  ASSERT_TRUE(game().State.PieceSelected);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "game-board"), "");
}

TEST_F(GameFrames, OpenGameMenuWithTheThemeSubmenu) {
  t.Click(20, 8);
  t.MouseMove(60, 180);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "game-menu"), "");
}

TEST_F(GameFrames, HieroglyphsTheme) {
  game().Hieroglyphs1.Click();
  game().PauseSurface(false);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "game-hieroglyphs"), "");
}

// The hint's frames and the keyboard cursor must stand out, and apart, on both themes' tiles.
TEST_F(GameFrames, HintAndKeyboardCursorInBothThemes) {
  for (const bool hieroglyphs : {false, true}) {
    if (hieroglyphs) {
      game().Hieroglyphs1.Click();
      game().PauseSurface(false);
    }
    t.Letter('h');
    t.Key(platform::Key::Down);
    t.Key(platform::Key::Down);
    ASSERT_TRUE(game().Helps.Hint.has_value());
    EXPECT_EQ(CompareWithGolden(t.app().Frame(),
                                hieroglyphs ? "game-helps-hieroglyphs" : "game-helps-standard"),
              "");
  }
}

TEST_F(GameFrames, LossMessage) {
  game().State.PieceCount = game().State.MaxPieces - 1;
  t.app().AdvanceClock(7000);
  ASSERT_TRUE(game().Ended());
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "game-lost"), "");
}

class GameFramesAtScale2 : private AtScale, public GameFrames {
 protected:
  GameFramesAtScale2() : AtScale(2) {}

  // The middle of the board with the comment line below it, at its pixels.
  platform::Bitmap BoardPart() {
    const platform::Bitmap frame = t.app().Frame();
    platform::Bitmap part(400, 360);
    part.CopyRect({0, 0, 400, 360}, frame, {200, 240, 400, 360});
    return part;
  }
};

// Tiles from the 2x sheets, the background from its 2x picture and the comment line's text
// at the scaled size, all in the plane's places.
TEST_F(GameFramesAtScale2, BoardInBothThemes) {
  const platform::Bitmap frame = t.app().Frame();
  ASSERT_EQ(frame.scale(), 2);
  ASSERT_EQ(frame.pixelWidth(), 1600);
  ASSERT_EQ(frame.pixelHeight(), 1200);
  EXPECT_EQ(CompareWithGolden(BoardPart(), "game-board-2x"), "");
  game().Hieroglyphs1.Click();
  game().PauseSurface(false);
  EXPECT_EQ(CompareWithGolden(BoardPart(), "game-hieroglyphs-2x"), "");
}

}  // namespace
