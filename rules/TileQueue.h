#pragma once
// The tile queue: the kinds that come next, drawn in identical pairs.
#include <array>
#include <cstdint>

#include "rules/Random.h"

inline constexpr int kQueueLength = 30;

// Slot 0 is the head; 0 marks an empty slot.
using QueueSlots = std::array<std::int8_t, kQueueLength>;

// Moves the queue up past an emptied head and draws identical pairs into empty slot pairs.
void FixQueue(QueueSlots& queue, int kindCount, Pcg32& random);
// Reads the head, empties it and refills the queue.
std::int8_t TakeTile(QueueSlots& queue, int kindCount, Pcg32& random);
