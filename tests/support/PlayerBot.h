#pragma once
// A player for the headless program: finds a free pair by the game's own rules and clicks
// both tiles where a player would, through the window's input.
#include <functional>
#include <optional>
#include <utility>

#include "game/Game.h"

class PlayerBot {
 public:
  using ClickCell = std::function<void(int c, int r)>;
  PlayerBot(TFgame& game, ClickCell click) : game_(game), click_(std::move(click)) {}

  // Two free top tiles of one kind, if the board has them.
  std::optional<std::pair<Cell, Cell>> FindFreePair() const;
  // Clicks a free pair; between the two clicks runs `between` (the clock moving on, say),
  // after which the second tile is looked for again. False when the board has no free pair.
  bool PlayPair(const std::function<void()>& between = {});
  // Selects and lets go a free tile away from the last selection's cell, which the piece
  // timer never fills: a board with no free pair then gets its tiles elsewhere.
  void MoveLastSelection();
  // Plays pairs until the game ends, advancing the clock by stepMs around every click and,
  // moving the last selection, whenever no pair is free. False when it has not ended after
  // maxSteps steps.
  bool PlayToTheEnd(const std::function<void(int ms)>& advanceClock, int stepMs, int maxSteps);

 private:
  bool isFree(Cell cell) const;
  std::optional<Cell> freePartner(Cell of) const;

  TFgame& game_;
  ClickCell click_;
  int nudges_ = 0;
};
