#pragma once
// A player for the tests: it finds a free pair with the game's own rules and clicks both
// tiles, as a person would, through the application's input.
#include "game/Game.h"
#include "support/TestApp.h"

class PlayerBot {
 public:
  PlayerBot(TestApp& t, TFgame& game) : t_(t), game_(game) {}

  // Clicks away one free pair; false when the board has none.
  bool PlayPair();
  // Plays pairs, letting thinkMs pass before each, until the game ends; true when it is won.
  // When no pair is free it waits for the piece timer to change the board, and gives up on a
  // board that stays stalled.
  bool PlayGame(int thinkMs);
  void ClickCell(int c, int r);

 private:
  TestApp& t_;
  TFgame& game_;
};
