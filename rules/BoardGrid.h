#pragma once
// The board: stacks of tile kinds on a grid of columns, rows and layers, and the free test.
#include <array>
#include <cstdint>
#include <span>

inline constexpr int kColumns = 16;
inline constexpr int kRows = 12;
inline constexpr int kLayers = 5;
inline constexpr int kMaxKinds = 35;

// A stack's place on the grid.
struct Cell {
  int c = 0, r = 0;
  bool operator==(const Cell&) const = default;
};

// A set of cells of the grid, by [column 1..16][row 1..12].
using CellSet = std::array<std::array<bool, kRows>, kColumns>;

// A tile's place: its stack and its layer.
struct TilePlace {
  int c = 0, r = 0, layer = 0;
  bool operator==(const TilePlace&) const = default;
};

// Tile kinds by [column 1..16, row 1..12, layer 1..5]; 0 is no tile. The layers of a cell
// lie together, then the rows of a column.
class BoardGrid {
 public:
  std::int32_t& operator()(int c, int r, int l) { return cells_[c - 1][r - 1][l - 1]; }
  std::int32_t operator()(int c, int r, int l) const { return cells_[c - 1][r - 1][l - 1]; }
  std::int32_t& operator()(const TilePlace& t) { return (*this)(t.c, t.r, t.layer); }
  std::int32_t operator()(const TilePlace& t) const { return (*this)(t.c, t.r, t.layer); }
  void Clear() { cells_ = {}; }
  // All entries in memory order: the layers of a cell, then the rows of a column.
  std::span<const std::int32_t, kColumns * kRows * kLayers> Cells() const {
    return std::span<const std::int32_t, kColumns * kRows * kLayers>(&cells_[0][0][0],
                                                                     kColumns * kRows * kLayers);
  }
  // The highest layer holding a tile; 0 for an empty stack.
  int TopLayer(int c, int r) const {
    for (int l = kLayers; l >= 1; --l)
      if ((*this)(c, r, l) != 0) return l;
    return 0;
  }
  int CountTiles() const;

 private:
  std::array<std::array<std::array<std::int32_t, kLayers>, kRows>, kColumns> cells_{};
};

// A top tile is blocked when both horizontal neighbours on its layer hold tiles;
// columns 1 and 16 are never blocked.
inline bool IsBlocked(const BoardGrid& board, int c, int r, int layer) {
  return c >= 2 && c <= kColumns - 1 && board(c - 1, r, layer) != 0 && board(c + 1, r, layer) != 0;
}
