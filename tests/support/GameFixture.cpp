/*
 * Helpers for tests that drive the game window directly. A layout is written as scrambled lines
 * whose first line is the tile count; a board can be replaced tile by tile; the board surface can
 * be painted into a bitmap; and a cell can be clicked at its centre in window pixels.
 */
#include "support/GameFixture.h"

#include "rules/BoardPixels.h"
#include "rules/ScrambledLines.h"

std::string GameFixture::WriteLayout(const std::string& name, int tileCount,
                                     const std::vector<std::string>& rows) {
  std::vector<std::string> lines{std::to_string(tileCount)};
  lines.insert(lines.end(), rows.begin(), rows.end());
  const std::string path = dir.path() + "Layout/" + name;
  WriteScrambledLines(path, lines);
  return path;
}

void GameFixture::StartGame(const std::string& layoutPath, int difficulty) {
  game().StartGame(layoutPath, difficulty);
}

void GameFixture::SetBoard(const std::vector<std::tuple<int, int, int, int>>& tiles) {
  game().State.Board.Clear();
  for (const auto& [c, r, l, kind] : tiles) game().State.Board(c, r, l) = kind;
  // PieceCount is recounted from the board so it agrees with the tiles just placed.
  game().State.PieceCount = game().State.Board.CountTiles();
  game().Redraw();
}

platform::Bitmap GameFixture::SurfacePicture() {
  platform::Bitmap picture(game().Surface.Width(), game().Surface.Height());
  game().Surface.PaintTree(picture, {0, 0});
  return picture;
}

void GameFixture::ClickCell(int c, int r) {
  // In window pixels, below the menu bar.
  const platform::Point at = CellCentre({c, r});
  // Adding the menu bar's height turns board coordinates into window coordinates.
  t.Click(at.x, at.y + platform::MenuBar::kHeight);
}
