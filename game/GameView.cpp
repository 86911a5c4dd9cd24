// The one view of the game window: every handler changes the game, then calls Redraw, which
// compares the game with what was last drawn and draws again only what differs.
#include "game/GameWindow.h"
#include "rules/GameTexts.h"

namespace {
constexpr platform::Color kWarning{255, 96, 64};

void setColour(platform::Label& label, platform::Color colour) {
  if (label.Font.color == colour) return;
  label.Font.color = colour;
  label.Invalidate();
}
}  // namespace

void TFgame::Redraw() {
  Surface.Show(BoardViewOf(State, Helps, theme()));
  Lscores.SetCaption(ScoreCaption(State.Score));
  showPressure();
  followPieceTimer();
}

// The tiles against the loss limit, in the warning colour for the last tenth before it.
void TFgame::showPressure() {
  Ltiles.SetCaption(TilesCaption(State.PieceCount, State.MaxPieces));
  const bool near = NearLossLimit(State);
  setColour(Ltiles, near ? kWarning : platform::colors::White);
  PieceBar.SetFillColor(near ? kWarning : platform::colors::Silver);
  Counters.Show(BalancedViewOf(State));
}
