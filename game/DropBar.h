#pragma once
// A thin bar, bevelled as the comment line, that fills as the next drop of a tile comes
// nearer.
#include "platform/Control.h"

// The first whole millisecond after `elapsed` of an interval at which a bar of `pixels`
// pixels, filled in proportion to the time, has grown by one more pixel; the interval itself
// when it is full before then.
int NextBarStep(int elapsed, int interval, int pixels);

class DropBar : public platform::Control {
 public:
  using Control::Control;

  double Fill() const { return fill_; }
  // From 0 just after a drop to 1 at the next; drawn again only when its drawn width changes.
  void SetFill(double fill);
  // The pixels of the frame between the bevels, at the drawing scale, and how many of them
  // the fill covers.
  int InnerPixels() const;
  int FilledPixels() const { return FilledPixels(fill_); }
  int FilledPixels(double fill) const;
  platform::Color FillColor() const { return fillColor_; }
  void SetFillColor(platform::Color colour);

 protected:
  void Paint(platform::Bitmap& frame, platform::Point origin) const override;

 private:
  platform::Rect innerPixels() const;

  double fill_ = 0;
  platform::Color fillColor_ = platform::colors::Silver;
};
