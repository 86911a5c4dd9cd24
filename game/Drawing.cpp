// The board's picture, composed on the surface's own pixels: no second copy of it is kept.
#include "game/GameWindow.h"

const platform::Bitmap& TFgame::stretchedBack() {
  if (Unit.StretchedBack.width() != Surface.Width() ||
      Unit.StretchedBack.height() != Surface.Height()) {
    Unit.StretchedBack.SetSize(Surface.Width(), Surface.Height());
    Unit.StretchedBack.StretchDraw({0, 0, Surface.Width(), Surface.Height()}, Unit.BackPicture);
  }
  return Unit.StretchedBack;
}

void TFgame::drawBackground() {
  Surface.Canvas().Draw(0, 0, stretchedBack());
}

void TFgame::composeBoard() {
  platform::Bitmap& board = Surface.Canvas();
  board.Draw(0, 0, stretchedBack());
  // Rows top down, columns right to left, layers bottom up: later tiles cover earlier ones.
  for (int r = 1; r <= kRows; ++r) {
    for (int c = kColumns; c >= 1; --c) {
      for (int l = 1; l <= kLayers; ++l) {
        const int kind = State.Board(c, r, l);
        if (kind <= 0) continue;
        const platform::Point cell = SheetCell(kind);
        const platform::Point corner = TileCorner({c, r, l});
        board.DrawTransparentPart(corner.x, corner.y, Unit.TileSheet, {cell.x, cell.y, 40, 40});
      }
    }
  }
}

// The tile counter is shown with each board, which every change of the tiles recomposes.
void TFgame::BuildPiecesToSurface() {
  composeBoard();
  showTiles();
  if (State.PieceSelected) {
    const platform::Point marker = MarkerCorner(SelectedTile(State));
    Surface.Canvas().DrawTransparent(marker.x, marker.y, CurImage.Picture);
  }
}
