/*
 * Board rules used by play and by file reading: counting tiles, keeping the queue of tile kinds
 * full, reading layout files with checks, dealing a layout onto the board, scoring a pair, and
 * finding where a dropped tile may land. The queue refills in pairs of one random kind, and Deal
 * draws every tile from it. Every refusal of a play file goes through RefusePlayFile as a
 * RuntimeError whose text names the file.
 */
#include "rules/Board.h"

#include <algorithm>

#include "platform/Convert.h"
#include "platform/Errors.h"
#include "rules/ScrambledLines.h"

int BoardGrid::CountTiles() const {
  int count = 0;
  for (const auto& column : cells_)
    for (const auto& cell : column)
      count += static_cast<int>(std::ranges::count_if(cell, [](std::int32_t k) { return k != 0; }));
  return count;
}

void FixQueue(QueueSlots& queue, int kindCount, Pcg32& random) {
  // One pass moves each gap one slot toward the tail. After a take, the gap ends in slot 29; the
  // next take pushes a new gap behind it, and the two empty slots are filled together with one
  // kind.
  for (int i = 0; i + 1 < kQueueLength; ++i) {
    if (queue[i] == 0) {
      queue[i] = queue[i + 1];
      queue[i + 1] = 0;
    }
    if (queue[i] == 0 && queue[i + 1] == 0) {
      // Shifted by one, so 0 stays reserved for empty.
      const auto kind = static_cast<std::int8_t>(random.Random(kindCount) + 1);
      queue[i] = kind;
      queue[i + 1] = kind;
    }
  }
}

std::int8_t TakeTile(QueueSlots& queue, int kindCount, Pcg32& random) {
  const std::int8_t head = queue[0];
  // The emptied head is closed up by FixQueue.
  queue[0] = 0;
  FixQueue(queue, kindCount, random);
  return head;
}

void RefusePlayFile(std::string_view kind, const std::string& path, const std::string& reason) {
  throw platform::RuntimeError("The " + std::string(kind) + " " + path +
                               " cannot be played: " + reason);
}

std::int32_t NumberOfPlayFile(std::string_view kind, const std::string& path,
                              const std::string& what, const std::string& text) {
  try {
    return platform::StrToInt(text);
  } catch (const platform::ConvertError&) {
    // RefusePlayFile always throws, so nothing falls through to the end of the function.
    RefusePlayFile(kind, path, what + " is '" + text + "', not a whole number");
  }
}

Layout ReadLayout(const std::string& path, std::string_view kind) {
  ScrambledFileReader file(path);
  return ReadLayout(file, path, kind);
}

Layout ReadLayout(ScrambledFileReader& file, const std::string& path, std::string_view kind) {
  const auto refuse = [&](const std::string& reason) { RefusePlayFile(kind, path, reason); };
  Layout layout;
  layout.tileCount = NumberOfPlayFile(kind, path, "its tile count", file.ReadLn());
  for (int r = 1; r <= kRows; ++r) {
    const std::string line = file.ReadLn();
    for (int c = 1; c <= kColumns; ++c) {
      // Each height is one character; columns beyond the end of a short line are read as empty
      // text.
      const std::string digit = c <= static_cast<int>(line.size()) ? line.substr(c - 1, 1) : "";
      const std::string stack =
          "the stack at column " + std::to_string(c) + ", row " + std::to_string(r);
      const std::int32_t height = NumberOfPlayFile(kind, path, stack, digit);
      if (height < 0 || height > kLayers)
        refuse(stack + " is " + std::to_string(height) + " high, and the board has 5 layers");
      layout.heights[c - 1][r - 1] = static_cast<std::int8_t>(height);
    }
  }
  int sum = 0;
  for (const auto& column : layout.heights)
    for (const std::int8_t h : column) sum += h;
  // Checked only after every height is read, so the sum covers the whole board.
  if (layout.tileCount < 1) refuse("its tile count is " + std::to_string(layout.tileCount));
  if (layout.tileCount != sum)
    refuse("its tile count " + std::to_string(layout.tileCount) + " differs from the " +
           std::to_string(sum) + " tiles of its stacks");
  // A saved game is the player's own position: it comes back even when it can no longer end.
  if (kind == "layout file")
    if (const auto reason = WhyItCannotEnd(layout)) refuse(*reason);
  return layout;
}

std::optional<std::string> WhyItCannotEnd(const Layout& layout) {
  // With more than one kind the queue's pairs differ sooner or later, so tiles are dropped
  // and the game can be lost; with one kind nothing is ever dropped (a tile never lands on
  // its own kind) and only pairs of top tiles from two different stacks end it.
  if (KindCountFor(layout.tileCount) > 1) return std::nullopt;
  if (layout.tileCount == 1) return "its one tile can never make a pair, so its game never ends";
  int tallest = 0;
  for (const auto& column : layout.heights)
    for (const std::int8_t h : column) tallest = std::max<int>(tallest, h);
  // Each pair takes a tile from two stacks: the tallest one cannot be brought down to one
  // tile when the others together have fewer tiles than it has less one.
  if (tallest <= layout.tileCount - tallest + 1) return std::nullopt;
  return "all its tiles are of one kind, so none is ever dropped, and its stack of " +
         std::to_string(tallest) + " cannot be cleared in pairs, so its game never ends";
}

int KindCountFor(std::int32_t tileCount) {
  // For example, 40 tiles give 13 kinds, and never more than kMaxKinds.
  return std::min<std::int32_t>(tileCount / 3, kMaxKinds);
}

std::int32_t MaxPiecesFor(std::int32_t tileCount) {
  // For example, 40 tiles give a loss limit of 50 pieces.
  return tileCount + tileCount / 4;
}

void Deal(const Layout& layout, BoardGrid& board, QueueSlots& queue, int kindCount, Pcg32& random) {
  auto heights = layout.heights;
  std::int32_t remaining = layout.tileCount;
  // remaining starts at tileCount, which ReadLayout requires to equal the sum of heights. Each
  // stack is filled from its top layer down, and picks of cells that are already full are simply
  // drawn again.
  do {
    const int c = random.Random(kColumns) + 1;
    const int r = random.Random(kRows) + 1;
    std::int8_t& height = heights[c - 1][r - 1];
    if (height == 0) continue;
    board(c, r, height) = TakeTile(queue, kindCount, random);
    --height;
    --remaining;
  } while (remaining != 0);
}

std::int32_t PairPoints(int difficulty, std::int32_t pieceCount, std::int32_t seconds) {
  // For example, difficulty 2 with 40 pieces after 63 seconds gives 20 + 40 − 12 = 48; the score
  // is never below 1.
  return std::max(1, 10 * difficulty + pieceCount - seconds / 5);
}

bool CanTake(const BoardGrid& board, int c, int r, int headKind) {
  // A stack can take a tile only when it holds one, has its top layer free and its top tile is of
  // another kind.
  if (board(c, r, 1) == 0 || board(c, r, kLayers) != 0) return false;
  return board(c, r, board.TopLayer(c, r)) != headKind;
}

std::optional<DropSpot> FindDropSpot(const BoardGrid& board, int headKind, std::optional<Cell> kept,
                                     Pcg32& random) {
  // Tries at most kDropAttempts random cells, skipping the kept one, so nullopt can come back even
  // when a spot exists; AnyStackCanTake checks every cell.
  for (int attempt = 0; attempt < kDropAttempts; ++attempt) {
    const int c = random.Random(kColumns) + 1;
    const int r = random.Random(kRows) + 1;
    if (kept == Cell{c, r} || !CanTake(board, c, r, headKind)) continue;
    // The tile lands one layer above the stack's top.
    return DropSpot{c, r, board.TopLayer(c, r) + 1};
  }
  return std::nullopt;
}

bool AnyStackCanTake(const BoardGrid& board, int headKind, std::optional<Cell> kept) {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (kept != Cell{c, r} && CanTake(board, c, r, headKind)) return true;
  return false;
}
