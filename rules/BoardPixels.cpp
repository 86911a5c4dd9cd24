#include "rules/BoardPixels.h"

namespace {
// The block of a tile fills x and y 2..38 of its 40 x 40 sheet cell.
constexpr int kBlockInset = 2;
constexpr int kBlockSize = 37;
}  // namespace

runtime::Point TileCorner(TilePlace tile) {
  return {40 * tile.c + 3 * tile.layer + 37, 40 * tile.r - 5 * tile.layer + 15};
}

runtime::Point MarkerCorner(TilePlace tile) {
  const runtime::Point corner = TileCorner(tile);
  return {corner.x + 6, corner.y + 3};
}

runtime::Point SheetCell(int kind) {
  return {40 * ((kind - 1) % 6), 40 * ((kind - 1) / 6)};
}

Cell HitCell(int x, int y) {
  // Division that rounds down, so that clicks left of or above the surface fall off the board.
  auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  return {floorDiv(x, 40) - 1, floorDiv(y, 40)};
}

Cell HitStack(const BoardGrid& board, runtime::Point at) {
  // Of two tiles drawn over one another the higher layer is always drawn later, so the
  // first block found from the top down is the one seen. The 40 x 40 squares of one layer
  // tile the surface: the grid shifted by the layer's offset names the only tile there.
  for (int l = kLayers; l >= 1; --l) {
    const Cell cell = HitCell(at.x - 3 * l + 3, at.y + 5 * l - 15);
    if (cell.c < 1 || cell.c > kColumns || cell.r < 1 || cell.r > kRows ||
        board(cell.c, cell.r, l) == 0)
      continue;
    const runtime::Point corner = TileCorner({cell.c, cell.r, l});
    const runtime::Rect block{corner.x + kBlockInset, corner.y + kBlockInset, kBlockSize,
                              kBlockSize};
    if (block.contains(at)) return cell;
  }
  return HitCell(at.x, at.y);
}

runtime::Point CellCentre(Cell cell) {
  return {40 * cell.c + 60, 40 * cell.r + 20};
}
