/*
 * Counts the board's tiles by testing every entry of every stack for a nonzero kind.
 */
#include "rules/BoardGrid.h"

#include <algorithm>

int BoardGrid::CountTiles() const {
  int count = 0;
  for (const auto& column : cells_)
    for (const auto& cell : column)
      count += static_cast<int>(std::ranges::count_if(cell, [](std::int32_t k) { return k != 0; }));
  return count;
}
