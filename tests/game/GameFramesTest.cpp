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

}  // namespace
