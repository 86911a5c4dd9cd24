// Starting a game: clearing the board and dealing a layout file.
#include <filesystem>

#include "game/GameWindow.h"

void TFgame::FormatSurface() {
  PieceTimer.SetEnabled(false);
  Board.Clear();
  drawBackground();
  Score = 0;
  Lscores.SetCaption("Scores: 0");
  Seconds = 0;
  Unit.TileQueue = {};
  Unit.PieceSelected = false;
  clearHint();
  Helps = {};
}

void TFgame::NewLayout() {
  FormatSurface();
  AddComment(LayoutFile);
  // The whole file is read and checked before a tile is dealt.
  const Layout layout = ReadLayout(LayoutFile);
  PieceCount = layout.tileCount;
  Unit.KindCount = KindCountFor(layout.tileCount);
  FixQueue();
  Deal(layout, Board, Unit.TileQueue, Unit.KindCount);
  Unit.MaxPieces = MaxPiecesFor(layout.tileCount);
  PieceTimer.SetInterval(14000 - 3500 * Difficulty);
  PauseSurface(false);
  AddComment("New game starts(" + std::filesystem::path(LayoutFile).filename().string() +
             ". Difficulty " + std::to_string(Difficulty) + "/3.)");
}

void TFgame::FixQueue() {
  ::FixQueue(Unit.TileQueue, Unit.KindCount);
}
