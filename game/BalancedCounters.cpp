/*
 * Turns game state into the Balanced-rules counter panel. BalancedViewOf yields a view only under
 * Balanced rules after a deal, taking the next kind from the head of the tile queue. Show keeps
 * that view, hides the panel when there is none, and sets both labels before asking for a repaint.
 * Paint fills the panel black and draws the next tile shrunk from the shared sheet.
 */
#include "game/BalancedCounters.h"

#include "rules/BoardPixels.h"
#include "rules/GameTexts.h"

namespace {
// Side in pixels of the shrunken next tile, cut from a 40 x 40 cell.
constexpr int kTileShown = 24;
}  // namespace

std::optional<BalancedView> BalancedViewOf(const GameState& state) {
  if (state.Rules != RuleSet::Balanced || !state.Dealt()) return std::nullopt;
  return BalancedView{DropsLeft(state), state.LowestCount, state.TileQueue[0]};
}

BalancedCounters::BalancedCounters(platform::Control* parent, platform::Point at,
                                   const platform::Bitmap& sheet)
    : Control(parent, {at.x, at.y, 172, 30}), sheet_(sheet) {
  dropsLeft_.Transparent = lowest_.Transparent = false;
  Hide();
}

void BalancedCounters::Show(const std::optional<BalancedView>& view) {
  // An equal view returns here, so repeated calls with the same game neither reset captions nor
  // repaint.
  if (view == view_) return;
  view_ = view;
  SetVisible(view.has_value());
  if (!view) return;
  dropsLeft_.SetCaption(DropsLeftCaption(view->dropsLeft));
  lowest_.SetCaption(LowestCaption(view->lowest));
  Invalidate();
}

// The tile is drawn on black at its own size, then shrunk, so that the sheet's ground never
// shows around it.
void BalancedCounters::Paint(platform::Bitmap& frame, platform::Point origin) const {
  frame.Fill({origin.x, origin.y, Width(), Height()}, platform::colors::Black);
  // A kind of 0 or less has no sheet cell, so the panel stays plain black.
  if (!view_ || view_->nextKind <= 0) return;
  platform::Bitmap tile(40, 40);
  const platform::Point cell = SheetCell(view_->nextKind);
  tile.DrawTransparentPart(0, 0, sheet_, {cell.x, cell.y, 40, 40});
  // Scales 40 x 40 down to 24 x 24 at (2, 3), leaving 3 pixels below it in the 30-pixel-high
  // panel.
  frame.CopyRect({origin.x + 2, origin.y + 3, kTileShown, kTileShown}, tile, {0, 0, 40, 40});
}
