#pragma once
// A thin bar, bevelled as the comment line, that fills as the next drop of a tile comes
// nearer.
#include "platform/Control.h"

class DropBar : public platform::Control {
 public:
  using Control::Control;

  double Fill() const { return fill_; }
  // From 0 just after a drop to 1 at the next.
  void SetFill(double fill);
  platform::Color FillColor = platform::colors::Silver;

 protected:
  void Paint(platform::Bitmap& frame, platform::Point origin) const override;

 private:
  double fill_ = 0;
};
