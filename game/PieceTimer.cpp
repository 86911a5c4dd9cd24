// The piece timer's drops, pausing and the loss.
#include "game/GameWindow.h"

void TFgame::PieceTimerTimer() {
  clearHint();
  Seconds += PieceTimer.Interval() / 1000;
  const auto spot = FindDropSpot(Board, Unit.TileQueue[0], Unit.SelCol, Unit.SelRow);
  if (!spot) return;
  Board(spot->c, spot->r, spot->layer) = TakeTile(Unit.TileQueue, Unit.KindCount);
  BuildPiecesToSurface();
  ++PieceCount;
  if (PieceCount >= Unit.MaxPieces) {
    PauseSurface(true);
    Game1.Enabled = false;
    Pause1.Enabled = false;
    SendMessage("", "You lost");
  }
  AddComment("There is now " + std::to_string(PieceCount) + " Pieces on the board. " +
             std::to_string(Seconds) + " Seconds elapsed.");
  tellIfNoFreePair();
}

void TFgame::PauseSurface(bool Pause) {
  Unit.Paused = Pause;
  if (Pause) {
    AddComment("The game is paused");
    Pause1.Caption = "&Continue";
    PieceTimer.SetEnabled(false);
    drawBackground();
  } else {
    AddComment("The game continues");
    Pause1.Caption = "&Pause";
    PieceTimer.SetEnabled(true);
    BuildPiecesToSurface();
  }
}

void TFgame::Pause1Click() {
  PauseSurface(!Unit.Paused);
}

void TFgame::Game1Click() {
  PauseSurface(true);
}
