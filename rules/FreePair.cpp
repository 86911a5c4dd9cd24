/*
 * Finds the first free pair in one reading-order pass, remembering the first free top tile of each
 * kind until a second one of that kind arrives.
 */
#include "rules/FreePair.h"

#include <array>

#include "rules/Points.h"

std::optional<TilePair> FindFreePair(const BoardGrid& board) {
  // The first free tile seen of each face, waiting for its partner.
  std::array<std::optional<TilePlace>, kMaxKinds + 2> seen{};
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const int top = board.TopLayer(c, r);
      if (top == 0 || IsBlocked(board, c, r, top)) continue;
      const int kind = board(c, r, top);
      // A kind outside the table is skipped, so it can never index past `seen`.
      if (kind < 0 || kind >= static_cast<int>(seen.size())) continue;
      const TilePlace place{c, r, top};
      if (seen[kind]) return TilePair{*seen[kind], place};
      seen[kind] = place;
    }
  }
  return std::nullopt;
}

std::int32_t HintCost(int difficulty, std::int32_t pieceCount, std::int32_t seconds) {
  // Priced with two tiles fewer, because removing a pair scores with the count left after removal.
  return PairPoints(difficulty, pieceCount - 2, seconds);
}
