#pragma once
// The promises of a layout, read from a layout file or from the start of a saved game: a
// well-formed grid that deals into solid stacks of kinds in range.
#include <algorithm>

#include "fuzz/Promise.h"
#include "rules/Deal.h"

inline void CheckWellFormed(const Layout& layout) {
  int sum = 0;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      Promise(layout.Height(c, r) >= 0 && layout.Height(c, r) <= kLayers, "heights are 0..5");
      sum += layout.Height(c, r);
    }
  Promise(layout.tileCount >= 1, "at least one tile");
  Promise(layout.tileCount == sum, "the tile count is the sum of the heights");
}

inline void CheckDeal(const Layout& layout, std::uint64_t seed) {
  Pcg32 random(seed);
  BoardGrid board;
  QueueSlots queue{};
  const int kindCount = KindCountFor(layout.tileCount);
  FixQueue(queue, kindCount, random);
  Deal(layout, board, queue, kindCount, random);
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      Promise(board.TopLayer(c, r) == layout.Height(c, r), "each stack as high as the layout says");
      for (int l = 1; l <= board.TopLayer(c, r); ++l)
        Promise(board(c, r, l) >= 1 && board(c, r, l) <= std::max(1, kindCount),
                "solid stacks of kinds in range");
    }
  Promise(board.CountTiles() == layout.tileCount, "the deal places every tile");
}
