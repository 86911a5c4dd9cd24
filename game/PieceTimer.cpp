// The piece timer's drops, pausing and the loss.
#include "game/GameWindow.h"
#include "platform/Application.h"

void TFgame::PieceTimerTimer() {
  clearHint();
  // The piece timer has just started its next interval: the bar starts again from empty.
  followPieceTimer();
  const TickResult tick = Tick(State, PieceTimer.Interval(), GameRandom);
  if (Ended()) {
    endGame();
  } else if (tick.outcome != TickOutcome::Nothing) {
    AddComment(tick.comment);
    tellIfNoFreePair();
  }
  // A tile held back by the selection still counts down Balanced rules' drops.
  Redraw();
}

// An ended game stays paused and as it is shown.
void TFgame::PauseSurface(bool Pause) {
  const std::string comment = PauseGame(State, Pause);
  if (comment.empty()) return;
  AddComment(comment);
  // A board never dealt has no game to continue.
  if (State.Paused != Pause) return;
  Pause1.Caption = Pause ? "&Continue" : "&Pause";
  runPieceTimer(!Pause);
  Redraw();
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
