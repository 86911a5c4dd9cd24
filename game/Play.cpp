// The player's clicks: selecting free tiles and removing pairs.
#include "game/GameWindow.h"

void TFgame::SurfaceMouseDown(platform::MouseButton, platform::Point at) {
  // A click on a paused game does nothing, not even this.
  if (!State.Paused) clearHint();
  const ClickResult click = ClickCell(State, HitStack(State.Board, at));
  if (click.sound) playClick();
  switch (click.outcome) {
    case ClickOutcome::Selected:
      // Holding the last open stack's tile keeps the next tile from falling: say so.
      tellIfNoFreePair();
      break;
    case ClickOutcome::Deselected:
      if (Ended()) endGame();
      break;
    case ClickOutcome::PairRemoved:
    case ClickOutcome::Won:
    case ClickOutcome::Lost:
      removePair(click);
      break;
    case ClickOutcome::Nothing:
      break;
  }
  // A click can let the next tile fall again, or stop it: the bar follows.
  Redraw();
}

void TFgame::removePair(const ClickResult& click) {
  if (Ended()) {
    endGame();
    return;
  }
  AddComment(click.comment);
  // Each removal writes a new comment, so a lack of free pairs is told again after it.
  Helps.NoPairTold = false;
  tellIfNoFreePair();
}

void TFgame::CurImageClick() {
  CurImage.Hide();
  State.PieceSelected = false;
  Redraw();
}
