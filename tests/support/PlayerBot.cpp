#include "support/PlayerBot.h"

#include <vector>

#include "platform/Menu.h"

void PlayerBot::ClickCell(int c, int r) {
  // The middle of the cell's fixed grid square, in window pixels below the menu bar.
  t_.Click(40 * c + 60, 40 * r + 20 + platform::MenuBar::kHeight);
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

void PlayerBot::MoveLastSelection() {
  const std::vector<Cell> cells = FreeTilesAwayFromSelection(game_.State);
  if (cells.empty()) return;
  // Taking each free tile in turn lets every other stack receive tiles.
  const Cell cell = cells[static_cast<std::size_t>(moves_++) % cells.size()];
  if (game_.State.PieceSelected) ClickCell(game_.State.SelCol, game_.State.SelRow);
  ClickCell(cell.c, cell.r);
  ClickCell(cell.c, cell.r);
}

bool PlayerBot::PlayGame(int thinkMs) {
  // A board can stall: no free pair, and no stack that the timer may drop onto.
  constexpr int kPatience = 100;
  int idle = 0;
  while (!game_.Ended() && idle < kPatience) {
    const std::int32_t before = game_.State.PieceCount;
    advance(thinkMs);
    if (!game_.Ended() && !PlayPair([&] { advance(thinkMs); })) MoveLastSelection();
    idle = game_.State.PieceCount == before ? idle + 1 : 0;
  }
  return game_.Ended() && game_.Lheadline.Caption() == "You win";
}
