/*
 * Checks FindFreePair, which looks for two top tiles of one kind that are both free on their
 * layer. Also checks HintCost, which charges what that pair would score but at least one point.
 */
#include "rules/FreePair.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Tiles = std::vector<std::tuple<int, int, int, int>>;  // column, row, layer, kind

// Each tuple places one tile of the given kind; nothing beneath it is filled in.
BoardGrid boardOf(const Tiles& tiles) {
  BoardGrid board;
  for (const auto& [c, r, l, kind] : tiles) board(c, r, l) = kind;
  return board;
}

TEST(FreePair, IsFoundOnlyAmongFreeTopTilesOfOneFace) {
  const struct {
    const char* what;
    Tiles tiles;
    std::optional<TilePair> pair;
  } cases[] = {
      {"an empty board", {}, std::nullopt},
      {"two free tiles of one face", {{3, 2, 1, 7}, {9, 5, 1, 7}}, TilePair{{3, 2, 1}, {9, 5, 1}}},
      {"two free tiles of different faces", {{3, 2, 1, 7}, {9, 5, 1, 8}}, std::nullopt},
      {"one of them hemmed in on its layer",
       {{3, 2, 1, 7}, {8, 5, 1, 1}, {9, 5, 1, 7}, {10, 5, 1, 2}},
       std::nullopt},
      {"the face only under a top tile", {{3, 2, 1, 7}, {9, 5, 1, 7}, {9, 5, 2, 4}}, std::nullopt},
      {"a pair only on a higher layer, the layer below blocked",
       {{4, 6, 1, 3}, {5, 6, 1, 9}, {5, 6, 2, 9}, {6, 6, 1, 3}, {16, 1, 1, 9}},
       TilePair{{16, 1, 1}, {5, 6, 2}}},
      {"the edge columns are always free",
       {{1, 4, 1, 5}, {2, 4, 1, 6}, {15, 4, 1, 7}, {16, 4, 1, 5}},
       TilePair{{1, 4, 1}, {16, 4, 1}}},
  };
  // The pair comes in reading order, earlier row first: (16,1,1) precedes (5,6,2), whose
  // neighbours are only one high and so leave layer 2 free.
  for (const auto& test : cases) {
    const auto pair = FindFreePair(boardOf(test.tiles));
    ASSERT_EQ(pair.has_value(), test.pair.has_value()) << test.what;
    if (!pair) continue;
    EXPECT_EQ(pair->first, test.pair->first) << test.what;
    EXPECT_EQ(pair->second, test.pair->second) << test.what;
  }
}

TEST(FreePair, AHintCostsWhatItsPairWouldScoreAndAtLeastOne) {
  // Difficulty 2, 62 tiles before the pair, 35 seconds: 20 + 60 - 7.
  EXPECT_EQ(HintCost(2, 62, 35), 73);
  // With 6 tiles and 500 seconds the cost sits at its floor of 1.
  EXPECT_EQ(HintCost(1, 6, 500), 1);
}

}  // namespace
