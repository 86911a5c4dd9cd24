/*
 * Checks that FindDropSpot and AnyStackCanTake skip the selected tile's cell, full stacks and
 * stacks already topped with the queue head's kind. An empty board offers nowhere to drop.
 */
#include <gtest/gtest.h>

#include "rules/Drops.h"

namespace {

TEST(Drops, NeverPicksARejectedStack) {
  BoardGrid board;
  board(1, 1, 1) = 3;                               // the selected tile's cell
  for (int l = 1; l <= 5; ++l) board(2, 1, l) = 4;  // full
  board(3, 1, 1) = 7;                               // same kind as the head
  // Eligible stacks of two everywhere in rows 3 to 12; row 2 stays empty.
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 3; r <= kRows; ++r) {
      board(c, r, 1) = 8;
      board(c, r, 2) = 9;
    }
  Pcg32 random(11);
  for (int i = 0; i < 500; ++i) {
    const auto spot = FindDropSpot(board, 7, Cell{1, 1}, random);
    ASSERT_TRUE(spot.has_value());
    EXPECT_GE(spot->r, 3);
    // Each of the 500 draws lands on a stack of two in rows 3 to 12, so the tile sits at layer 3.
    EXPECT_EQ(spot->layer, 3);
  }
  BoardGrid rejectedOnly;
  rejectedOnly(1, 1, 1) = 3;
  rejectedOnly(3, 1, 1) = 7;
  for (int l = 1; l <= 5; ++l) rejectedOnly(2, 1, l) = 4;
  EXPECT_FALSE(FindDropSpot(rejectedOnly, 7, Cell{1, 1}, random).has_value());
  EXPECT_FALSE(AnyStackCanTake(rejectedOnly, 7, Cell{1, 1}));
  // Clearing the selection makes (1,1) eligible.
  EXPECT_TRUE(AnyStackCanTake(rejectedOnly, 7, std::nullopt)) << "with nothing selected";
  EXPECT_EQ(FindDropSpot(rejectedOnly, 7, std::nullopt, random)->c, 1);
  EXPECT_FALSE(FindDropSpot(BoardGrid{}, 1, std::nullopt, random).has_value()) << "empty board";
  EXPECT_FALSE(AnyStackCanTake(BoardGrid{}, 1, std::nullopt));
}

}  // namespace
