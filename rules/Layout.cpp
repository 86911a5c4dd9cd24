#include "rules/Layout.h"

#include <algorithm>

int KindCountFor(std::int32_t tileCount) {
  return std::min<std::int32_t>(tileCount / 3, kMaxKinds);
}

std::int32_t MaxPiecesFor(std::int32_t tileCount) {
  return tileCount + tileCount / 4;
}

std::optional<std::string> WhyItCannotEnd(const Layout& layout) {
  // With more than one kind the queue's pairs differ sooner or later, so tiles are dropped
  // and the game can be lost; with one kind nothing is ever dropped (a tile never lands on
  // its own kind) and only pairs of top tiles from two different stacks end it.
  if (KindCountFor(layout.tileCount) > 1) return std::nullopt;
  if (layout.tileCount == 1) return "its one tile can never make a pair, so its game never ends";
  int tallest = 0;
  for (const auto& column : layout.heights)
    for (const std::int8_t h : column) tallest = std::max<int>(tallest, h);
  // Each pair takes a tile from two stacks: the tallest one cannot be brought down to one
  // tile when the others together have fewer tiles than it has less one.
  if (tallest <= layout.tileCount - tallest + 1) return std::nullopt;
  return "all its tiles are of one kind, so none is ever dropped, and its stack of " +
         std::to_string(tallest) + " cannot be cleared in pairs, so its game never ends";
}
