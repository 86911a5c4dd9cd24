#pragma once
// Where the board lies on the surface: tile corners, the selection marker, the faces in a
// tile sheet, and which stack a click takes.
#include "rules/BoardGrid.h"
#include "runtime/Geometry.h"

// Surface pixels of a tile's top-left corner and of its selection marker.
runtime::Point TileCorner(TilePlace tile);
runtime::Point MarkerCorner(TilePlace tile);
// Where the face of a kind lies in a tile sheet.
runtime::Point SheetCell(int kind);

// The cell of the fixed 40 px grid under a point: column x div 40 - 1, row y div 40 (may be
// off the board).
Cell HitCell(int x, int y);
// The stack whose tile is drawn under a point: the tiles are tried from the highest layer
// down against the blocks they are drawn as (face and edges, without the sheet's green
// ground), and where no tile is drawn the grid decides.
Cell HitStack(const BoardGrid& board, runtime::Point at);
// A point that both hit tests map back to the cell: the middle of its square on the grid,
// which no tile of another stack ever covers.
runtime::Point CellCentre(Cell cell);
