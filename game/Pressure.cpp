// The pressure shown: the tiles on the board against the loss limit, and a bar that fills
// towards the next drop.
#include "game/GameWindow.h"
#include "rules/GameTexts.h"

#include <algorithm>
#include <cstdint>

void DropBar::SetFillColor(platform::Color colour) {
  if (colour == fillColor_) return;
  fillColor_ = colour;
  Invalidate();
}

// Only the points holding the pixels that changed are drawn again: a step is one pixel.
void DropBar::SetFill(double fill) {
  const int was = FilledPixels(), now = FilledPixels(fill);
  fill_ = fill;
  if (was == now) return;
  const int low = std::min(was, now), high = std::max(was, now);
  const platform::Scale s = platform::DrawingScale();
  const int left = innerPixels().x, origin = WindowOrigin().x;
  const int first = s.PointAt(left + low) - origin, last = s.PointAt(left + high - 1) + 1 - origin;
  Invalidate({first, 1, last - first, Height() - 2});
}

int NextBarStep(int elapsed, int interval, int pixels) {
  if (pixels <= 0 || interval <= 0) return interval;
  const std::int64_t next = std::int64_t{elapsed} * pixels / interval + 1;
  const auto at = static_cast<int>((next * interval + pixels - 1) / pixels);
  return std::min(std::max(at, elapsed + 1), interval);
}

// The frame's pixels inside the bevel: where the bar lies decides how many there are where
// the scale is a fraction.
platform::Rect DropBar::innerPixels() const {
  const platform::Point at = WindowOrigin();
  return platform::DrawingScale().Pixels({at.x + 1, at.y + 1, Width() - 2, Height() - 2});
}

int DropBar::InnerPixels() const {
  return innerPixels().w;
}

int DropBar::FilledPixels(double fill) const {
  // A hair over, so that a fill of exactly k / pixels covers k pixels despite rounding.
  return static_cast<int>(InnerPixels() * std::clamp(fill, 0.0, 1.0) + 1e-9);
}

// Sunken, as a gauge: the comment line's bevel the other way round.
void DropBar::Paint(platform::Bitmap& frame, platform::Point origin) const {
  const platform::Rect box{origin.x, origin.y, Width(), Height()};
  frame.Fill(box, platform::colors::Black);
  // At the frame's own pixels, so that the bar moves as smoothly as the screen allows.
  const platform::Rect inner = frame.scale().Pixels({box.x + 1, box.y + 1, box.w - 2, box.h - 2});
  frame.FillPixels({inner.x, inner.y, FilledPixels(), inner.h}, fillColor_);
  frame.Fill({box.x, box.y, box.w, 1}, platform::colors::Grey);
  frame.Fill({box.x, box.y, 1, box.h}, platform::colors::Grey);
  frame.Fill({box.x, box.bottom() - 1, box.w, 1}, platform::colors::White);
  frame.Fill({box.right() - 1, box.y, 1, box.h}, platform::colors::White);
}

// The bar follows the piece timer while it runs, and stands still, empty, while it is stopped
// or no tile can fall.
void TFgame::runPieceTimer(bool run) {
  PieceTimer.SetEnabled(run);
  followPieceTimer();
}

// The bar's timer wakes the program only when the drawn width grows by a pixel, and not at
// all while the bar stands still or cannot be seen.
void TFgame::followPieceTimer() {
  // A cleared board waits for its deal with an empty bar.
  if (!State.Dealt()) PieceBar.SetFill(0);
  if (!PieceTimer.Enabled() || !Showing()) {
    BarTimer.SetEnabled(false);
    return;
  }
  if (!TileCanFall(State)) {
    PieceBar.SetFill(0);
    BarTimer.SetEnabled(false);
    return;
  }
  const int interval = PieceTimer.Interval();
  const int elapsed = interval - PieceTimer.Remaining();
  PieceBar.SetFill(static_cast<double>(elapsed) / interval);
  const int nextStep = NextBarStep(elapsed, interval, PieceBar.InnerPixels());
  BarTimer.SetEnabled(nextStep < interval);
  if (nextStep < interval) BarTimer.SetInterval(nextStep - elapsed);
}
