// The piece timer's drops, pausing and the loss.
#include "game/GameWindow.h"
#include "rules/GameTexts.h"

void TFgame::PieceTimerTimer() {
  const TickResult tick = Tick(State, PieceTimer.Interval(), Generator);
  if (tick.outcome == TickOutcome::Nothing) return;
  BuildPiecesToSurface();
  if (tick.outcome == TickOutcome::Lost) endGame(false);
  // Also after a loss: the tile count and seconds stay under the message.
  AddComment(tick.comment);
}

void TFgame::PauseSurface(bool Pause) {
  State.Paused = Pause;
  if (Pause) {
    AddComment(kPausedComment);
    Pause1.Caption = "&Continue";
    PieceTimer.SetEnabled(false);
    drawBackground();
  } else {
    AddComment(kContinuesComment);
    Pause1.Caption = "&Pause";
    PieceTimer.SetEnabled(true);
    BuildPiecesToSurface();
  }
}

void TFgame::Pause1Click() {
  PauseSurface(!State.Paused);
}

void TFgame::Game1Click() {
  PauseSurface(true);
}

void TFgame::ApplicationDeactivated() {
  if (Showing()) PauseSurface(true);
}

// An ended game stays paused.
void TFgame::ApplicationRestored() {
  if (Showing() && !Ended()) PauseSurface(false);
}
