#pragma once
// A player for the tests: it finds a free pair as the state's bot does and clicks both tiles,
// as a person would, through the application's input.
#include <functional>
#include <optional>
#include <utility>

#include "game/GameWindow.h"
#include "support/StateBot.h"
#include "support/TestApp.h"

class PlayerBot {
 public:
  PlayerBot(TestApp& t, TFgame& game) : t_(t), game_(game) {}

  void ClickCell(int c, int r);
  // Two free top tiles of one kind, if the board has them.
  std::optional<std::pair<Cell, Cell>> FindFreePair() const;
  // Clicks away a free pair, running `between` (the clock moving on, say) between the two
  // clicks, after which the second tile is looked for again. False when no pair is free.
  bool PlayPair(const std::function<void()>& between = {});
  // Selects and lets go a free tile away from the last selection's cell, which the piece
  // timer never fills: a board with no free pair then gets its tiles elsewhere.
  void MoveLastSelection();
  // Plays pairs, letting thinkMs pass before each and between its clicks, until the game
  // ends; true when it is won. When no pair is free it moves the last selection and waits
  // for the piece timer, and gives up on a board that stays stalled.
  bool PlayGame(int thinkMs);

 private:
  void advance(int ms) { t_.app().AdvanceClock(static_cast<std::uint64_t>(ms)); }

  TestApp& t_;
  TFgame& game_;
  int moves_ = 0;  // of the last selection, so far
};
