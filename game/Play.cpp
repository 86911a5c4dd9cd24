// The player's clicks: selecting free tiles and removing pairs.
#include "game/GameWindow.h"

void TFgame::takeMarkerUnder(const platform::Bitmap& board) {
  const platform::Point marker = MarkerCorner(SelectedTile(State));
  const int width = Unit.MarkerUnder.width();
  const int height = Unit.MarkerUnder.height();
  Unit.MarkerUnder.CopyRect({0, 0, width, height}, board, {marker.x, marker.y, width, height});
}

void TFgame::restoreMarkerUnder() {
  const platform::Point marker = MarkerCorner(SelectedTile(State));
  markerPart().Draw(marker.x, marker.y, Unit.MarkerUnder);
}

void TFgame::SurfaceMouseDown(platform::MouseButton, platform::Point at) {
  // A click on a paused game does nothing, not even this.
  if (!State.Paused) clearHint();
  const ClickResult click = ClickCell(State, HitStack(State.Board, at));
  if (click.sound) playClick();
  switch (click.outcome) {
    case ClickOutcome::Selected:
      selectTile(click);
      // Holding the last open stack's tile keeps the next tile from falling: say so.
      tellIfNoFreePair();
      break;
    case ClickOutcome::Deselected:
      restoreMarkerUnder();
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
  // A click can let the next tile fall again, or stop it.
  followPieceTimer();
}

void TFgame::selectTile(const ClickResult& click) {
  takeMarkerUnder(Surface.Pixels());
  const platform::Point marker = MarkerCorner(click.tile);
  markerPart().DrawTransparent(marker.x, marker.y, CurImage.Picture);
}

void TFgame::removePair(const ClickResult& click) {
  BuildPiecesToSurface();
  showScore();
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
}
