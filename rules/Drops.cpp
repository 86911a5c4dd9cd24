/*
 * Finds where the piece timer's tile lands. FindDropSpot samples random cells for a stack that can
 * take the tile, while AnyStackCanTake checks every stack. EmptyCellsOf and FindNewStackSpot offer
 * an empty footprint cell for a new stack. The kept cell is refused by each of these, so a drop
 * never lands on the selected tile's stack.
 */
#include "rules/Drops.h"

bool CanTake(const BoardGrid& board, int c, int r, int headKind) {
  // An empty layer 1 means the stack holds no tiles, and a filled top layer means it is full.
  if (board(c, r, 1) == 0 || board(c, r, kLayers) != 0) return false;
  return board(c, r, board.TopLayer(c, r)) != headKind;
}

std::optional<TilePlace> FindDropSpot(const BoardGrid& board, int headKind,
                                      std::optional<Cell> kept, Pcg32& random) {
  for (int attempt = 0; attempt < kDropAttempts; ++attempt) {
    const int c = random.Random(kColumns) + 1;
    const int r = random.Random(kRows) + 1;
    if (kept == Cell{c, r} || !CanTake(board, c, r, headKind)) continue;
    // The tile lands one layer above the current top.
    return TilePlace{c, r, board.TopLayer(c, r) + 1};
  }
  return std::nullopt;
}

bool AnyStackCanTake(const BoardGrid& board, int headKind, std::optional<Cell> kept) {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (kept != Cell{c, r} && CanTake(board, c, r, headKind)) return true;
  return false;
}

namespace {
bool isNewStackCell(const BoardGrid& board, const CellSet& ground, std::optional<Cell> kept, int c,
                    int r) {
  return ground[c - 1][r - 1] && board(c, r, 1) == 0 && kept != Cell{c, r};
}
}  // namespace

int EmptyCellsOf(const BoardGrid& board, const CellSet& ground, std::optional<Cell> kept) {
  int count = 0;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) count += isNewStackCell(board, ground, kept, c, r) ? 1 : 0;
  return count;
}

std::optional<TilePlace> FindNewStackSpot(const BoardGrid& board, const CellSet& ground,
                                          std::optional<Cell> kept, Pcg32& random) {
  const int count = EmptyCellsOf(board, ground, kept);
  if (count == 0) return std::nullopt;
  // The draw is uniform over the qualifying cells: with count 3 and pick 1, the second qualifying
  // cell in column-major order is returned.
  int pick = random.Random(count);
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (isNewStackCell(board, ground, kept, c, r) && pick-- == 0) return TilePlace{c, r, 1};
  return std::nullopt;
}
