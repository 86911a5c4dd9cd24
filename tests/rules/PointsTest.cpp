/*
 * Checks PairPoints: 10 per difficulty, plus tiles, minus seconds div 5, at least 1.
 */
#include <gtest/gtest.h>

#include "rules/Points.h"

namespace {

TEST(Points, FollowTheFormula) {
  EXPECT_EQ(PairPoints(2, 60, 35), 73);
  EXPECT_EQ(PairPoints(1, 4, 500), 1);
  EXPECT_EQ(PairPoints(3, 0, 0), 30);
}

}  // namespace
