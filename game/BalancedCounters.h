#pragma once
// The pressure of Balanced rules, beside the tile counter: the drops left before the game is
// lost without progress, the lowest tile count so far and a small picture of the next tile.
#include <optional>

#include "platform/BasicControls.h"
#include "rules/GameState.h"

struct BalancedView {
  int dropsLeft = 0;
  int lowest = 0;
  int nextKind = 0;
  bool operator==(const BalancedView&) const = default;
};

// What the counters show of a game: nothing under Classic rules or before a deal.
std::optional<BalancedView> BalancedViewOf(const GameState& state);

class BalancedCounters : public platform::Control {
 public:
  // The next tile is cut from the sheet, which the window keeps.
  BalancedCounters(platform::Control* parent, platform::Point at, const platform::Bitmap& sheet);

  // Hidden for none.
  void Show(const std::optional<BalancedView>& view);
  const platform::Label& DropsLeft() const { return dropsLeft_; }
  const platform::Label& Lowest() const { return lowest_; }

 protected:
  void Paint(platform::Bitmap& frame, platform::Point origin) const override;

 private:
  const platform::Bitmap& sheet_;
  std::optional<BalancedView> view_;
  platform::Label dropsLeft_{this, {30, 2, 140, 13}};
  platform::Label lowest_{this, {30, 15, 140, 13}};
};
