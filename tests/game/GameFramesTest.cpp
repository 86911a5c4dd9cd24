#include <gtest/gtest.h>

#include "platform/Random.h"
#include "support/GameFixture.h"
#include "support/Golden.h"

namespace {

class GameFrames : public GameFixture {
 protected:
  void SetUp() override {
    platform::SetRandSeed(2024);
    StartGame(dir.path() + "Layout/Pyramid.slo", 2);
  }
};

TEST_F(GameFrames, BoardWithASelectedTile) {
  for (int r = 4; r <= kRows && !game().Unit.PieceSelected; ++r)
    for (int c = 4; c <= kColumns && !game().Unit.PieceSelected; ++c) {
      const int top = game().Board.TopLayer(c, r);
      if (top > 1 && !IsBlocked(game().Board, c, r, top)) ClickCell(c, r);
    }
  ASSERT_TRUE(game().Unit.PieceSelected);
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

TEST_F(GameFrames, LossMessage) {
  game().PieceCount = game().Unit.MaxPieces - 1;
  t.app().AdvanceClock(7000);
  ASSERT_TRUE(game().Ended());
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "game-lost"), "");
}

}  // namespace
