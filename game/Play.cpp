// The player's clicks: selecting free tiles and removing pairs.
#include "game/GameWindow.h"
#include "shell/Program.h"

void TFgame::restoreMarkerUnder() {
  const platform::Point marker = MarkerCorner(Unit.SelCol, Unit.SelRow, Unit.SelLayer);
  Surface.Canvas().Draw(marker.x, marker.y, Unit.MarkerUnder);
}

void TFgame::SurfaceMouseDown(platform::MouseButton, platform::Point at) {
  if (Unit.Paused) return;
  clearHint();
  const Cell hit = HitCell(at.x, at.y);
  playClick();
  const bool onBoard = hit.c >= 1 && hit.c <= kColumns && hit.r >= 1 && hit.r <= kRows;
  const int top = onBoard ? Board.TopLayer(hit.c, hit.r) : 0;
  if (top == 0 || IsBlocked(Board, hit.c, hit.r, top)) {
    if (Unit.PieceSelected) restoreMarkerUnder();
    Unit.PieceSelected = false;
    return;
  }
  if (!Unit.PieceSelected) {
    selectTile(hit.c, hit.r, top);
    return;
  }
  const bool sameTile = hit.c == Unit.SelCol && hit.r == Unit.SelRow && top == Unit.SelLayer;
  if (sameTile || Board(hit.c, hit.r, top) != Board(Unit.SelCol, Unit.SelRow, Unit.SelLayer)) {
    restoreMarkerUnder();
    Unit.PieceSelected = false;
    return;
  }
  removePair(hit.c, hit.r, top);
}

void TFgame::selectTile(int c, int r, int layer) {
  Unit.SelCol = static_cast<std::int8_t>(c);
  Unit.SelRow = static_cast<std::int8_t>(r);
  Unit.SelLayer = static_cast<std::int8_t>(layer);
  Unit.PieceSelected = true;
  const platform::Point marker = MarkerCorner(c, r, layer);
  platform::Bitmap& surface = Surface.Canvas();
  Unit.MarkerUnder.CopyRect(
      {0, 0, Unit.MarkerUnder.width(), Unit.MarkerUnder.height()}, surface,
      {marker.x, marker.y, Unit.MarkerUnder.width(), Unit.MarkerUnder.height()});
  surface.DrawTransparent(marker.x, marker.y, CurImage.Picture);
}

void TFgame::removePair(int c, int r, int layer) {
  const platform::Point marker = MarkerCorner(c, r, layer);
  Surface.Canvas().DrawTransparent(marker.x, marker.y, CurImage.Picture);
  Board(c, r, layer) = 0;
  Board(Unit.SelCol, Unit.SelRow, Unit.SelLayer) = 0;
  Unit.PieceSelected = false;
  BuildPiecesToSurface();
  PieceCount -= 2;
  const std::int32_t points = PairPoints(Difficulty, PieceCount, Seconds);
  Score += points;
  Lscores.SetCaption("Scores: " + std::to_string(Score));
  AddComment(std::to_string(PieceCount) + " pieces on the board. " + std::to_string(points) +
             " points.");
  // Each removal writes a new comment, so a lack of free pairs is told again after it.
  Helps.NoPairTold = false;
  tellIfNoFreePair();
  if (PieceCount <= 1) {
    PauseSurface(true);
    SendMessage("You win", "You gathered " + std::to_string(Score) + " points");
    offerScore();
    Game1.Enabled = false;
    Pause1.Enabled = false;
  }
}

void TFgame::CurImageClick() {
  CurImage.Hide();
  Unit.PieceSelected = false;
}
