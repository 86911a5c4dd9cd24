#pragma once
// Where the piece timer drops the tile at the queue's head.
#include <optional>

#include "rules/BoardGrid.h"
#include "rules/Random.h"

inline constexpr int kDropAttempts = 1000;

// Whether the stack at (c, r) may take a tile of the head's kind: it holds tiles, is not
// full, and its top is of another kind.
bool CanTake(const BoardGrid& board, int c, int r, int headKind);
// Up to 1000 random cells that can take the head's tile, never the kept cell (a selected
// tile's); the place the tile lands on.
std::optional<TilePlace> FindDropSpot(const BoardGrid& board, int headKind,
                                      std::optional<Cell> kept, Pcg32& random);
// Whether any stack but the kept cell can take the head's tile, looking at every one.
bool AnyStackCanTake(const BoardGrid& board, int headKind, std::optional<Cell> kept);

// The empty cells of `ground` but the kept one, where a tile may start a new stack.
int EmptyCellsOf(const BoardGrid& board, const CellSet& ground, std::optional<Cell> kept);
// One of them drawn at random, the place the new stack's tile lands on; none when none is.
std::optional<TilePlace> FindNewStackSpot(const BoardGrid& board, const CellSet& ground,
                                          std::optional<Cell> kept, Pcg32& random);
