/*
 * Checks the board rules: dealing a layout into the board and tile queue, keeping the queue in
 * matched pairs, choosing where a dropped tile lands, blocking, pair scoring, and reading layout
 * files. MakeLayout and FilledRows build layouts in memory for the deal tests. The ReadLayout
 * tests write files through WriteScrambledLines, read them back, and check both the accepted
 * fields and the refusal messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/Errors.h"
#include "rules/Deal.h"
#include "rules/Drops.h"
#include "rules/LayoutFile.h"
#include "rules/Points.h"
#include "rules/ScrambledLines.h"
#include "support/Files.h"

namespace {

// A layout whose stack heights are given per row; the count is their sum unless stated.
Layout MakeLayout(const std::vector<std::string>& rows, int count = -1) {
  // Each row string needs a digit for every column, since all kColumns characters are read, and
  // rows left out are not written. {"2000000000000000"} gives a stack of 2 at column 1, row 1,
  // with a count of 2.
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

// Stack i in reading order goes to row i / kColumns, column i % kColumns. 7 tiles give a first row
// starting 5, 2, and 144 tiles give 28 stacks of five followed by one of four.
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
  // The expected figures match a third of the tiles, at most 35, for the kinds, and a quarter more
  // than the tiles, rounded down, for the piece limit: 105 tiles give 35 and 131, and 7 tiles give
  // 2 and 8.
  const struct {
    int tiles, kinds, maxPieces;
  } cases[] = {{100, 33, 125}, {105, 35, 131}, {144, 35, 180}, {7, 2, 8}, {2, 0, 2}};
  for (const auto& c : cases) {
    // Seeding with the tile count makes each case deal the same way on every run.
    Pcg32 random(static_cast<std::uint64_t>(c.tiles));
    const Layout layout = MakeLayout(FilledRows(c.tiles));
    EXPECT_EQ(KindCountFor(c.tiles), c.kinds);
    EXPECT_EQ(MaxPiecesFor(c.tiles), c.maxPieces);
    BoardGrid board;
    QueueSlots queue{};
    const int kinds = KindCountFor(c.tiles);
    // The queue is filled before Deal takes its pairs from it.
    FixQueue(queue, kinds, random);
    Deal(layout, board, queue, kinds, random);
    EXPECT_EQ(board.CountTiles(), c.tiles);
    std::map<int, int> dealt;
    for (int col = 1; col <= kColumns; ++col)
      for (int r = 1; r <= kRows; ++r) {
        const int h = layout.Height(col, r);
        for (int l = 1; l <= kLayers; ++l) {
          const int kind = board(col, r, l);
          // A tile is present on exactly the layers up to the layout's height, so stacks are solid
          // and have nothing above them.
          EXPECT_EQ(kind != 0, l <= h)
              << c.tiles << " tiles, cell " << col << "," << r << " layer " << l;
          if (kind != 0) {
            EXPECT_GE(kind, 1);
            // With zero kinds, as for 2 tiles, the tiles are still kind 1, hence the max.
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
  Deal(MakeLayout({"2000000000000000"}), board, queue, 0, random);
  EXPECT_EQ(board(1, 1, 1), 1);
  EXPECT_EQ(board(1, 1, 2), 1);
}

TEST(FixQueue, KeepsIdenticalPairsAndTwentyNineOrThirtyTiles) {
  Pcg32 random(7);
  QueueSlots queue{};
  FixQueue(queue, 35, random);
  // Slots are read in twos: each even slot and the one after it hold the same kind.
  for (int i = 0; i < kQueueLength; i += 2) EXPECT_EQ(queue[i], queue[i + 1]);
  for (int take = 0; take < 200; ++take) {
    const int first = TakeTile(queue, 35, random);
    const int second = TakeTile(queue, 35, random);
    EXPECT_EQ(first, second) << "take " << take;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 35);
    // A slot holding 0 is empty. After each pair of takes, 29 or 30 slots stay filled and the head
    // is never empty.
    const auto held = std::ranges::count_if(queue, [](std::int8_t k) { return k != 0; });
    EXPECT_TRUE(held == 29 || held == 30);
    EXPECT_NE(queue[0], 0);
  }
}

TEST(FindDropSpot, NeverPicksARejectedStack) {
  BoardGrid board;
  board(1, 1, 1) = 3;                               // the selected tile's cell
  for (int l = 1; l <= 5; ++l) board(2, 1, l) = 4;  // full
  board(3, 1, 1) = 7;                               // same kind as the head
  // Eligible stacks of two everywhere in rows 3 to 12; row 2 stays empty.
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 3; r <= kRows; ++r) {
      board(c, r, 1) = 8;
      board(c, r, 2) = 9;
    }
  Pcg32 random(11);
  for (int i = 0; i < 500; ++i) {
    // The spot is where the dropped tile lands, on top of a stack of two at layer 3. The test
    // expects row 2 and the empty rest of row 1 never to be picked.
    const auto spot = FindDropSpot(board, 7, Cell{1, 1}, random);
    ASSERT_TRUE(spot.has_value());
    EXPECT_GE(spot->r, 3);
    EXPECT_EQ(spot->layer, 3);
  }
  BoardGrid rejectedOnly;
  rejectedOnly(1, 1, 1) = 3;
  rejectedOnly(3, 1, 1) = 7;
  for (int l = 1; l <= 5; ++l) rejectedOnly(2, 1, l) = 4;
  EXPECT_FALSE(FindDropSpot(rejectedOnly, 7, Cell{1, 1}, random).has_value());
  EXPECT_FALSE(AnyStackCanTake(rejectedOnly, 7, Cell{1, 1}));
  // Without a selection, (1,1) is no longer rejected and is the only stack that can take the tile,
  // so it becomes the spot.
  EXPECT_TRUE(AnyStackCanTake(rejectedOnly, 7, std::nullopt)) << "with nothing selected";
  EXPECT_EQ(FindDropSpot(rejectedOnly, 7, std::nullopt, random)->c, 1);
  EXPECT_FALSE(FindDropSpot(BoardGrid{}, 1, std::nullopt, random).has_value()) << "empty board";
  EXPECT_FALSE(AnyStackCanTake(BoardGrid{}, 1, std::nullopt));
}

TEST(IsBlocked, OnlyBothNeighboursOnTheSameLayerBlock) {
  BoardGrid board;
  auto stack = [&](int c, int height) {
    for (int l = 1; l <= height; ++l) board(c, 5, l) = 1;
  };
  stack(1, 3);
  stack(2, 2);
  stack(3, 4);
  stack(4, 4);
  stack(15, 1);
  stack(16, 1);
  EXPECT_FALSE(IsBlocked(board, 1, 5, 3)) << "column 1";
  EXPECT_FALSE(IsBlocked(board, 16, 5, 1)) << "column 16";
  // Both sides, 3 and 4 high, reach layer 2.
  EXPECT_TRUE(IsBlocked(board, 2, 5, 2)) << "between 3 and 4 high";
  EXPECT_FALSE(IsBlocked(board, 3, 5, 4)) << "left neighbour only two high";
  EXPECT_FALSE(IsBlocked(board, 15, 5, 1)) << "right neighbour in column 16 counts, left is empty";
}

TEST(PairPoints, FollowTheFormula) {
  // The first case fits 10 per difficulty level plus the tile count, less a fifth of the seconds:
  // 20 + 60 - 7 = 73. The long time in the second case still scores 1.
  EXPECT_EQ(PairPoints(2, 60, 35), 73);
  EXPECT_EQ(PairPoints(1, 4, 500), 1);
  EXPECT_EQ(PairPoints(3, 0, 0), 30);
}

TEST(ReadLayout, ReadsThirteenLinesAndIgnoresTheRest) {
  TempDir dir;
  // The trailing xyz on the grid line and the line after the twelve grid lines must not change
  // what is read.
  std::vector<std::string> lines{"3", "1200000000000000xyz"};
  for (int r = 2; r <= 12; ++r) lines.push_back(std::string(16, '0'));
  lines.push_back("anything after the grid");
  WriteScrambledLines(dir.path() + "a.slo", lines);
  const Layout layout = ReadLayout(dir.path() + "a.slo");
  EXPECT_EQ(layout.tileCount, 3);
  EXPECT_EQ(layout.Height(1, 1), 1);
  EXPECT_EQ(layout.Height(2, 1), 2);
}

TEST(ReadLayout, RefusesFilesItCannotDeal) {
  TempDir dir;
  const std::string zeros(16, '0');
  auto grid = [&](const std::string& first) {
    std::vector<std::string> rows{first};
    for (int r = 2; r <= 12; ++r) rows.push_back(zeros);
    return rows;
  };
  // Each message is matched as a substring, so only the part naming the fault is fixed. A missing
  // file raises a different error, InOutError.
  const struct {
    const char* name;
    std::string count;
    std::vector<std::string> rows;
    std::string message;
  } cases[] = {
      {"height 6", "6", grid("6000000000000000"), "the stack at column 1, row 1 is 6 high"},
      {"count too big", "5", grid("4000000000000000"), "its tile count 5 differs from the 4 tiles"},
      {"count too small", "3", grid("4000000000000000"),
       "its tile count 3 differs from the 4 tiles"},
      {"count zero", "0", grid(zeros), "its tile count is 0"},
      // Text where a number belongs names the file too, as every other refusal does.
      {"count not a number", "12x", grid(zeros),
       "bad.slo cannot be played: its tile count is '12x', not a whole number"},
      {"short grid line", "1", grid("1"),
       "bad.slo cannot be played: the stack at column 2, row 1 is '', not a whole number"},
      {"letter in grid", "1", grid("1a00000000000000"),
       "bad.slo cannot be played: the stack at column 2, row 1 is 'a', not a whole number"},
      {"missing lines",
       "1",
       {"1000000000000000"},
       "bad.slo cannot be played: the stack at column 1, row 2 is '', not a whole number"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{c.count};
    lines.insert(lines.end(), c.rows.begin(), c.rows.end());
    const std::string path = dir.path() + "bad.slo";
    WriteScrambledLines(path, lines);
    try {
      ReadLayout(path);
      // Reached only when ReadLayout accepts a file it should refuse.
      ADD_FAILURE() << c.name;
    } catch (const platform::RuntimeError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
  EXPECT_THROW(ReadLayout(dir.path() + "missing.slo"), platform::InOutError);
}

// Up to five tiles are all of one kind, so nothing is ever dropped and only pairs from two
// stacks end the game: the tallest stack must not outnumber the others by more than one.
TEST(ReadLayout, RefusesLayoutsWhoseGameCouldNeverEnd) {
  TempDir dir;
  // 4100 is refused because 4 outnumbers 1 by three, while 3200 is kept because 3 outnumbers 2 by
  // one. Six and ten tiles are past five, so 5100 and two stacks of five are kept.
  const struct {
    const char* firstRow;
    int count;
    bool refused;
  } cases[] = {
      {"1000000000000000", 1, true},  {"2000000000000000", 2, true},
      {"1000000000000001", 2, false}, {"3000000000000000", 3, true},
      {"2100000000000000", 3, false}, {"1110000000000000", 3, false},
      {"3100000000000000", 4, true},  {"2200000000000000", 4, false},
      {"5000000000000000", 5, true},  {"4100000000000000", 5, true},
      {"3200000000000000", 5, false}, {"3010100000000000", 5, false},
      {"5100000000000000", 6, false}, {"5000000000000005", 10, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{std::to_string(c.count), c.firstRow};
    for (int r = 2; r <= 12; ++r) lines.push_back(std::string(16, '0'));
    const std::string path = dir.path() + "small.slo";
    WriteScrambledLines(path, lines);
    // ErrorOf yields "no error" when nothing is thrown, which is what the accepted cases expect.
    const std::string error = ErrorOf([&] { ReadLayout(path); });
    if (!c.refused) {
      EXPECT_EQ(error, "no error") << c.firstRow;
    } else {
      EXPECT_NE(error.find("cannot be played"), std::string::npos) << c.firstRow << ": " << error;
      EXPECT_NE(error.find("never ends"), std::string::npos) << c.firstRow << ": " << error;
    }
  }
}

TEST(ReadLayout, EveryShippedLayoutIsWellFormed) {
  // Every file in the source tree's data/Layout folder must read without throwing and hold at
  // least 60 tiles.
  for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_SOURCE_DIR "/data/Layout")) {
    const Layout layout = ReadLayout(entry.path().string());
    EXPECT_GE(layout.tileCount, 60) << entry.path();
  }
}

}  // namespace
