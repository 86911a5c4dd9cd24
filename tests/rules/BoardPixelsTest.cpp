/*
 * Checks how board cells map to screen pixels: where tiles and markers are drawn, which sheet cell
 * a number picks, and which cell or stack a click lands on. HitCell reads only the flat grid.
 * HitStack also weighs the board's heights, so a click on a raised face goes to that stack even
 * where the face overhangs a neighbouring grid square. Fixed tables check single points, and a
 * random fill checks every pixel against the drawing order.
 */
#include "rules/BoardPixels.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "rules/Random.h"

namespace {

using Heights = std::vector<std::tuple<int, int, int>>;  // column, row, height

// Stacks are filled solid from layer 1 up to the given height, and each block holds its nonzero
// layer number.
BoardGrid stacksOf(const Heights& heights) {
  BoardGrid board;
  for (const auto& [c, r, height] : heights)
    for (int l = 1; l <= height; ++l) board(c, r, l) = l;
  return board;
}

TEST(BoardPixels, CornersCellsAndGridHits) {
  // A column or row step moves 40 px, so (16,12,1) sits 600 px right of and 440 px below (1,1,1).
  // Each layer up moves 3 px right and 5 px up, as (1,1,5) at (92,30) shows.
  EXPECT_EQ(TileCorner({1, 1, 1}), (runtime::Point{80, 50}));
  EXPECT_EQ(TileCorner({1, 1, 5}), (runtime::Point{92, 30}));
  EXPECT_EQ(TileCorner({16, 12, 1}), (runtime::Point{680, 490}));
  EXPECT_EQ(MarkerCorner({5, 4, 2}), (runtime::Point{249, 168}));
  EXPECT_EQ(SheetCell(1), (runtime::Point{0, 0}));
  EXPECT_EQ(SheetCell(7), (runtime::Point{0, 40}));
  EXPECT_EQ(SheetCell(35), (runtime::Point{160, 200}));
  // Grid squares start at x 80, y 40 and are 40 px wide. x -1 lies 81 px left of the grid, which
  // rounds down to three squares before column 1, giving column -2.
  const struct {
    int x, y, c, r;
  } hits[] = {{80, 40, 1, 1},     {119, 79, 1, 1},    {79, 40, 0, 1},
              {719, 519, 16, 12}, {720, 520, 17, 13}, {-1, -1, -2, -1}};
  for (const auto& h : hits) {
    const Cell cell = HitCell(h.x, h.y);
    EXPECT_EQ(cell.c, h.c) << h.x;
    EXPECT_EQ(cell.r, h.r) << h.y;
  }
}

// A stack of five at column 5, row 4 (its top block spans x 254..290, y 152..188), with a
// stack of two above it, single tiles left, right and below, and one up to the right.
TEST(BoardPixels, AClickTakesTheStackWhoseTileIsDrawnThere) {
  const BoardGrid board =
      stacksOf({{5, 4, 5}, {5, 3, 2}, {4, 4, 1}, {6, 4, 1}, {5, 5, 1}, {6, 3, 1}});
  // (253,151) misses the high face, which starts at x 254, but falls on the face of the stack of
  // two, whose corner is (243,125). (790,570) off the board comes back as the grid cell (18,14),
  // not as a marker value.
  const struct {
    const char* where;
    runtime::Point at;
    Cell stack;
  } points[] = {
      {"top 10 px of the high face, over the grid's row 3", {270, 153}, {5, 4}},
      {"top 10 px, the stack of two drawn beneath", {258, 161}, {5, 4}},
      {"right 12 px of the high face, over the grid's column 6", {288, 175}, {5, 4}},
      {"top right corner of the high face", {290, 152}, {5, 4}},
      {"just above the high face: the stack of two", {270, 150}, {5, 3}},
      {"just right of the high face: the tile beside it", {292, 180}, {6, 4}},
      {"the lowest tile's bottom edge, over the grid's row 5", {245, 205}, {5, 4}},
      {"the tile below, clear of the stack", {250, 240}, {5, 5}},
      {"the left tile, clear of the stack", {210, 190}, {4, 4}},
      {"the tile up to the right, clear of the stack", {310, 140}, {6, 3}},
      {"the middle of the high stack's own grid square", {260, 180}, {5, 4}},
      {"where no tile is drawn: the grid", {161, 171}, {3, 4}},
      {"the high tile's green corner, over the stack of two", {253, 151}, {5, 3}},
      {"off the board", {790, 570}, {18, 14}},
  };
  for (const auto& p : points) {
    const Cell hit = HitStack(board, p.at);
    EXPECT_EQ(hit, p.stack) << p.where << ": got " << hit.c << "," << hit.r;
  }
}

// Paints the blocks in the board's drawing order (rows top down, columns right to left,
// layers bottom up) and checks that every pixel of the surface is taken for the stack
// painted there last, and for the grid's cell where nothing is painted.
TEST(BoardPixels, EveryPixelIsTakenForTheTileSeenThere) {
  constexpr int kWidth = 800, kHeight = 581;
  Pcg32 random(17);
  for (int board = 0; board < 4; ++board) {
    BoardGrid grid;
    for (int c = 1; c <= kColumns; ++c)
      for (int r = 1; r <= kRows; ++r)
        for (int l = 1, height = random.Random(kLayers + 1); l <= height; ++l) grid(c, r, l) = 1;
    std::vector<std::optional<Cell>> painted(kWidth * kHeight);
    // Later writes overwrite earlier ones, so each pixel keeps the last block painted over it.
    for (int r = 1; r <= kRows; ++r)
      for (int c = kColumns; c >= 1; --c)
        for (int l = 1; l <= grid.TopLayer(c, r); ++l) {
          const runtime::Point corner = TileCorner({c, r, l});
          // Only a block's face counts, from corner +2 to +38: for (5,4,5), with its corner at
          // (252,150), that is x 254..290.
          for (int y = corner.y + 2; y <= corner.y + 38; ++y)
            for (int x = corner.x + 2; x <= corner.x + 38; ++x)
              painted[y * kWidth + x] = Cell{c, r};
        }
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // A pixel that no face covers is expected to fall through to its plain grid cell.
        const Cell expected = painted[y * kWidth + x].value_or(HitCell(x, y));
        // Only the first five mismatches of a board are reported, but wrong still counts them all.
        if (HitStack(grid, {x, y}) != expected && ++wrong <= 5)
          ADD_FAILURE() << "board " << board << " at " << x << "," << y;
      }
    EXPECT_EQ(wrong, 0) << "board " << board;
  }
}

TEST(BoardPixels, EveryCellsCentreIsClickedAsThatCellWhateverTheHeights) {
  BoardGrid full;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      for (int l = 1; l <= kLayers; ++l) full(c, r, l) = 1;
  for (const BoardGrid& board : {BoardGrid{}, full}) {
    for (int c = 1; c <= kColumns; ++c) {
      for (int r = 1; r <= kRows; ++r) {
        const runtime::Point at = CellCentre({c, r});
        EXPECT_EQ(HitCell(at.x, at.y), (Cell{c, r}));
        EXPECT_EQ(HitStack(board, at), (Cell{c, r}));
      }
    }
  }
}

}  // namespace
