#include "support/BoardInvariants.h"

#include "support/StateInvariants.h"

std::string BrokenInvariant(const TFgame& game) {
  if (auto fault = BrokenInvariant(game.State); !fault.empty()) return fault;
  if (game.PieceTimer.Enabled() == game.State.Paused)
    return "the piece timer disagrees with Paused";
  // An ended game shows its message until its Ok hides the window.
  if (game.MessageWaiting() != (game.Ended() && game.Showing()))
    return "the message panel disagrees with the game's end";
  return "";
}
