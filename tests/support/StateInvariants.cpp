#include "support/StateInvariants.h"

#include <algorithm>
#include <array>

namespace {

std::string at(int c, int r, int l) {
  return " at " + std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(l);
}

// Describes the first fault of the board, found to hold one.
std::string cellFault(const BoardGrid& board, int maxKind) {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      for (int l = 1; l <= kLayers; ++l) {
        const int kind = board(c, r, l);
        if (kind == 0 && l < board.TopLayer(c, r)) return "a gap in a stack" + at(c, r, l);
        if (kind < 0 || kind > maxKind) return "kind " + std::to_string(kind) + at(c, r, l);
      }
  return "a fault";
}

// One pass over the board without branches, as it runs after every event of the soak: a gap
// is an empty layer under a held one.
std::string boardFault(const GameState& state, int maxKind) {
  const auto limit = static_cast<unsigned>(maxKind);
  const auto cells = state.Board.Cells();
  unsigned faults = 0;
  int tiles = 0;
  for (const std::int32_t kind : cells) {
    faults |= static_cast<unsigned>(kind) > limit ? 1u : 0u;
    tiles += kind != 0 ? 1 : 0;
  }
  // Each entry above a cell's bottom layer against the one beneath it.
  static const auto aboveBottom = [] {
    std::array<unsigned, kColumns * kRows * kLayers> above{};
    for (std::size_t i = 0; i < above.size(); ++i) above[i] = i % kLayers != 0 ? 1u : 0u;
    return above;
  }();
  for (std::size_t i = 1; i < cells.size(); ++i)
    faults |= aboveBottom[i] & (cells[i] != 0 ? 1u : 0u) & (cells[i - 1] == 0 ? 1u : 0u);
  if (faults != 0) return cellFault(state.Board, maxKind);
  if (state.PieceCount != tiles)
    return "PieceCount " + std::to_string(state.PieceCount) + " but " + std::to_string(tiles) +
           " tiles on the board";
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

std::string BrokenInvariant(const GameState& state) {
  const int maxKind = std::max(1, state.KindCount);
  if (auto fault = boardFault(state, maxKind); !fault.empty()) return fault;
  if (auto fault = queueFault(state.TileQueue, maxKind); !fault.empty()) return fault;
  // A deal of fewer than four tiles starts at its limit (n + n div 4 = n), and the next drop
  // loses; beyond the limit, no game goes on.
  if (!state.Ended() && state.PieceCount > state.MaxPieces)
    return "PieceCount " + std::to_string(state.PieceCount) + " is past the loss limit " +
           std::to_string(state.MaxPieces) + " and the game goes on";
  if (state.Rules == RuleSet::Balanced &&
      state.LowestCount < state.PieceCount - state.DropsSinceLow)
    return "more tiles than the lowest count and the drops since allow";
  if (state.Score < 0) return "Score " + std::to_string(state.Score) + " is below 0";
  if (!state.Ended()) return IsStalled(state) ? "a game that can no longer change goes on" : "";
  if (!state.Paused) return "an ended game is not paused";
  if (state.End == GameEnd::Won && state.PieceCount > 1)
    return "won with " + std::to_string(state.PieceCount) + " tiles on the board";
  if (state.End == GameEnd::LostAtLimit && state.PieceCount < state.MaxPieces)
    return "lost at the limit with " + std::to_string(state.PieceCount) + " tiles of " +
           std::to_string(state.MaxPieces);
  if (state.End == GameEnd::LostStalled && !IsStalled(state))
    return "lost by a stall, yet the game could still change";
  if (state.End == GameEnd::LostWithoutProgress &&
      (state.Rules != RuleSet::Balanced || DropsLeft(state) > 0))
    return "lost without progress with " + std::to_string(DropsLeft(state)) + " drops left";
  return "";
}
