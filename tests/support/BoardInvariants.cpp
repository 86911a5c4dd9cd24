#include "support/BoardInvariants.h"

#include "support/StateInvariants.h"

std::string BrokenInvariant(const TFgame& game) {
  if (auto fault = BrokenInvariant(game.State); !fault.empty()) return fault;
  if (game.PieceTimer.Enabled() == game.State.Paused)
    return "the piece timer disagrees with Paused";
  return "";
}
