#include "support/StateBot.h"

#include <array>
#include <vector>

namespace {

// The kind of the free top tile at (c, r); 0 when the stack is empty or its top blocked.
int freeKind(const GameState& state, int c, int r) {
  const int top = state.Board.TopLayer(c, r);
  if (top == 0 || IsBlocked(state.Board, c, r, top)) return 0;
  return state.Board(c, r, top);
}

}  // namespace

std::optional<std::pair<Cell, Cell>> FindFreePair(const GameState& state) {
  // One pass: the first free tile of each kind waits for a second.
  std::array<std::optional<Cell>, kMaxKinds + 2> first{};
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      const int kind = freeKind(state, c, r);
      if (kind <= 0 || kind > kMaxKinds + 1) continue;
      auto& waiting = first[static_cast<std::size_t>(kind)];
      if (waiting) return std::pair{*waiting, Cell{c, r}};
      waiting = Cell{c, r};
    }
  return std::nullopt;
}

std::optional<Cell> FreePartner(const GameState& state, Cell of) {
  const int kind = state.Board(of.c, of.r, state.Board.TopLayer(of.c, of.r));
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if ((c != of.c || r != of.r) && kind != 0 && freeKind(state, c, r) == kind) return Cell{c, r};
  return std::nullopt;
}

std::vector<Cell> FreeTilesAwayFromSelection(const GameState& state) {
  std::vector<Cell> cells;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (freeKind(state, c, r) != 0 && (c != state.SelCol || r != state.SelRow))
        cells.push_back({c, r});
  return cells;
}
