#pragma once
// The keyboard cursor: which stack the arrow keys lead to.
#include "rules/BoardGrid.h"

enum class CursorMove { Left, Right, Up, Down };

// Where the cursor shows first: the first stack holding tiles in reading order (rows top
// down, columns left to right); column 1, row 1 on an empty board.
Cell FirstStack(const BoardGrid& board);

// The nearest stack holding tiles that lies beyond `from` within 45 degrees of the move's
// direction. Nearness counts the steps along the move plus twice the steps aside, so the
// cursor keeps to its row or column where it can and crosses gaps and empty cells; a tie
// goes to the stack fewer steps aside, then to the upper, then to the left one. With no
// stack that way the cursor stays put, at the edge of the board or of the tiles.
Cell MoveCursor(const BoardGrid& board, Cell from, CursorMove move);
