/*
 * Checks MoveCursor, which jumps to the nearest stack in the given direction, preferring one along
 * the same row, and stays put at an edge or when nothing lies that way. Also checks FirstStack,
 * which picks the starting stack and falls back to (1,1) on an empty board.
 */
#include "rules/Cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One tile at layer 1 per listed cell makes each of them a stack of one.
BoardGrid stacksAt(const std::vector<Cell>& cells) {
  BoardGrid board;
  for (const Cell& cell : cells) board(cell.c, cell.r, 1) = 1;
  return board;
}

TEST(Cursor, MovesToTheNearestStackThatWayAndStaysAtTheEdge) {
  // Row 6: stacks in columns 1, 4 and 16; one above in column 5, one below in column 9.
  const BoardGrid board = stacksAt({{1, 6}, {4, 6}, {16, 6}, {5, 2}, {9, 11}, {16, 12}});
  const struct {
    const char* what;
    Cell from;
    CursorMove move;
    Cell to;
  } cases[] = {
      {"along the row over empty cells, not to a nearer stack steeply above",
       {4, 6},
       CursorMove::Right,
       {16, 6}},
      {"to the neighbour left", {4, 6}, CursorMove::Left, {1, 6}},
      {"left edge of the board", {1, 6}, CursorMove::Left, {1, 6}},
      {"right edge of the board", {16, 6}, CursorMove::Right, {16, 6}},
      {"up into another column when none is straight up", {4, 6}, CursorMove::Up, {5, 2}},
      {"down to the nearest, weighing the steps aside", {4, 6}, CursorMove::Down, {9, 11}},
      {"nothing further up", {5, 2}, CursorMove::Up, {5, 2}},
      {"bottom edge", {16, 12}, CursorMove::Down, {16, 12}},
      {"from an emptied cell", {10, 6}, CursorMove::Left, {4, 6}},
  };
  for (const auto& test : cases) {
    const Cell to = MoveCursor(board, test.from, test.move);
    EXPECT_EQ(to.c, test.to.c) << test.what;
    EXPECT_EQ(to.r, test.to.r) << test.what;
  }
}

TEST(Cursor, StartsOnTheFirstStackInReadingOrder) {
  // Row 3 comes before rows 7 and 8 whatever the column.
  const Cell first = FirstStack(stacksAt({{9, 7}, {3, 8}, {12, 3}}));
  EXPECT_EQ(first.c, 12);
  EXPECT_EQ(first.r, 3);
  const Cell empty = FirstStack(BoardGrid{});
  EXPECT_EQ(empty.c, 1);
  EXPECT_EQ(empty.r, 1);
}

}  // namespace
