// The hint, the marks painted over the board, and the word when no pair is free.
#include <algorithm>

#include "game/GameWindow.h"

namespace {
constexpr platform::Color kHintColour{255, 170, 0};
constexpr platform::Color kHintEdge{90, 40, 0};
constexpr platform::Color kCursorColour{0, 230, 255};
constexpr platform::Color kCursorEdge{0, 40, 90};

void fillFrame(platform::Bitmap& frame, platform::Rect box, int thickness, platform::Color c) {
  frame.Fill({box.x, box.y, box.w, thickness}, c);
  frame.Fill({box.x, box.bottom() - thickness, box.w, thickness}, c);
  frame.Fill({box.x, box.y, thickness, box.h}, c);
  frame.Fill({box.right() - thickness, box.y, thickness, box.h}, c);
}

// A dark-edged orange frame hugging the tile's block (x and y 2..38 of its 40 x 40 cell),
// so that the face stays whole.
void paintHintMark(platform::Bitmap& frame, platform::Point tile) {
  const platform::Rect box{tile.x - 2, tile.y - 2, 44, 44};
  fillFrame(frame, box, 1, kHintEdge);
  fillFrame(frame, {box.x + 1, box.y + 1, box.w - 2, box.h - 2}, 3, kHintColour);
  fillFrame(frame, {box.x + 4, box.y + 4, box.w - 8, box.h - 8}, 1, kHintEdge);
}

// Four dark-edged cyan corners just outside the hint's frame: a shape of its own, unlike
// the selection's checkered frame and the hint's full frame, and clear of both.
void paintCursorMark(platform::Bitmap& frame, platform::Point tile) {
  const platform::Rect box{tile.x - 6, tile.y - 6, 52, 52};
  constexpr int kArm = 12, kWidth = 3;
  for (const bool edge : {true, false}) {
    const int grow = edge ? 1 : 0;
    const platform::Color c = edge ? kCursorEdge : kCursorColour;
    for (const int x : {box.x, box.right() - kArm}) {
      for (const int y : {box.y, box.bottom() - kWidth}) {
        frame.Fill({x - grow, y - grow, kArm + 2 * grow, kWidth + 2 * grow}, c);
      }
    }
    for (const int x : {box.x, box.right() - kWidth}) {
      for (const int y : {box.y, box.bottom() - kArm}) {
        frame.Fill({x - grow, y - grow, kWidth + 2 * grow, kArm + 2 * grow}, c);
      }
    }
  }
}

platform::Point inFrame(platform::Point origin, platform::Point onSurface) {
  return {origin.x + onSurface.x, origin.y + onSurface.y};
}
}  // namespace

// The hint must be seen: the Game menu's own click has just paused the game, so the hint
// continues it.
void TFgame::Hint1Click() {
  if (State.Paused) PauseSurface(false);
  const HintResult hint = TakeHint(State);
  if (!hint.comment.empty()) AddComment(hint.comment);
  if (!hint.pair) return;
  showScore();
  Helps.Hint = hint.pair;
  HintTimer.SetEnabled(false);
  HintTimer.SetEnabled(true);
  Surface.Invalidate();
}

void TFgame::clearHint() {
  HintTimer.SetEnabled(false);
  if (!Helps.Hint) return;
  Helps.Hint.reset();
  Surface.Invalidate();
}

// Told once when a drop leaves no free pair, not again at every tick while none is free.
void TFgame::tellIfNoFreePair() {
  if (Ended()) return;
  const std::string note = WaitingNote(State);
  if (!note.empty() && !Helps.NoPairTold) AddComment(CommentLine.Caption() + " " + note);
  Helps.NoPairTold = !note.empty();
}

void TFgame::paintMarks(platform::Bitmap& frame, platform::Point origin) const {
  // A paused game hides its board, and the marks with it.
  if (State.Paused) return;
  if (Helps.Hint) {
    for (const TilePlace& tile : {Helps.Hint->first, Helps.Hint->second})
      paintHintMark(frame, inFrame(origin, TileCorner(tile)));
  }
  if (Helps.CursorShown) {
    const Cell at = Helps.Cursor;
    const int layer = std::max(1, State.Board.TopLayer(at.c, at.r));
    paintCursorMark(frame, inFrame(origin, TileCorner({at.c, at.r, layer})));
  }
}
