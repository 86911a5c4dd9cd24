#pragma once
// A pair the player could take now: two free top tiles of the same face.
#include <optional>

#include "rules/BoardGrid.h"

struct TilePair {
  TilePlace first, second;
  bool operator==(const TilePair&) const = default;
};

// The first free pair in reading order (rows top down, columns left to right); none when no
// two free top tiles share a face.
std::optional<TilePair> FindFreePair(const BoardGrid& board);

// What a hint costs: the points its pair would score now, so that a hinted pair gains nothing.
std::int32_t HintCost(int difficulty, std::int32_t pieceCount, std::int32_t seconds);
