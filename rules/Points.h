#pragma once
// What a pair scores.
#include <cstdint>

// Points for a pair: 10 per difficulty plus tiles left, less a point per five seconds; at least 1.
std::int32_t PairPoints(int difficulty, std::int32_t pieceCount, std::int32_t seconds);
