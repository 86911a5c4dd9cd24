#include "support/StateBot.h"

namespace {

// The kind of the free top tile at (c, r); 0 when the stack is empty or its top blocked.
int freeKind(const GameState& state, int c, int r) {
  const int top = state.Board.TopLayer(c, r);
  if (top == 0 || IsBlocked(state.Board, c, r, top)) return 0;
  return state.Board(c, r, top);
}

}  // namespace

std::optional<std::pair<Cell, Cell>> FindFreePair(const GameState& state) {
  const auto pair = FindFreePair(state.Board);
  if (!pair) return std::nullopt;
  return std::pair{Cell{pair->first.c, pair->first.r}, Cell{pair->second.c, pair->second.r}};
}

std::optional<Cell> FreePartner(const GameState& state, Cell of) {
  const int kind = state.Board(of.c, of.r, state.Board.TopLayer(of.c, of.r));
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if ((c != of.c || r != of.r) && kind != 0 && freeKind(state, c, r) == kind) return Cell{c, r};
  return std::nullopt;
}
