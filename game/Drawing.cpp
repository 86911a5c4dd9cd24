// The board's picture, composed on the surface's own pixels: no second copy of it is kept.
#include <algorithm>

#include "game/GameWindow.h"

namespace {
constexpr int kTileSize = 40;
}  // namespace

const platform::Bitmap& TFgame::stretchedBack() {
  if (Unit.StretchedBack.width() != Surface.Width() ||
      Unit.StretchedBack.height() != Surface.Height()) {
    Unit.StretchedBack.SetSize(Surface.Width(), Surface.Height());
    Unit.StretchedBack.StretchDraw({0, 0, Surface.Width(), Surface.Height()}, Unit.BackPicture);
  }
  return Unit.StretchedBack;
}

namespace {

// The part of the surface that the stacks changed between two boards cover, every layer of
// each with its marker; empty when no stack changed.
platform::Rect changedArea(const BoardGrid& was, const BoardGrid& now) {
  int left = 0, top = 0, right = 0, bottom = 0;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      bool changed = false;
      for (int l = 1; l <= kLayers; ++l) changed = changed || was(c, r, l) != now(c, r, l);
      if (!changed) continue;
      const platform::Point high = TileCorner({c, r, kLayers}), low = TileCorner({c, r, 1});
      const platform::Rect stack =
          platform::Rect::FromCorners(low.x, high.y, high.x + kTileSize, low.y + kTileSize);
      if (right == 0) {
        left = stack.x, top = stack.y, right = stack.right(), bottom = stack.bottom();
        continue;
      }
      left = std::min(left, stack.x), top = std::min(top, stack.y);
      right = std::max(right, stack.right()), bottom = std::max(bottom, stack.bottom());
    }
  return platform::Rect::FromCorners(left, top, right, bottom);
}

}  // namespace

void TFgame::drawBackground() {
  Unit.DrawnBoard.reset();
  Surface.Canvas().Draw(0, 0, stretchedBack());
}

void TFgame::composeBoard(platform::Rect area) {
  platform::Bitmap& board = Surface.CanvasPart(area);
  board.SetClip(area);
  board.Draw(0, 0, stretchedBack());
  // Rows top down, columns right to left, layers bottom up: later tiles cover earlier ones.
  for (int r = 1; r <= kRows; ++r) {
    for (int c = kColumns; c >= 1; --c) {
      for (int l = 1; l <= kLayers; ++l) {
        const int kind = State.Board(c, r, l);
        if (kind <= 0) continue;
        const platform::Point cell = SheetCell(kind);
        const platform::Point corner = TileCorner({c, r, l});
        board.DrawTransparentPart(corner.x, corner.y, Unit.TileSheet,
                                  {cell.x, cell.y, kTileSize, kTileSize});
      }
    }
  }
  board.ClearClip();
}

platform::Bitmap& TFgame::markerPart() {
  const platform::Point marker = MarkerCorner(SelectedTile(State));
  return Surface.CanvasPart({marker.x, marker.y, CurImage.Width(), CurImage.Height()});
}

// The tile counter is shown with each board. Only the stacks changed since the board was
// last drawn are drawn again, with whatever overlaps them.
void TFgame::BuildPiecesToSurface() {
  const platform::Rect whole{0, 0, Surface.Width(), Surface.Height()};
  const platform::Rect area = Unit.DrawnBoard ? changedArea(*Unit.DrawnBoard, State.Board) : whole;
  if (area.w > 0) composeBoard(area);
  Unit.DrawnBoard = State.Board;
  showTiles();
  if (State.PieceSelected) {
    const platform::Point marker = MarkerCorner(SelectedTile(State));
    markerPart().DrawTransparent(marker.x, marker.y, CurImage.Picture);
  }
}
