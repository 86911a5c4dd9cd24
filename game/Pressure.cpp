// The pressure shown: the tiles on the board against the loss limit, and a bar that fills
// towards the next drop.
#include "game/GameWindow.h"
#include "rules/GameTexts.h"

namespace {
constexpr platform::Color kWarning{255, 96, 64};
}  // namespace

void DropBar::SetFill(double fill) {
  if (fill == fill_) return;
  fill_ = fill;
  Invalidate();
}

// Sunken, as a gauge: the comment line's bevel the other way round.
void DropBar::Paint(platform::Bitmap& frame, platform::Point origin) const {
  const platform::Rect box{origin.x, origin.y, Width(), Height()};
  frame.Fill(box, platform::colors::Black);
  const int inner = box.w - 2;
  frame.Fill({box.x + 1, box.y + 1, static_cast<int>(inner * fill_), box.h - 2}, FillColor);
  frame.Fill({box.x, box.y, box.w, 1}, platform::colors::Grey);
  frame.Fill({box.x, box.y, 1, box.h}, platform::colors::Grey);
  frame.Fill({box.x, box.bottom() - 1, box.w, 1}, platform::colors::White);
  frame.Fill({box.right() - 1, box.y, 1, box.h}, platform::colors::White);
}

// In the warning colour for the last tenth before the loss limit.
void TFgame::showTiles() {
  Ltiles.SetCaption(TilesCaption(State.PieceCount, State.MaxPieces));
  const bool near = NearLossLimit(State);
  Ltiles.Font.color = near ? kWarning : platform::colors::White;
  PieceBar.FillColor = near ? kWarning : platform::colors::Silver;
  Ltiles.Invalidate();
  PieceBar.Invalidate();
  Counters.Show(BalancedViewOf(State));
}

// The bar follows the piece timer while it runs, and stands still, empty, while it is stopped
// or no tile can fall.
void TFgame::runPieceTimer(bool run) {
  PieceTimer.SetEnabled(run);
  BarTimer.SetEnabled(run);
  followPieceTimer();
}

void TFgame::followPieceTimer() {
  if (!PieceTimer.Enabled()) return;
  if (!TileCanFall(State)) {
    PieceBar.SetFill(0);
    return;
  }
  const double interval = PieceTimer.Interval();
  PieceBar.SetFill((interval - PieceTimer.Remaining()) / interval);
}
