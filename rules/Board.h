#pragma once
// The rules of the board that need no window: stacks, the tile queue, layout files,
// the deal, the free test, the drop search and points.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rules/Random.h"

inline constexpr int kColumns = 16;
inline constexpr int kRows = 12;
inline constexpr int kLayers = 5;
inline constexpr int kQueueLength = 30;
inline constexpr int kMaxKinds = 35;
inline constexpr int kDropAttempts = 1000;

// Tile kinds by [column 1..16, row 1..12, layer 1..5]; 0 is no tile. The layers of a cell
// lie together, then the rows of a column.
class BoardGrid {
 public:
  std::int32_t& operator()(int c, int r, int l) { return cells_[c - 1][r - 1][l - 1]; }
  std::int32_t operator()(int c, int r, int l) const { return cells_[c - 1][r - 1][l - 1]; }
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

// Slot 0 is the head; 0 marks an empty slot.
using QueueSlots = std::array<std::int8_t, kQueueLength>;

// Moves the queue up past an emptied head and draws identical pairs into empty slot pairs.
void FixQueue(QueueSlots& queue, int kindCount, Pcg32& random);
// Reads the head, empties it and refills the queue.
std::int8_t TakeTile(QueueSlots& queue, int kindCount, Pcg32& random);

// Stack heights by [column 1..16][row 1..12] and the tile count of a layout file.
struct Layout {
  std::int32_t tileCount = 0;
  std::array<std::array<std::int8_t, kRows>, kColumns> heights{};
  std::int8_t Height(int c, int r) const { return heights[c - 1][r - 1]; }
};

class ScrambledFileReader;

// Reads the 13 scrambled lines of a layout file (later lines are not looked at). Reading
// errors carry the run time's messages; a file that is not well-formed, or holds text where
// a number belongs, is refused with a message that names it, as a `kind` ("layout file",
// "saved game"), and what is wrong.
Layout ReadLayout(const std::string& path, std::string_view kind = "layout file");
// The same from lines already open; path only names the file in messages.
Layout ReadLayout(ScrambledFileReader& file, const std::string& path,
                  std::string_view kind = "layout file");

// Why a game of this layout could be neither won nor lost, or none when it can end.
std::optional<std::string> WhyItCannotEnd(const Layout& layout);

// Raises "The <kind> <path> cannot be played: <reason>".
[[noreturn]] void RefusePlayFile(std::string_view kind, const std::string& path,
                                 const std::string& reason);
// The number a line of such a file holds; text that is not one is refused as above, with
// what the line is ("its tile count") and the text.
std::int32_t NumberOfPlayFile(std::string_view kind, const std::string& path,
                              const std::string& what, const std::string& text);

int KindCountFor(std::int32_t tileCount);
std::int32_t MaxPiecesFor(std::int32_t tileCount);

// Fills the layout's stacks from the top layer down with tiles taken from the queue, on
// cells drawn uniformly at random until all tiles are placed.
void Deal(const Layout& layout, BoardGrid& board, QueueSlots& queue, int kindCount, Pcg32& random);

// A top tile is blocked when both horizontal neighbours on its layer hold tiles;
// columns 1 and 16 are never blocked.
inline bool IsBlocked(const BoardGrid& board, int c, int r, int layer) {
  return c >= 2 && c <= kColumns - 1 && board(c - 1, r, layer) != 0 && board(c + 1, r, layer) != 0;
}

struct Cell {
  int c = 0, r = 0;
  bool operator==(const Cell&) const = default;
};

// Points for a pair: 10 per difficulty plus tiles left, less a point per five seconds; at least 1.
std::int32_t PairPoints(int difficulty, std::int32_t pieceCount, std::int32_t seconds);

struct DropSpot {
  int c = 0, r = 0, layer = 0;  // layer that receives the tile
};
// Whether the stack at (c, r) may take a tile of the head's kind: it holds tiles, is not
// full, and its top is of another kind.
bool CanTake(const BoardGrid& board, int c, int r, int headKind);
// Up to 1000 random cells that can take the head's tile, never the kept cell (a selected
// tile's).
std::optional<DropSpot> FindDropSpot(const BoardGrid& board, int headKind, std::optional<Cell> kept,
                                     Pcg32& random);
// Whether any stack but the kept cell can take the head's tile, looking at every one.
bool AnyStackCanTake(const BoardGrid& board, int headKind, std::optional<Cell> kept);
