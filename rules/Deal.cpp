/*
 * Deals by drawing random cells until the layout's tile count is spent, placing each queue tile at
 * that stack's remaining height and lowering it.
 */
#include "rules/Deal.h"

void Deal(const Layout& layout, BoardGrid& board, QueueSlots& queue, int kindCount, Pcg32& random) {
  auto heights = layout.heights;
  std::int32_t remaining = layout.tileCount;
  do {
    const int c = random.Random(kColumns) + 1;
    const int r = random.Random(kRows) + 1;
    std::int8_t& height = heights[c - 1][r - 1];
    // A spent or unused cell is simply drawn again.
    if (height == 0) continue;
    board(c, r, height) = TakeTile(queue, kindCount, random);
    --height;
    --remaining;
  } while (remaining != 0);
}
