/*
 * Tests that a tile queue, fixed and then drawn from with a seeded generator, keeps its tiles in
 * identical pairs taken two at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/TileQueue.h"

namespace {

TEST(TileQueue, KeepsIdenticalPairsAndTwentyNineOrThirtyTiles) {
  // A fixed seed makes each run draw the same tiles.
  Pcg32 random(7);
  QueueSlots queue{};
  FixQueue(queue, 35, random);
  for (int i = 0; i < kQueueLength; i += 2) EXPECT_EQ(queue[i], queue[i + 1]);
  for (int take = 0; take < 200; ++take) {
    const int first = TakeTile(queue, 35, random);
    const int second = TakeTile(queue, 35, random);
    EXPECT_EQ(first, second) << "take " << take;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 35);
    // Held tiles are the nonzero slots, counted after each pair is taken.
    const auto held = std::ranges::count_if(queue, [](std::int8_t k) { return k != 0; });
    EXPECT_TRUE(held == 29 || held == 30);
    EXPECT_NE(queue[0], 0);
  }
}

}  // namespace
