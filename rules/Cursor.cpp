/*
 * Both functions scan the whole grid in reading order and look only at stacks holding tiles.
 * MoveCursor ranks every stack ahead of `from` and keeps the smallest rank.
 */
#include "rules/Cursor.h"

#include <cstdlib>
#include <optional>
#include <tuple>

Cell FirstStack(const BoardGrid& board) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      if (board.TopLayer(c, r) != 0) return {c, r};
  return {1, 1};
}

Cell MoveCursor(const BoardGrid& board, Cell from, CursorMove move) {
  const bool across = move == CursorMove::Left || move == CursorMove::Right;
  const int sign = move == CursorMove::Right || move == CursorMove::Down ? 1 : -1;
  Cell best = from;
  // (distance, steps across, row, column) of the best stack so far; smaller is better.
  std::optional<std::tuple<int, int, int, int>> bestRank;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      if (board.TopLayer(c, r) == 0) continue;
      const int along = sign * (across ? c - from.c : r - from.r);
      const int aside = std::abs(across ? r - from.r : c - from.c);
      // Only stacks strictly ahead and within 45 degrees count: from (5,5) moving Right, (8,7) has
      // along 3 and aside 2 and is kept, while (6,8) has along 1 and aside 3 and is skipped.
      if (along <= 0 || aside > along) continue;
      // Example from (5,5) moving Right: (8,7) ranks 3 + 2*2 = 7 and (10,5) ranks 5, so (10,5)
      // wins.
      const std::tuple<int, int, int, int> rank{along + 2 * aside, aside, r, c};
      if (!bestRank || rank < *bestRank) {
        bestRank = rank;
        best = {c, r};
      }
    }
  }
  return best;
}
