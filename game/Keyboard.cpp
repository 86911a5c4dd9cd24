// The game by keyboard: the arrow keys move a cursor from stack to stack, and Space or
// Enter does what a click on the cursor's cell does.
#include <optional>

#include "game/GameWindow.h"

namespace {
std::optional<CursorMove> arrowMove(platform::Key key) {
  switch (key) {
    case platform::Key::Left:
      return CursorMove::Left;
    case platform::Key::Right:
      return CursorMove::Right;
    case platform::Key::Up:
      return CursorMove::Up;
    case platform::Key::Down:
      return CursorMove::Down;
    default:
      return std::nullopt;
  }
}
}  // namespace

bool TFgame::FormKeyDown(const platform::Event& event) {
  const platform::Key key = event.key;
  const bool press = key == platform::Key::Enter || key == platform::Key::Space;
  // After a win or a loss the message's Ok is the only way on.
  if (MessageWaiting()) {
    if (press) CMDokClick();
    return press;
  }
  const auto move = arrowMove(key);
  if (State.Paused || (!move && !press)) return false;
  if (!Helps.CursorShown)
    showCursor();
  else if (move)
    moveCursor(*move);
  else
    SurfaceMouseDown(platform::MouseButton::Left, CellCentre(Helps.Cursor));
  Redraw();
  return true;
}

// The first key only shows the cursor: on the selected tile, or else on the first stack.
void TFgame::showCursor() {
  Helps.CursorShown = true;
  Helps.Cursor = State.PieceSelected ? Cell{State.SelCol, State.SelRow} : FirstStack(State.Board);
}

void TFgame::moveCursor(CursorMove move) {
  Helps.Cursor = MoveCursor(State.Board, Helps.Cursor, move);
}
