#include "support/PlayerBot.h"

#include "platform/Menu.h"
#include "rules/BoardPixels.h"

void PlayerBot::ClickCell(int c, int r) {
  // In window pixels, below the menu bar.
  const platform::Point at = CellCentre({c, r});
  t_.Click(at.x, at.y + platform::MenuBar::kHeight);
}

std::optional<std::pair<Cell, Cell>> PlayerBot::FindFreePair() const {
  return ::FindFreePair(game_.State);
}

bool PlayerBot::PlayPair(const std::function<void()>& between) {
  // A selection left over would pair with, or be ended by, the first click.
  if (game_.State.PieceSelected) ClickCell(game_.State.SelCol, game_.State.SelRow);
  const auto pair = FindFreePair();
  if (!pair) return false;
  ClickCell(pair->first.c, pair->first.r);
  if (between) between();
  if (game_.Ended() || !game_.State.PieceSelected) return true;
  // A drop may have covered or hemmed in the partner; any free tile of the kind will do.
  const auto partner = FreePartner(game_.State, pair->first);
  const Cell second = partner ? *partner : pair->first;
  ClickCell(second.c, second.r);
  return true;
}

bool PlayerBot::PlayGame(int thinkMs) {
  // Every game ends, won or lost, long before this.
  constexpr int kMaxRounds = 10000;
  for (int round = 0; round < kMaxRounds && !game_.Ended(); ++round) {
    advance(thinkMs);
    if (!game_.Ended()) PlayPair([&] { advance(thinkMs); });
  }
  return game_.Ended() && game_.Lheadline.Caption() == "You win";
}
