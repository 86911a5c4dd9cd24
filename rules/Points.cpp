/*
 * Scores a pair: difficulty 2, 40 tiles and 103 seconds give 20 + 40 - 20 = 40.
 */
#include "rules/Points.h"

#include <algorithm>

std::int32_t PairPoints(int difficulty, std::int32_t pieceCount, std::int32_t seconds) {
  return std::max(1, 10 * difficulty + pieceCount - seconds / 5);
}
