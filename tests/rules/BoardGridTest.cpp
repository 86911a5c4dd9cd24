/*
 * Checks IsBlocked along row 5: a tile is blocked only when the stacks on both sides reach its
 * layer, and the edge columns never are.
 */
#include <gtest/gtest.h>

#include "rules/BoardGrid.h"

namespace {

TEST(BoardGrid, OnlyBothNeighboursOnTheSameLayerBlock) {
  BoardGrid board;
  auto stack = [&](int c, int height) {
    for (int l = 1; l <= height; ++l) board(c, 5, l) = 1;
  };
  stack(1, 3);
  stack(2, 2);
  stack(3, 4);
  stack(4, 4);
  stack(15, 1);
  stack(16, 1);
  EXPECT_FALSE(IsBlocked(board, 1, 5, 3)) << "column 1";
  EXPECT_FALSE(IsBlocked(board, 16, 5, 1)) << "column 16";
  // Column 1 is 3 high and column 3 is 4 high, so both reach layer 2.
  EXPECT_TRUE(IsBlocked(board, 2, 5, 2)) << "between 3 and 4 high";
  EXPECT_FALSE(IsBlocked(board, 3, 5, 4)) << "left neighbour only two high";
  EXPECT_FALSE(IsBlocked(board, 15, 5, 1)) << "right neighbour in column 16 counts, left is empty";
}

}  // namespace
