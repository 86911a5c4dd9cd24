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
  // Plays pairs, letting thinkMs pass before each and between its clicks, until the game
  // ends; true when it is won. When no pair is free it waits for the piece timer.
  bool PlayGame(int thinkMs);

 private:
  void advance(int ms) { t_.app().AdvanceClock(static_cast<std::uint64_t>(ms)); }

  TestApp& t_;
  TFgame& game_;
};
