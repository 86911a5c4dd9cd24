// The piece timer's drops, pausing and the loss.
#include "game/GameWindow.h"
#include "platform/Application.h"
#include "rules/GameTexts.h"

void TFgame::PieceTimerTimer() {
  clearHint();
  const TickResult tick = Tick(State, PieceTimer.Interval(), Generator);
  if (tick.outcome == TickOutcome::Nothing) return;
  BuildPiecesToSurface();
  if (tick.outcome == TickOutcome::Lost) endGame(false);
  // Also after a loss: the tile count and seconds stay under the message.
  AddComment(tick.comment);
  tellIfNoFreePair();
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

// An ended game stays paused, and a game under another window (help, a dialog) or under a
// message box waits for the player to come back to it.
void TFgame::ApplicationRestored() {
  if (Active() && !Ended() && app().OpenMessage() == nullptr) PauseSurface(false);
}
