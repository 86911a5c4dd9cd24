#include "support/BoardInvariants.h"

#include <algorithm>

namespace {

std::string at(int c, int r, int l) {
  return " at " + std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(l);
}

std::string boardFault(const TFgame& game, int maxKind) {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      for (int l = 1; l <= game.Board.TopLayer(c, r); ++l) {
        const int kind = game.Board(c, r, l);
        if (kind == 0) return "a gap in a stack" + at(c, r, l);
        if (kind < 1 || kind > maxKind) return "kind " + std::to_string(kind) + at(c, r, l);
      }
  if (game.PieceCount != game.Board.CountTiles())
    return "PieceCount " + std::to_string(game.PieceCount) + " but " +
           std::to_string(game.Board.CountTiles()) + " tiles on the board";
  return "";
}

// Pairs lie in slots (0, 1), (2, 3)... with 30 tiles; with 29 the head is the second of a
// pair already taken, and the pairs follow it.
std::string queueFault(const QueueSlots& queue, int maxKind) {
  const auto tiles = std::ranges::count_if(queue, [](std::int8_t k) { return k != 0; });
  if (tiles != 29 && tiles != 30) return "the queue holds " + std::to_string(tiles) + " tiles";
  for (int i = 0; i < tiles; ++i)
    if (queue[i] < 1 || queue[i] > maxKind)
      return "queue slot " + std::to_string(i) + " out of range";
  for (int i = static_cast<int>(30 - tiles); i + 1 < tiles; i += 2)
    if (queue[i] != queue[i + 1])
      return "queue slots " + std::to_string(i) + " and the next differ";
  return "";
}

}  // namespace

std::string BrokenInvariant(const TFgame& game) {
  const int maxKind = std::max(1, game.Unit.KindCount);
  if (auto fault = boardFault(game, maxKind); !fault.empty()) return fault;
  if (auto fault = queueFault(game.Unit.TileQueue, maxKind); !fault.empty()) return fault;
  if (!game.Ended() && game.PieceCount >= game.Unit.MaxPieces)
    return "the loss limit was reached and the game goes on";
  if (game.PieceTimer.Enabled() == game.Unit.Paused) return "the piece timer disagrees with Paused";
  return "";
}
