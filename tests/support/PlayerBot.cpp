#include "support/PlayerBot.h"

#include <map>
#include <vector>

#include "platform/Menu.h"

void PlayerBot::ClickCell(int c, int r) {
  // The middle of the cell's fixed grid square, in window pixels below the menu bar.
  t_.Click(40 * c + 60, 40 * r + 20 + platform::MenuBar::kHeight);
}

bool PlayerBot::PlayPair() {
  std::map<int, std::vector<Cell>> freeByKind;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const int top = game_.Board.TopLayer(c, r);
      if (top == 0 || IsBlocked(game_.Board, c, r, top)) continue;
      auto& cells = freeByKind[game_.Board(c, r, top)];
      cells.push_back({c, r});
      if (cells.size() < 2) continue;
      ClickCell(cells[0].c, cells[0].r);
      ClickCell(cells[1].c, cells[1].r);
      return true;
    }
  return false;
}

bool PlayerBot::PlayGame(int thinkMs) {
  // A board can stall: no free pair, and no stack that the timer may drop onto.
  constexpr int kPatience = 100;
  int idle = 0;
  while (!game_.Ended() && idle < kPatience) {
    const std::int32_t before = game_.PieceCount;
    t_.app().AdvanceClock(static_cast<std::uint64_t>(thinkMs));
    if (!game_.Ended()) PlayPair();
    idle = game_.PieceCount == before ? idle + 1 : 0;
  }
  return game_.Ended() && game_.Lheadline.Caption() == "You win";
}
