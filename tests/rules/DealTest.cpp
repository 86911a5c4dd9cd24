/*
 * Checks Deal on layouts built in memory. Every stack is filled solidly, kinds stay in range, and
 * tiles come in pairs except one odd tile whose partner heads the queue. A two-tile layout uses
 * kind 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/Deal.h"

namespace {

// A layout whose stack heights are given per row; the count is their sum unless stated.
Layout MakeLayout(const std::vector<std::string>& rows, int count = -1) {
  // Digits are read for all kColumns positions of each given row, and rows left out are not
  // written.
  Layout layout;
  int sum = 0;
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
    for (int c = 1; c <= kColumns; ++c) {
      layout.heights[c - 1][r - 1] = static_cast<std::int8_t>(rows[r - 1][c - 1] - '0');
      sum += rows[r - 1][c - 1] - '0';
    }
  layout.tileCount = count < 0 ? sum : count;
  return layout;
}

// Stacks of five follow reading order, and the last one takes the remainder: 105 tiles make 21
// full stacks, 16 in row 1 and 5 in row 2.
std::vector<std::string> FilledRows(int tiles) {
  // Stacks of up to five, filled row by row.
  std::vector<std::string> rows(kRows, std::string(kColumns, '0'));
  for (int i = 0; tiles > 0; ++i) {
    const int h = std::min(tiles, 5);
    rows[i / kColumns][i % kColumns] = static_cast<char>('0' + h);
    tiles -= h;
  }
  return rows;
}

TEST(Deal, FillsEveryStackSolidlyWithPairsFromTheQueue) {
  const struct {
    int tiles, kinds, maxPieces;
  } cases[] = {{100, 33, 125}, {105, 35, 131}, {144, 35, 180}, {7, 2, 8}, {2, 0, 2}};
  for (const auto& c : cases) {
    Pcg32 random(static_cast<std::uint64_t>(c.tiles));
    const Layout layout = MakeLayout(FilledRows(c.tiles));
    EXPECT_EQ(KindCountFor(c.tiles), c.kinds);
    EXPECT_EQ(MaxPiecesFor(c.tiles), c.maxPieces);
    BoardGrid board;
    QueueSlots queue{};
    const int kinds = KindCountFor(c.tiles);
    // FixQueue runs first because Deal takes its pairs from the queue.
    FixQueue(queue, kinds, random);
    Deal(layout, board, queue, kinds, random);
    EXPECT_EQ(board.CountTiles(), c.tiles);
    std::map<int, int> dealt;
    for (int col = 1; col <= kColumns; ++col)
      for (int r = 1; r <= kRows; ++r) {
        const int h = layout.Height(col, r);
        for (int l = 1; l <= kLayers; ++l) {
          const int kind = board(col, r, l);
          // Every layer up to the height holds a tile, and every layer above it is empty.
          EXPECT_EQ(kind != 0, l <= h)
              << c.tiles << " tiles, cell " << col << "," << r << " layer " << l;
          if (kind != 0) {
            EXPECT_GE(kind, 1);
            EXPECT_LE(kind, std::max(kinds, 1));
            ++dealt[kind];
          }
        }
      }
    // Counting kinds: tiles come in pairs, except the split last pair of an odd count.
    // and its second tile heads the queue.
    std::vector<int> oddKinds;
    for (const auto& [kind, count] : dealt)
      if (count % 2 == 1) oddKinds.push_back(kind);
    if (c.tiles % 2 == 0) {
      EXPECT_TRUE(oddKinds.empty()) << c.tiles;
    } else {
      ASSERT_EQ(oddKinds.size(), 1u) << c.tiles;
      EXPECT_EQ(queue[0], oddKinds[0]);
    }
  }
}

TEST(Deal, WithOnlyTwoTilesBothAreKindOne) {
  BoardGrid board;
  QueueSlots queue{};
  Pcg32 random;
  FixQueue(queue, 0, random);
  // Two tiles get zero kinds, yet both land as kind 1, on layers 1 and 2 of column 1.
  Deal(MakeLayout({"2000000000000000"}), board, queue, 0, random);
  EXPECT_EQ(board(1, 1, 1), 1);
  EXPECT_EQ(board(1, 1, 2), 1);
}

}  // namespace
