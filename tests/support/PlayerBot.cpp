#include "support/PlayerBot.h"

#include <vector>

#include "platform/Menu.h"

void PlayerBot::ClickCell(int c, int r) {
  // The middle of the cell's fixed grid square, in window pixels below the menu bar.
  t_.Click(40 * c + 60, 40 * r + 20 + platform::MenuBar::kHeight);
}

bool PlayerBot::isFree(Cell cell) const {
  const int top = game_.State.Board.TopLayer(cell.c, cell.r);
  return top > 0 && !IsBlocked(game_.State.Board, cell.c, cell.r, top);
}

std::optional<Cell> PlayerBot::freePartner(Cell of) const {
  const int kind = game_.State.Board(of.c, of.r, game_.State.Board.TopLayer(of.c, of.r));
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      const Cell cell{c, r};
      if ((c != of.c || r != of.r) && isFree(cell) &&
          game_.State.Board(c, r, game_.State.Board.TopLayer(c, r)) == kind)
        return cell;
    }
  return std::nullopt;
}

std::optional<std::pair<Cell, Cell>> PlayerBot::FindFreePair() const {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      const Cell cell{c, r};
      if (!isFree(cell)) continue;
      if (const auto partner = freePartner(cell)) return std::pair{cell, *partner};
    }
  return std::nullopt;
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
  const auto partner = freePartner(pair->first);
  const Cell second = partner ? *partner : pair->first;
  ClickCell(second.c, second.r);
  return true;
}

void PlayerBot::MoveLastSelection() {
  std::vector<Cell> cells;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (isFree({c, r}) && (c != game_.State.SelCol || r != game_.State.SelRow))
        cells.push_back({c, r});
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
