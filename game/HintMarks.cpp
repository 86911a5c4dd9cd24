// The hint, and the word when no pair is free.
#include "game/GameWindow.h"

// The hint must be seen: the Game menu's own click has just paused the game, so the hint
// continues it.
void TFgame::Hint1Click() {
  if (State.Paused) PauseSurface(false);
  const HintResult hint = TakeHint(State);
  if (!hint.comment.empty()) AddComment(hint.comment);
  if (hint.pair) {
    Helps.Hint = hint.pair;
    HintTimer.SetEnabled(false);
    HintTimer.SetEnabled(true);
  }
  Redraw();
}

void TFgame::clearHint() {
  HintTimer.SetEnabled(false);
  Helps.Hint.reset();
}

// Told once when a drop leaves no free pair, not again at every tick while none is free.
void TFgame::tellIfNoFreePair() {
  if (Ended()) return;
  const std::string note = WaitingNote(State);
  if (!note.empty() && !Helps.NoPairTold) AddComment(CommentLine.Caption() + " " + note);
  Helps.NoPairTold = !note.empty();
}
