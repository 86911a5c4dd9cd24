#include "rules/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The reference generator's first outputs for seed 42 on stream 54.
TEST(Random, GivesTheReferenceSequence) {
  Pcg32 random(42, 54);
  for (const std::uint32_t expected :
       {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
    EXPECT_EQ(random.Next(), expected);
}

TEST(Random, ASeedRepeatsItsSequenceAndSeedsDiffer) {
  Pcg32 first(7), again(7), other(8);
  int differing = 0;
  for (int i = 0; i < 100; ++i) {
    const int a = first.Random(1000);
    EXPECT_EQ(a, again.Random(1000));
    differing += a != other.Random(1000) ? 1 : 0;
  }
  EXPECT_GT(differing, 90);
}

TEST(Random, RandomIsZeroForNoChoiceAndUniformOverTheRange) {
  Pcg32 random(1);
  for (const int n : {0, -1, -100, 1}) EXPECT_EQ(random.Random(n), 0) << n;
  // Draws from a range that 2^32 does not divide: the rejection keeps every value equally
  // likely, within a few per cent over 60,000 draws.
  constexpr int kRange = 12;
  constexpr int kDraws = 60000;
  std::array<int, kRange> seen{};
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.Random(kRange);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, kRange);
    ++seen[static_cast<std::size_t>(value)];
  }
  for (const int count : seen) EXPECT_NEAR(count, kDraws / kRange, kDraws / kRange / 20);
}

}  // namespace
