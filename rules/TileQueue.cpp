/*
 * Keeps the tile queue filled: taking the head shifts each later kind up one slot, and new kinds
 * arrive in pairs.
 */
#include "rules/TileQueue.h"

void FixQueue(QueueSlots& queue, int kindCount, Pcg32& random) {
  for (int i = 0; i + 1 < kQueueLength; ++i) {
    if (queue[i] == 0) {
      queue[i] = queue[i + 1];
      queue[i + 1] = 0;
    }
    // A lone empty tail slot waits until the next take empties its neighbour too.
    if (queue[i] == 0 && queue[i + 1] == 0) {
      const auto kind = static_cast<std::int8_t>(random.Random(kindCount) + 1);
      queue[i] = kind;
      queue[i + 1] = kind;
    }
  }
}

std::int8_t TakeTile(QueueSlots& queue, int kindCount, Pcg32& random) {
  const std::int8_t head = queue[0];
  queue[0] = 0;
  FixQueue(queue, kindCount, random);
  return head;
}
